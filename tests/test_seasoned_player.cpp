// What a seasoned player of parser games types, where they would type it: every known word
// gets an answer in the game's voice, and "I do not understand." is kept for words the game
// does not know.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game_session.h"
#include "world/names.h"

using ::testing::ElementsAre;

namespace {

constexpr const char* notUnderstood = "I do not understand.";

void carry(int thing)
{
    game().object[thing].location = place::carried;
    game().object[thing].visible = true;
}

class SeasonedPlayer : public ::testing::Test {
protected:
    void SetUp() override
    {
        new_game();
        type("START");
    }
};

TEST_F(SeasonedPlayer, OrdinaryCommandsAreAnsweredInTheGamesVoice)
{
    struct Case {
        int place;
        std::vector<int> carried;
        const char* command;
        std::string says;      // part of the answer; empty: only that it is understood
        const char* notSays;   // must not appear; nullptr: nothing further
    };
    const Case cases[] = {
        // The senses, rest and idle play, anywhere.
        {place::villageSquare, {}, "LISTEN TO THE SEA", "You hear nothing out of the ordinary.", nullptr},
        {place::villageSquare, {}, "SMELL", "You smell nothing out of the ordinary.", nullptr},
        {place::bedroom, {}, "SLEEP", "too uneasy to sleep", nullptr},
        {place::bedroom, {}, "LIE ON BED", "too uneasy to sleep", nullptr},
        {place::kitchen, {}, "LIE ON BED", "You see no such thing here.", nullptr},
        {place::bedroom, {}, "TOUCH BED", "You feel nothing out of the ordinary.", nullptr},
        {place::bedroom, {}, "JUMP", "Nothing happens.", nullptr},
        {place::bedroom, {}, "SING", "The silence swallows them.", nullptr},
        {place::bedroom, {}, "WAIT FOR NIGHT", "You wait a while. Nothing happens.", nullptr},
        // Pushing, climbing, knocking, rowing, where the thing is, and where it is not.
        {place::beach, {}, "PUSH BOAT", "Nothing happens.", nullptr},
        {place::beach, {}, "ROW BOAT", "It will not carry you anywhere.", nullptr},
        {place::insideChurch, {}, "MOVE ALTAR", "Nothing happens.", nullptr},
        {place::villageGreen, {}, "PUSH BOAT", "You see no such thing here.", nullptr},
        {place::forestEdge, {}, "CLIMB TREE", "", nullptr},
        {place::bedroom, {}, "CLIMB BED", "You cannot climb that.", nullptr},
        {place::outsideInn, {}, "KNOCK ON DOOR", "You knock. Nobody answers.", nullptr},
        // Words answered as another verb is: LIFT as PUSH, TASTE as EAT, HAIL as SHOUT.
        {place::bedroom, {}, "LIFT BED", "Nothing happens.", nullptr},
        {place::bedroom, {}, "TASTE BED", "That is not something you can eat.", nullptr},
        {place::bedroom, {}, "HAIL", "You call out. Nobody answers.", nullptr},
        {place::bedroom, {}, "IMPALE BED", "You think better of it.", nullptr},
        {place::beach, {}, "SAIL BOAT", "It will not carry you anywhere.", nullptr},
        {place::insideTavern, {}, "OUTSIDE", "You go South.", nullptr},
        // Looking into and under things looks at them.
        {place::well, {}, "LOOK IN WELL", "", "You see no such thing here."},
        {place::insideTavern, {}, "LOOK UNDER BAR", "", "You see no such thing here."},
        {place::bedroom, {}, "READ", "What do you want to read?", nullptr},
        // Known verbs away from the place their rule answers in.
        {place::forestEdge, {}, "SWIM", "This is no place for a swim.", nullptr},
        {place::ruinedCastle, {thing::hairpin}, "UNLOCK DOOR WITH HAIRPIN", "", nullptr},
        {place::villageGreen, {thing::crucifix}, "GIVE CRUCIFIX TO MAN", "He does not want it.", nullptr},
        {place::cemetery, {thing::garlic}, "GIVE GARLIC TO WOMAN", "She does not want it.", nullptr},
        {place::cave, {thing::garlic}, "GIVE GARLIC TO WOLF", "It does not want it.", nullptr},
        {place::cave, {thing::stake}, "KILL WOLF WITH STAKE", "You think better of it.", nullptr},
        {place::cave, {thing::crucifix}, "SHOW CRUCIFIX TO WOLF", "It takes no notice.", nullptr},
        {place::cave, {thing::garlic}, "THROW GARLIC AT WOLF", "You think better of it", nullptr},
        {place::cave, {}, "THROW GARLIC AT WOLF", "You are not carrying any garlic.", nullptr},
        // One obvious way in or out.
        {place::insideTavern, {}, "OUT", "You go South.", nullptr},
        {place::bedroom, {}, "OUT", "The door is closed.", nullptr},
        {place::outsideInn, {}, "GO IN", "You go North.", nullptr},
        {place::villageGreen, {}, "IN", "There is no one way in from here.", nullptr},
        // Words about the game itself.
        {place::bedroom, {}, "SCORE", "keeps no score", nullptr},
        {place::bedroom, {}, "VERBOSE", "described in full", nullptr},
        {place::bedroom, {}, "BRIEF", "described in full", nullptr},
        {place::bedroom, {}, "SCRIPT", "cannot write a transcript", nullptr},
        {place::bedroom, {}, "ABOUT", "Enter 'HELP' for how to play.", nullptr},
        {place::bedroom, {}, "VERSION", std::string("version ") + VARNHOLT_VERSION, nullptr},
        // Talk without a TALK rule to reach.
        {place::bedroom, {}, "ASK ABOUT THE CREATURE", "There is nothing here to talk to.", nullptr},
        {place::bedroom, {}, "TELL MAN ABOUT WOLF", "You see no such thing here.", nullptr},
        // Words the game does not know, and only those, are not understood.
        {place::bedroom, {}, "DANCE", notUnderstood, nullptr},
        {place::bedroom, {}, "XYZZY", notUnderstood, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.command) + " at " + std::to_string(c.place));
        new_game();
        type("START");
        game().player.location = c.place;
        for (int thing : c.carried) carry(thing);
        const Reply reply = type(c.command);
        if (!c.says.empty()) {
            EXPECT_TRUE(reply.says(c.says)) << reply.flat();
        }
        if (c.says != notUnderstood) {
            EXPECT_FALSE(reply.says(notUnderstood)) << reply.flat();
        }
        if (c.notSays != nullptr) {
            EXPECT_FALSE(reply.says(c.notSays)) << reply.flat();
        }
    }
}

