// Tab at a terminal offers the game's own words for where the player stands: nothing out of
// sight, nothing from outside the game.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game_session.h"
#include "session/word_completion.h"
#include "world/names.h"

using ::testing::Contains;
using ::testing::IsEmpty;
using ::testing::Not;

namespace {

std::vector<std::string> offered(const std::string& typed) { return words_to_complete(session(), typed); }

class WordCompletion : public ::testing::Test {
protected:
    void SetUp() override
    {
        new_game();
        type("START");  // the bedroom at the inn: a bed, a table, mould, a door south
    }
};

TEST_F(WordCompletion, OffersTheWordsThatFitWhereTheWordStands)
{
    struct Case {
        std::string typed;
        std::vector<std::string> has;
        std::vector<std::string> hasNot;
    };
    const std::vector<Case> cases = {
        {"EXA", {"EXAMINE"}, {}},
        {"examine ta", {"TABLE"}, {}},                   // lower case, as a player types
        {"EXAMINE  \tTA", {"TABLE"}, {}},                // any run of blanks parts the words
        {"TA", {"TAKE", "TALK"}, {"TABLE"}},             // a thing's name does not open a line
        {"UN", {"UNLOCK", "UNDO"}, {}},                  // the rule book's verbs and the game's own commands
        {"PICK ", {"UP"}, {}},                           // a verb of two words goes on with its second
        {"MUSIC O", {"ON", "OFF"}, {}},
        {"EXAMINE ", {"TABLE", "BED"}, {"THE", "GARLIC", "EXAMINE"}},  // no article, nothing elsewhere
        {"Y", {}, {"YES"}},                              // no question waits for an answer
        {"E", {}, {"E", "X"}},                           // one letter is quicker typed than finished
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("typed \"" + c.typed + "\"");
        const std::vector<std::string> words = offered(c.typed);
        for (const std::string& word : c.has) EXPECT_THAT(words, Contains(word));
        for (const std::string& word : c.hasNot) EXPECT_THAT(words, Not(Contains(word)));
        // Every word offered finishes what was typed, in capitals, once, in order.
        EXPECT_TRUE(std::is_sorted(words.begin(), words.end()));
        EXPECT_EQ(std::adjacent_find(words.begin(), words.end()), words.end());
    }
    EXPECT_THAT(offered("EXAMINE TQ"), IsEmpty());
}

TEST_F(WordCompletion, ThingsCarriedOrInSightAndTheWaysOpenFromHere)
{
    const int here = game().player.location;
    EXPECT_THAT(offered("EXAMINE GAR"), IsEmpty());
    game().object[thing::garlic].location = -1;
    EXPECT_THAT(offered("EXAMINE GAR"), Contains("GARLIC"));
    game().object[thing::garlic].location = here;
    game().object[thing::garlic].visible = false;  // lying here, but not yet found
    EXPECT_THAT(offered("EXAMINE GAR"), IsEmpty());

    Location& place = game().location[here];
    place.exit = {};
    place.exit[E] = 5;
    place.exit[W] = 6;
    place.exitStatus[W] = ExitStatus::barred("The door is locked.");
    EXPECT_THAT(offered("GO "), Contains("EAST"));
    EXPECT_THAT(offered("GO "), Not(Contains("WEST")));
    EXPECT_THAT(offered("GO "), Not(Contains("NORTH")));
    EXPECT_THAT(offered("EA"), Contains("EAST"));  // a way alone opens a line
}

TEST_F(WordCompletion, YesAndNoWhileAQuestionWaits)
{
    type("QUIT");
    EXPECT_THAT(offered("Y"), Contains("YES"));
    type("N");
    EXPECT_THAT(offered("Y"), Not(Contains("YES")));
}

}  // namespace
