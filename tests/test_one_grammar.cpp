// One grammar through the whole game: the other ways a player words a command reach the rule
// the game's own words reach, IT is the thing acted on, a thing named alone answers the
// question just asked, and a word the game does not know is named.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game_session.h"
#include "world/names.h"

using ::testing::ElementsAre;

namespace {

// A starting position for one command. set() begins a fresh game and imposes these fields on it,
// answer_in() then plays a line there, and the tests compare that answer with another wording's
// answer or a quoted text.
struct Scene {
    int place;
    std::vector<int> carried;
    // Things made visible where they already lie. Nothing moves them, so a thing listed here must
    // belong to the scene's place from the start of the game.
    std::vector<int> inSight = {};
};

// A fresh game begun, the player at the scene's place holding its things.
void set(const Scene& scene)
{
    new_game();
    // START leaves the player in the bedroom, so it has to come before the scene's place is set,
    // or it would undo it.
    type("START");
    game().player.location = scene.place;
    for (int thing : scene.carried) {
        game().object[thing].location = place::carried;
        // Some things begin hidden, such as the garlic in its closed drawer, so being carried is
        // not enough: the flag has to be raised as well.
        game().object[thing].visible = true;
    }
    for (int thing : scene.inSight) game().object[thing].visible = true;
}

// Every call starts the game anew, so two wordings are compared from the same state. TIE ROPE TO
// WELL, for one, takes the player to the bottom of the well, where a second wording would meet a
// different scene.
std::vector<std::string> answer_in(const Scene& scene, const std::string& line)
{
    set(scene);
    return answer(line);
}

// Each line answers as the game's own wording of it does, in the same scene.
TEST(OneGrammar, OtherWordingsReachTheRuleTheGamesWordsReach)
{
    struct Case {
        Scene scene;
        const char* gamesWords;
        std::vector<const char*> otherWords;
    };
    const Scene castle{place::insideCastle, {thing::stake, thing::crucifix}, {thing::vampire}};
    const Case cases[] = {
        {{place::well, {thing::rope}}, "TIE ROPE TO WELL", {"tie the rope to the well", "ATTACH ROPE TO THE WELL"}},
        {{place::well, {thing::rope}}, "CLIMB ROPE", {"CLIMB DOWN ROPE", "CLIMB DOWN THE ROPE"}},
        {{place::bedroom, {}}, "OPEN DOOR", {"open door please", "open the door now please"}},
        {castle, "KILL VAMPIRE WITH STAKE",
         {"STAKE VAMPIRE", "DRIVE THE STAKE INTO THE VAMPIRE", "USE STAKE ON VAMPIRE", "PUT STAKE IN VAMPIRE",
          "STAB THE VAMPIRE WITH STAKE NOW"}},
        {{place::cemetery, {thing::crucifix}}, "SHOW CRUCIFIX",
         {"RAISE CRUCIFIX", "HOLD UP THE CRUCIFIX", "HOLD CRUCIFIX", "WAVE THE CROSS AT THE WOMAN"}},
        {{place::gypsyCamp, {thing::ruby}}, "GIVE RUBY", {"TRADE RUBY FOR BEADS", "TRADE THE RUBY FOR THE BEADS"}},
        {{place::beach, {}}, "ENTER BOAT", {"GET IN BOAT", "GET INTO THE BOAT"}},
        {{place::bridge, {}}, "E", {"CROSS BRIDGE", "CROSS THE BRIDGE"}},
        {{place::outsideInn, {}}, "LOOK", {"WHERE AM I"}},
        {{place::bedroom, {}}, "SEARCH TABLE", {"SEARCH THE TABLE AND BED"}},
    };
    for (const Case& c : cases) {
        // The expected answer is played, not quoted, so a change to a rule's text needs no change
        // here.
        const std::vector<std::string> expected = answer_in(c.scene, c.gamesWords);
        ASSERT_FALSE(expected.empty());
        // Without this check a wording the game had stopped understanding would still agree with
        // other wordings it does not understand.
        EXPECT_NE(expected.front(), "I do not understand.") << c.gamesWords;
        for (const char* other : c.otherWords) {
            const std::vector<std::string> got = answer_in(c.scene, other);
            // SEARCH THE TABLE AND BED answers the table first, then the bed.
            const std::vector<std::string> head(got.begin(), got.begin() + static_cast<long>(std::min(got.size(), expected.size())));
            // Only as many lines as the game's own wording gave are compared, so lines after them
            // pass unnoticed. A shorter answer is kept whole by the min and fails the comparison,
            // rather than being read past its end.
            EXPECT_EQ(head, expected) << other;
        }
    }
}

TEST(OneGrammar, ItIsTheThingActedOnNeverTheInstrument)
{
    set({place::bedroom, {thing::hairpin}});
    const std::vector<std::string> door = answer("EXAMINE DOOR");
    // EXAMINE DOOR has already named the door, so what this catches is the hairpin, the last thing
    // named, taking IT over.
    type("LOCK DOOR WITH HAIRPIN");
    EXPECT_EQ(answer("EXAMINE IT"), door);
    const std::vector<std::string> bed = answer("EXAMINE BED");
    type("KILL BED WITH HAIRPIN");
    EXPECT_EQ(answer("X IT"), bed);
}

TEST(OneGrammar, AThingNamedAloneAnswersTheQuestionJustAsked)
{
    set({place::bedroom, {}});
    // Examining the table brings the hairpin to light, so the expected answer is taken in a game
    // of its own and the scene is set again before the question is asked.
    const std::vector<std::string> table = answer("EXAMINE TABLE");
    set({place::bedroom, {}});
    EXPECT_THAT(answer("X"), ElementsAre("What do you want to examine?"));
    EXPECT_EQ(answer("TABLE"), table);
    EXPECT_THAT(answer("TAKE"), ElementsAre("What do you want to take?"));
    // The hairpin can be taken because TABLE, answering the question above, was a real examination
    // that uncovered it.
    EXPECT_THAT(answer("THE HAIRPIN"), ElementsAre("You take the hairpin."));
    // Only the line straight after the question answers it.
    EXPECT_THAT(answer("DROP"), ElementsAre("What do you want to drop?"));
    // The hairpin is in hand here, so it would be dropped if the question were still open after
    // LOOK.
    type("LOOK");
    EXPECT_THAT(answer("HAIRPIN").front(), "I do not understand.");
}

TEST(OneGrammar, AllExceptAndTakingFromAThing)
{
    set({place::bedroom, {}});
    type("EXAMINE TABLE");
    // The garlic is put beside the uncovered hairpin, giving ALL two things to take. The exception
    // leaves the garlic, so the next TAKE ALL answers for the garlic alone.
    game().object[thing::garlic].location = place::bedroom;
    game().object[thing::garlic].visible = true;
    EXPECT_THAT(answer("TAKE ALL BUT GARLIC"), ElementsAre("You take the hairpin."));
    EXPECT_THAT(answer("TAKE ALL"), ElementsAre("You take the garlic."));
    EXPECT_THAT(answer("DROP ALL EXCEPT THE HAIRPIN"), ElementsAre("You drop the garlic."));
    EXPECT_EQ(game().object[thing::hairpin].location, place::carried);

    set({place::kitchen, {}});
    // Setting these two flags stands in for OPEN DRAWER; the garlic's location is the kitchen even
    // while the drawer hides it.
    game().object[thing::drawer].closed = Tri::False;
    game().object[thing::garlic].visible = true;
    // The garlic is in sight but the bed is not in the kitchen, so a reading that ignored FROM BED
    // would wrongly take it.
    EXPECT_THAT(answer("TAKE GARLIC FROM BED"), ElementsAre("You see no such thing here."));
    EXPECT_THAT(answer("TAKE GARLIC FROM THE DRAWER"), ElementsAre("You take the garlic."));
    EXPECT_EQ(game().object[thing::garlic].location, place::carried);
}

TEST(OneGrammar, AWordTheGameDoesNotKnowIsNamed)
{
    set({place::bedroom, {}});
    // A near miss gets a suggestion, while a word close to nothing known, as in the next check, is
    // quoted back.
    EXPECT_THAT(answer("EXMAINE TABLE"), ElementsAre("I do not understand.", "Did you mean EXAMINE?"));
    EXPECT_THAT(answer("FROBNICATE TABLE"),
                ElementsAre("I do not understand.", "I do not know the word 'FROBNICATE'."));
    // TABLE is a known word that cannot be picked up, so whatever the refusal says, it must not
    // claim the line was not understood.
    EXPECT_THAT(answer("TAKE TABLE"), ::testing::Not(::testing::Contains("I do not understand.")));
    EXPECT_THAT(answer("WHAT CAN I DO").front(), ::testing::HasSubstr("'HINT'"));
}

// The built-in commands and the default answers act on the command as read, not on the
// line's words: politeness set aside, another word for the verb, a preposition with its thing.
TEST(OneGrammar, BuiltInCommandsAndDefaultAnswersReadTheCommand)
{
    struct Case {
        Scene scene;
        const char* line;
        const char* answer;  // what the answer says
    };
    // Some lines succeed in one scene and must fail in another: USE STAKE ON VAMPIRE kills in the
    // castle scene above but finds nothing on the bridge. A '~' in an answer marks a line break.
    const Case cases[] = {
        {{place::bedroom, {}, {thing::hairpin}}, "take hairpin please", "You take the hairpin."},
        {{place::bedroom, {}, {thing::hairpin}}, "GATHER THE HAIRPIN", "You take the hairpin."},
        {{place::bedroom, {thing::hairpin}}, "PUT DOWN THE HAIRPIN", "You drop the hairpin."},
        {{place::bedroom, {}}, "CHECK THE TABLE NOW", "The table is very old, and furred with dust"},
        {{place::outsideInn, {}}, "LOOK THROUGH THE WINDOWS PLEASE", "Most of the inn's windows are shuttered."},
        {{place::bedroom, {thing::hairpin}}, "I PLEASE", "You are carrying:"},
        {{place::shoppe, {}}, "HEAD TO THE NORTH EAST", "You go North East."},
        {{place::shoppe, {}}, "WALK NORTH PLEASE", "You go North."},
        {{place::bedroom, {}}, "WAIT FOR A WHILE", "You wait a while. Nothing happens."},
        {{place::bedroom, {}}, "QUIT THE GAME PLEASE", "Are you sure you want to quit (Y/N)?"},
        {{place::bedroom, {}}, "FEEL THE BED", "You feel nothing out of the ordinary."},
        {{place::bedroom, {}}, "SNIFF THE AIR", "sour with the smell of mould"},
        {{place::gypsyCamp, {thing::ruby}}, "BUY THE BEADS", "The leader leaps forward and takes the ruby"},
        {{place::gypsyCamp, {thing::coin}}, "BUY BEADS", "The leader looks at the coin and shakes his head."},
        {{place::bedroom, {}}, "SHUT THE DOOR", "The door is already closed."},
        {{place::bedroom, {}}, "OPEN DOOR PLEASE NOW WITH GREA", "I do not understand.~Did you mean GREY?"},
        {{place::bedroom, {}}, "OPEN DOOR WITH THE COIN", "You see no such thing here."},
        // Another word read in another verb acts only on what is here, and only the way asked.
        {{place::bedroom, {}}, "GET INTO THE BOAT", "You see no such thing here."},
        {{place::bridge, {thing::stake}}, "USE STAKE ON VAMPIRE", "You see no such thing here."},
        {{place::well, {thing::rope}}, "CLIMB UP THE ROPE", "You cannot go that way."},
        {{place::villageGreen, {}}, "YELL", "You call out. Nobody answers."},
    };
    for (const Case& c : cases) {
        set(c.scene);
        // A fragment of the reply is enough, as with the smell of mould, so these cases do not fix
        // the whole text.
        EXPECT_TRUE(type(c.line).says(c.answer)) << c.line;
    }
}

TEST(OneGrammar, UntieUndoesTheTie)
{
    set({place::well, {thing::rope}});
    EXPECT_TRUE(type("UNTIE ROPE").says("It is not tied to anything."));
    type("TIE THE ROPE TO THE WELL");
    // Tying the rope also takes the player down the well. The next refusal depends on that, since
    // the knot stays at the top.
    ASSERT_EQ(game().player.location, place::bottomOfWell);
    EXPECT_TRUE(type("UNTIE ROPE").says("The knot is at the top of the well, out of your reach."));
    type("CLIMB UP ROPE");
    // Back at the top, the same request succeeds under another verb, and the rope returns to the
    // player's hands.
    EXPECT_TRUE(type("UNFASTEN THE ROPE").says("You untie the rope from the well and take it."));
    EXPECT_EQ(game().object[thing::rope].location, place::carried);
}

}  // namespace