// ASK and TELL with nothing asked about reach the person's TALK rule; a topic named is the
// person's own answer about it, and leaves the story they tell on TALK untold.
TEST_F(SeasonedPlayer, AskAndTellReachThePersonsTalkRule)
{
    game().player.location = place::villageGreen;
    const std::string oldMansStory = book()[1].successText;
    EXPECT_TRUE(type("ASK MAN").says(oldMansStory));
    new_game();
    type("START");
    game().player.location = place::villageGreen;
    const Reply asked = type("ASK MAN ABOUT CREATURE");
    EXPECT_FALSE(asked.says(oldMansStory)) << asked.flat();
    EXPECT_TRUE(asked.says("He lies in the castle across the river")) << asked.flat();
    EXPECT_TRUE(type("TELL THE OLD MAN ABOUT THE WOLF").says("hums softly to himself"));
    EXPECT_TRUE(type("TALK TO THE MAN").says(oldMansStory));
}

TEST_F(SeasonedPlayer, AllAndAndActOnEachThingSayingWhatHappened)
{
    EXPECT_THAT(answer("TAKE ALL"), ElementsAre("There is nothing here to take."));
    type("EXAMINE TABLE");
    game().object[thing::garlic].location = place::bedroom;
    game().object[thing::garlic].visible = true;
    EXPECT_THAT(answer("TAKE ALL"), ElementsAre("You take the hairpin.", "You take the garlic."));
    EXPECT_THAT(answer("DROP ALL"), ElementsAre("You drop the hairpin.", "You drop the garlic."));
    EXPECT_EQ(game().object[thing::hairpin].location, place::bedroom);
    EXPECT_THAT(answer("TAKE GARLIC AND HAIRPIN"), ElementsAre("You take the garlic.", "You take the hairpin."));
    new_game();
    type("START");
    EXPECT_THAT(answer("DROP ALL"), ElementsAre("You are not carrying anything."));
    // A thing the place shows and a rule hands over is taken by that rule: the flowers on the green.
    game().player.location = place::villageGreen;
    EXPECT_TRUE(type("TAKE EVERYTHING").says(book()[16].successText));
    EXPECT_EQ(game().object[thing::flowers].location, place::carried);
}

TEST_F(SeasonedPlayer, ABuiltInVerbAloneAsksWhatFor)
{
    type("EXAMINE TABLE");
    type("TAKE HAIRPIN");
    carry(thing::garlic);
    EXPECT_THAT(answer("DROP"), ElementsAre("What do you want to drop?"));
    EXPECT_EQ(game().object[thing::hairpin].location, place::carried);
    EXPECT_EQ(game().object[thing::garlic].location, place::carried);
    type("DROP GARLIC");
    EXPECT_THAT(answer("TAKE"), ElementsAre("What do you want to take?"));
    EXPECT_EQ(game().object[thing::garlic].location, place::bedroom);
    EXPECT_THAT(answer("PICK UP"), ElementsAre("What do you want to take?"));
    // The rules that answer a verb alone still do.
    EXPECT_THAT(answer("OPEN"), ::testing::Not(ElementsAre("What do you want to open?")));
    game().player.location = place::gypsyCamp;
    EXPECT_THAT(answer("TAKE"), ::testing::Not(ElementsAre("What do you want to take?")));
    game().player.location = place::shoppe;
    EXPECT_THAT(answer("KILL"), ::testing::Not(ElementsAre("What do you want to kill?")));
}

