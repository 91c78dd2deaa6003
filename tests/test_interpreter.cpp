// Normalisation, the SAVE and QUIT questions, and the built-in commands.
#include <cstdlib>
#include <filesystem>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game_session.h"
#include "interpreter/builtins.h"
#include "interpreter/words.h"
#include "world/names.h"

using ::testing::ElementsAre;

namespace {

// Keeps every saved game these tests make in a folder of its own.
class Interpreter : public ::testing::Test {
protected:
    // Every test begins from a fresh game, because the tests write straight into the shared game
    // state (door statuses, object places) and would otherwise see each other's changes.
    void SetUp() override
    {
        new_game();
    }
    // Must stay declared above home: members are initialised in order of declaration, and home is
    // read from this object's path.
    TemporaryHome temporaryHome{"home"};
    const std::filesystem::path home = temporaryHome.path();
};

TEST(Normalise, SqueezesBlanksAndDropsTheTrailingOne)
{
    // A run of blanks shrinks to one and a blank at the end goes, so phrase matching needs to know
    // only one spacing.
    EXPECT_EQ(normalise("GO  NORTH "), "GO NORTH");
    EXPECT_EQ(normalise("SAVE   THE GAME"), "SAVE THE GAME");
    EXPECT_EQ(normalise("TALK TO     THE  MAN   "), "TALK TO THE MAN");
    EXPECT_EQ(normalise("I"), "I");
}

TEST_F(Interpreter, CommandLineKeepsOnlyWhatTheKeyboardCanType)
{
    EXPECT_THAT(type("  look, at the door!").lines[1], "**LOOK AT THE DOOR**");
    // The input has 39 characters and the echo holds 36 (26 letters and 10 digits): the line is
    // cut there, so XYZ is lost.
    EXPECT_THAT(type("abcdefghijklmnopqrstuvwxyz0123456789XYZ").lines[1], "**ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789**");
    EXPECT_TRUE(type("   ").lines.empty());  // an empty line does nothing at all
    // A tab, vertical tab or form feed, pasted or piped, parts words as a blank does.
    EXPECT_THAT(type("\texamine\ttable\v\fplease").lines[1], "**EXAMINE TABLE  PLEASE**");
}

TEST_F(Interpreter, SaveQuestionWaitsThroughOtherCommands)
{
    EXPECT_THAT(answer("SAVE   THE GAME"), ElementsAre("Do you want to save your game (Y/N)?"));
    EXPECT_TRUE((session().conversation().asked == Question::Save));
    EXPECT_THAT(answer("I"), ElementsAre("You are not carrying anything."));
    // A repeated SAVE neither asks again nor counts as an answer; the question stays pending until
    // Y or N comes.
    EXPECT_THAT(answer("SAVE"), ElementsAre("Please answer the question first (Y/N)."));
    EXPECT_TRUE((session().conversation().asked == Question::Save));
    EXPECT_THAT(answer("Y"), ElementsAre("Your game has been saved."));
    EXPECT_FALSE((session().conversation().asked == Question::Save));
    EXPECT_TRUE(std::filesystem::exists(home / "Varnholt" / "objects.sav"));
    // Only now is there a game that another SAVE would erase.
    EXPECT_THAT(answer("SAVE"), ElementsAre("This will erase any game you have saved ", "previously. Are you sure (Y/N)?"));
}

// Asking one question drops the other, so a Y or N answers the question the player saw last.
TEST_F(Interpreter, AnswerGoesToTheQuestionAskedLast)
{
    answer("SAVE");
    answer("QUIT");
    EXPECT_FALSE((session().conversation().asked == Question::Save));
    // With QUIT pending, N is a refusal and not a step north; the pending question is looked at
    // before the directions.
    EXPECT_THAT(answer("N"), ElementsAre("Ok. The adventure continues..."));
    EXPECT_THAT(answer("Y"), ElementsAre("Nobody has asked you anything."));  // the save question went with it
    // Neither asking to save nor dropping the question writes anything, so even the folder is
    // still missing.
    EXPECT_FALSE(std::filesystem::exists(home / "Varnholt"));

    answer("QUIT");
    EXPECT_THAT(answer("SAVE"), ElementsAre("Do you want to save your game (Y/N)?"));
    EXPECT_FALSE((session().conversation().asked == Question::Quit));
    EXPECT_THAT(answer("YES"), ElementsAre("Your game has been saved."));
    EXPECT_NE(lastTurn, Turn::Ended);

    // A saved game exists by now, so this SAVE asks whether to erase it; QUIT replaces that
    // question just as it replaces the plain one.
    answer("SAVE");
    answer("QUIT");
    // Agreeing to quit prints nothing; the end of the game is reported through lastTurn alone.
    EXPECT_TRUE(answer("Y").empty());
    EXPECT_EQ(lastTurn, Turn::Ended);
}

// With nothing pending, Y and YES have a reply of their own, while N falls through to the movement
// commands.
TEST_F(Interpreter, AnswersWithNoQuestionPendingAreOrdinaryCommands)
{
    EXPECT_THAT(answer("QUIT GAME"), ElementsAre("Are you sure you want to quit (Y/N)?"));
    EXPECT_THAT(answer("NO"), ElementsAre("Ok. The adventure continues..."));
    EXPECT_THAT(answer("YES"), ElementsAre("Nobody has asked you anything."));
    EXPECT_THAT(answer("Y"), ElementsAre("Nobody has asked you anything."));
    EXPECT_THAT(answer("N"), ElementsAre("You cannot go that way."));  // a move north
    EXPECT_NE(lastTurn, Turn::Ended);
}

TEST_F(Interpreter, QuestionAnswerIsNotAMove)
{
    type("START");
    answer("SAVE");
    // The reply is the real proof here: the bedroom has no way north, so the location checked
    // below would be the same had N been taken as a move.
    EXPECT_THAT(answer("N"), ElementsAre("Game not saved."));
    EXPECT_EQ(game().player.location, place::bedroom);
}

// A load that finds nothing must leave the game in progress untouched, so the player is still in
// the journal, where a new game starts before START.
TEST_F(Interpreter, LoadWithoutSavedGame)
{
    EXPECT_THAT(answer("LOAD THE SAVED GAME"), ElementsAre("There is no saved game to load."));
    EXPECT_EQ(game().player.location, place::journal);
}

TEST_F(Interpreter, LoadKeepsAPendingSaveQuestion)
{
    answer("SAVE");
    answer("Y");
    // This second SAVE has to come after the first was answered, so that LOAD has a file to read
    // while a question is still open.
    answer("SAVE");
    const Reply loaded = type("LOAD");
    EXPECT_TRUE(loaded.says("Your saved game has been loaded."));
    EXPECT_TRUE((session().conversation().asked == Question::Save));
}

TEST_F(Interpreter, MovementFamilies)
{
    type("START");
    ASSERT_EQ(game().player.location, place::bedroom);
    EXPECT_THAT(answer("N"), ElementsAre("You cannot go that way."));
    EXPECT_THAT(answer("GO  SOUTH"), ElementsAre("The door is closed."));
    EXPECT_EQ(game().player.location, place::bedroom);
    // Opening the way by hand stands in for unlocking the door, so the test covers movement alone.
    game().location[place::bedroom].exitStatus[S] = ExitStatus::open();
    EXPECT_EQ(answer("HEAD TO THE SOUTH").front(), "You go South.");
    EXPECT_EQ(game().player.location, place::kitchen);
    EXPECT_EQ(picturesShown.back(), 2);  // the kitchen's picture
    // A barred way says its own words; a destination of 0 is no way at all, open or not.
    game().location[place::kitchen].exitStatus[N] = ExitStatus::barred("A draught holds the door.");
    EXPECT_THAT(answer("MOVE N"), ElementsAre("A draught holds the door."));
    game().location[place::kitchen].exitStatus[NE] = ExitStatus::open();
    EXPECT_THAT(answer("GO TO THE NORTHEAST"), ElementsAre("You cannot go that way."));
}

TEST_F(Interpreter, PhrasesOfEveryFamilyMoveTheRightWay)
{
    struct Case { const char* phrase; Direction direction; const char* word; };
    const Case cases[] = {
        {"MOVE TO THE SOUTH WEST", SW, "South West"}, {"CLIMB D", Down, "Down"},
        {"NORTH-EAST", NE, "North East"},             {"HEAD TO THE NORTHWEST", NW, "North West"},
        {"GO U", Up, "Up"},                           {"MOVE SOUTHEAST", SE, "South East"},
        {"HEAD WEST", W, "West"},                     {"E", E, "East"},
    };
    // A fresh game for each phrase keeps the exits and the move of one case out of the next.
    for (const Case& c : cases) {
        new_game();
        game().player.location = place::outsideInn;
        // All exits are cleared and just one is set, so a misread phrase cannot pass by luck: if
        // SOUTH WEST were taken for S, the exit would be 0 and the player would stay put.
        game().location[place::outsideInn].exit = {};
        game().location[place::outsideInn].exit[c.direction] = place::villageGreen;
        EXPECT_EQ(answer(c.phrase).front(), std::string("You go ") + c.word + ".") << c.phrase;
        EXPECT_EQ(game().player.location, place::villageGreen) << c.phrase;
    }
    // The diagonals take MOVE only with the one-word direction; the two-word form is still
    // understood, as a direction after a verb of moving.
    new_game();
    game().player.location = place::outsideInn;
    EXPECT_THAT(answer("MOVE NORTH EAST"), ElementsAre("You cannot go that way."));
    EXPECT_THAT(answer("WALK TO THE WEST").front(), "You go West.");
}

TEST_F(Interpreter, ExamineFindsHiddenThingsOnce)
{
    type("START");
    const Reply first = type("LOOK AT THE TABLE");
    EXPECT_TRUE(first.says(game().object[thing::table].descriptionLong));
    EXPECT_TRUE(first.says("You find:~a hairpin"));
    EXPECT_TRUE(game().object[thing::hairpin].visible);
    // Finding the hairpin empties the table's or any other pointer to it held here, so a second
    // look has nothing left to reveal.
    EXPECT_FALSE(game().object[thing::hairpin].findIfExamine.has_value());
    EXPECT_FALSE(type("EXAMINE TABLE").says("You find:"));
}

TEST_F(Interpreter, ExamineAddsTheDoorsStateAndTheHighestNumberWins)
{
    type("START");
    // The state of the door is joined to its description with a single blank, in the same text.
    EXPECT_TRUE(type("EXAMINE DOOR").says(game().object[thing::bedroomDoor].descriptionLong + " It is closed."));
    // In the kitchen the door and the lock share the name LOCK: the lock has the higher number.
    game().player.location = place::kitchen;
    const Reply lock = type("EXAMINE LOCK");
    EXPECT_TRUE(lock.says(game().object[thing::kitchenLock].descriptionLong));
    // With no open or closed sentence in the reply, the door cannot have been the object
    // described.
    EXPECT_FALSE(lock.says(" It is closed.") || lock.says(" It is open."));
}

TEST_F(Interpreter, HiddenOrFarAwayThingsAreOutOfReach)
{
    type("START");
    EXPECT_THAT(answer("EXAMINE HAIRPIN"), ElementsAre("You see no such thing here."));
    // The hidden hairpin gets the same refusal as the bed below, so the wording does not give away
    // that there is something to find.
    EXPECT_THAT(answer("TAKE HAIRPIN"), ElementsAre("You cannot take that."));
    EXPECT_THAT(answer("DROP HAIRPIN"), ElementsAre("You cannot drop that."));
    EXPECT_THAT(answer("TAKE BED"), ElementsAre("You cannot take that."));
}

TEST_F(Interpreter, TakeDropAndInventory)
{
    type("START");
    // The table has to be examined first, since the hairpin cannot be taken while it is hidden.
    type("EXAMINE TABLE");
    EXPECT_THAT(answer("PICK UP THE OLD PIN"), ElementsAre("You take the hairpin."));
    EXPECT_EQ(game().object[thing::hairpin].location, place::carried);
    EXPECT_THAT(answer("TAKE PIN"), ElementsAre("You are already carrying the hairpin."));
    game().object[thing::garlic].location = place::carried;
    EXPECT_THAT(answer("I"), ElementsAre("You are carrying:", "a hairpin", "some garlic"));
    EXPECT_THAT(answer("DISCARD THE GARLIC"), ElementsAre("You drop the garlic."));
    // A dropped object takes the player's own location, here the bedroom.
    EXPECT_EQ(game().object[thing::garlic].location, place::bedroom);
    EXPECT_THAT(answer("DROP HAIRPIN"), ElementsAre("You drop the hairpin."));
    EXPECT_THAT(answer("INV"), ElementsAre("You are not carrying anything."));
}

// The whole table is scanned and the last matching object's message is the one shown.
TEST_F(Interpreter, TakeKeyNamesTheHighestNumberedKey)
{
    type("START");
    game().object[thing::smallKey].location = place::carried;
    game().object[thing::largeKey].location = place::bedroom;  // lying here
    game().object[thing::largeKey].visible = true;
    // The small key matches first and is already carried, but the large key comes later in the
    // scan, so its message replaces the earlier one.
    EXPECT_THAT(answer("TAKE KEY"), ElementsAre("You take the large key."));

    new_game();
    type("START");
    game().object[thing::largeKey].location = place::carried;
    game().object[thing::smallKey].location = place::bedroom;
    game().object[thing::smallKey].visible = true;
    EXPECT_THAT(answer("TAKE KEY"), ElementsAre("You are already carrying the large key."));
    // The message spoke of the large key, yet the small one was picked up too: the scan acts on
    // each match and only the message is overwritten.
    EXPECT_EQ(game().object[thing::smallKey].location, place::carried);
}

// An article counts only as a whole word: "another thing" begins with "an" but keeps its full
// name. An empty description gives an empty name.
TEST_F(Interpreter, ShortNamesLoseOneLeadingArticle)
{
    const std::pair<const char*, const char*> cases[] = {
        {"a hairpin", "hairpin"},
        {"an old man, lying dead on the ground", "old man, lying dead on the ground"},
        {"the Carpenter", "Carpenter"},
        {"some garlic", "garlic"},
        {"another thing", "another thing"},
        {"", ""},
    };
    for (const auto& [shortDescription, expected] : cases) {
        EXPECT_EQ(short_object_name(shortDescription), expected);
    }
}

TEST_F(Interpreter, MusicRestartAndTheFallback)
{
    EXPECT_THAT(answer("PLAY"), ElementsAre("Music started."));
    EXPECT_THAT(answer("SILENCE"), ElementsAre("Music stopped."));
    // The whole list is compared, so a repeated or extra music call would fail the test.
    EXPECT_THAT(musicCalls, ElementsAre(Music::play, Music::stop));
    EXPECT_THAT(answer("DANCE"), ElementsAre("I do not understand.", "I do not know the word 'DANCE'."));
    type("START");
    EXPECT_THAT(type("RESTART").lines, ElementsAre("", "**RESTART**"));  // RESTART itself says nothing
    // The caller learns of the restart from the turn's result, as the reply holds just the blank
    // line and the echo.
    EXPECT_EQ(lastTurn, Turn::Restarted);
}

TEST_F(Interpreter, LookShowsTheDescriptionButNotTheSceneryList)
{
    type("START");
    const Reply look = type("LOOK AROUND");
    EXPECT_TRUE(look.says(game().location[place::bedroom].description));
    // The list of things in the room is left out of LOOK, so its heading must not appear.
    EXPECT_FALSE(look.says("You can see:"));
    EXPECT_EQ(picturesShown.back(), 1);  // the bedroom's picture
}

}  // namespace