TEST_F(SeasonedPlayer, ItAndThemFollowTheLastThingNamedInReach)
{
    type("EXAMINE TABLE");
    type("TAKE HAIRPIN");
    game().player.location = place::villageGreen;
    type("X FLOWERS");
    EXPECT_FALSE(type("TAKE THEM").says("You are already carrying"));
    EXPECT_EQ(game().object[thing::flowers].location, place::carried);
    type("X TABLE");  // not here: IT stays with the flowers
    EXPECT_THAT(answer("DROP IT"), ElementsAre("You drop the flowers."));

    // The beads at the gypsy camp: THEM reaches the leader's rule as BEADS does.
    new_game();
    type("START");
    game().player.location = place::gypsyCamp;
    const auto takeBeads = answer("TAKE BEADS");
    new_game();
    type("START");
    game().player.location = place::gypsyCamp;
    type("X BEADS");
    EXPECT_EQ(answer("TAKE THEM"), takeBeads);
}

TEST_F(SeasonedPlayer, AThingNotHereIsNotDescribedAsDull)
{
    EXPECT_THAT(answer("X DRAWER"), ElementsAre("You see no such thing here."));
    EXPECT_THAT(answer("EXAMINE CASTLE"), ElementsAre("You see no such thing here."));
    EXPECT_THAT(answer("X ME"), ::testing::Not(ElementsAre("You see no such thing here.")));
    EXPECT_THAT(answer("X JOURNAL"), ::testing::Not(ElementsAre("You see no such thing here.")));
    EXPECT_THAT(answer("EXAMINE"), ::testing::Not(ElementsAre("You see no such thing here.")));
    game().player.location = place::kitchen;
    EXPECT_THAT(answer("X DRAWER"), ::testing::Not(ElementsAre("You see no such thing here.")));
}

TEST_F(SeasonedPlayer, AfterTheEndOnlyUndoRestartLoadQuitMusicAndHelpAct)
{
    game().player.location = place::well;
    carry(thing::garlic);
    type("JUMP");
    ASSERT_EQ(game().player.location, place::endFailed);
    const std::string over = "Your adventure is over. Enter 'UNDO', 'RESTART', 'LOAD', 'QUIT' or 'HELP'.";
    for (const char* line : {"I", "N", "DROP GARLIC", "TAKE ALL", "SAVE", "DANCE", "G"}) {
        SCOPED_TRACE(line);
        EXPECT_TRUE(type(line).says(over));
    }
    EXPECT_EQ(game().object[thing::garlic].location, place::carried);
    EXPECT_EQ(game().player.location, place::endFailed);
    type("UNDO");
    EXPECT_EQ(game().player.location, place::well);
    type("JUMP");
    ASSERT_EQ(game().player.location, place::endFailed);
    EXPECT_TRUE(type("HELP").says("'Varnholt' is a text adventure."));
    // The music, which HELP names, is the player's to stop and start at the end as well.
    musicCalls.clear();
    EXPECT_THAT(answer("STOP"), ElementsAre("Music stopped."));
    EXPECT_THAT(answer("PLAY"), ElementsAre("Music started."));
    EXPECT_THAT(answer("MUSIC OFF"), ElementsAre("Music stopped."));
    EXPECT_THAT(answer("MUSIC"), ElementsAre("Music started."));
    EXPECT_EQ(musicCalls, (std::vector<Music>{Music::stop, Music::play, Music::stop, Music::play}));
    recording_screen().windowed = false;
    EXPECT_THAT(answer("STOP"), ElementsAre("This edition of the game has no music."));
    recording_screen().windowed = true;
    EXPECT_EQ(game().player.location, place::endFailed);
    EXPECT_TRUE(type("QUIT").says("Are you sure you want to quit (Y/N)?"));
    EXPECT_TRUE(type("N").says("Ok. The adventure continues..."));
    type("RESTART");
    EXPECT_EQ(lastTurn, Turn::Restarted);
}

// The terminal edition has no music and no screen modes, and says so.
TEST_F(SeasonedPlayer, AnEditionWithoutMusicSaysSo)
{
    recording_screen().windowed = false;
    const Reply help = type("HELP");
    EXPECT_TRUE(help.says("INV (display objects carried)~SAVE/LOAD (save/load game)"));
    EXPECT_FALSE(help.says("F12"));
    EXPECT_FALSE(help.says("music"));
    EXPECT_THAT(answer("PLAY"), ElementsAre("This edition of the game has no music."));
    EXPECT_THAT(answer("STOP MUSIC"), ElementsAre("This edition of the game has no music."));
    EXPECT_TRUE(musicCalls.empty());
    recording_screen().windowed = true;
    EXPECT_TRUE(type("HELP").says("Press F12 to toggle screen mode."));
    EXPECT_THAT(answer("PLAY"), ElementsAre("Music started."));
}

}  // namespace
