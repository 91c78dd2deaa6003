// HINT: a clue for each stage of the winning game, plainer when asked for twice in a row,
// never the command itself, and never a change to the world or a step UNDO must take back.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game_session.h"
#include "interpreter/grammar.h"
#include "saved_world.h"
#include "world/hints.h"
#include "world/names.h"

namespace {

const char* const notUnderstood = "I do not understand.";

// The answer to a line, its pane lines run together.
std::string said(const std::string& line)
{
    std::string text;
    for (const std::string& l : answer(line)) text += l;
    return text;
}

std::string upper(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

bool mentions(const std::string& clue, const std::string& words) { return upper(clue).find(upper(words)) != std::string::npos; }

std::vector<std::string> winning_path()
{
    std::ifstream in(std::filesystem::path(VARNHOLT_SOURCE_DIR) / "tests" / "transcripts" / "winning-path.in");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(line);
    return lines;
}

// A stage of the winning game: HINT is asked for just before the `nth` time `command` is
// typed, and the plain clue must name `points` (what the command works on).
struct Stage {
    std::string command;
    int nth;
    std::string points;
};

const std::vector<Stage> stages = {
    {"START", 1, "word"},
    {"EXAMINE TABLE", 1, "table"},
    {"TAKE HAIRPIN", 1, "hairpin"},
    {"PICK LOCK", 1, "lock"},
    {"TALK TO THE MAN", 1, "old man"},
    {"UNLOCK DOOR", 1, "small key"},
    {"PRAY", 1, "altar"},
    {"TAKE ROPE", 1, "rope"},
    {"TAKE COIN", 1, "coin"},
    {"GIVE COIN TO CARPENTER", 1, "Carpenter"},
    {"EXAMINE BOAT", 1, "boat"},
    {"KILL WOLF", 1, "wolf"},
    {"EXAMINE BODY", 1, "body"},
    {"GIVE RUBY TO LEADER", 1, "ruby"},
    {"SHOW CROSS TO WOMAN", 1, "woman"},
    {"RING BELL", 1, "bell"},
    {"GIVE BEADS TO ABBOT", 1, "beads"},
    {"TAKE RUM", 1, "bottle"},
    {"GIVE RUM TO MEN", 1, "men"},
    {"UNLOCK DOOR", 2, "large key"},
    {"OPEN COFFIN", 1, "coffin"},
    {"KILL VAMPIRE", 1, "stake"},
};

class Hint : public ::testing::Test {
protected:
    void SetUp() override { new_game(); }

    // Plays the winning game up to, not including, the nth time `command` comes.
    void play_until(const std::string& command, int nth = 1)
    {
        int seen = 0;
        for (const std::string& line : winning_path()) {
            if (line == command && ++seen == nth) return;
            type(line);
        }
        FAIL() << command << " is not in the winning game " << nth << " times";
    }

    TemporaryHome home{"hints"};
};

TEST_F(Hint, EveryStageOfTheWinningGameHasItsOwnClueAndAPlainerOne)
{
    std::map<std::string, int> typed;
    std::string previousGentle;
    auto stage = stages.begin();
    for (const std::string& line : winning_path()) {
        if (stage != stages.end() && line == stage->command && typed[line] + 1 == stage->nth) {
            SCOPED_TRACE("before " + line + " (" + std::to_string(stage->nth) + ")");
            const std::string gentle = said("HINT");
            const std::string plain = said("HINT");
            for (const std::string& clue : {gentle, plain}) {
                EXPECT_FALSE(clue.empty());
                EXPECT_FALSE(mentions(clue, notUnderstood)) << clue;
                EXPECT_FALSE(mentions(clue, line)) << "gives the answer away: " << clue;
            }
            EXPECT_NE(gentle, previousGentle) << "the goal changed, the clue did not";
            EXPECT_NE(plain, gentle) << "a second HINT in a row should speak plainer";
            EXPECT_TRUE(mentions(plain, stage->points)) << plain;
            previousGentle = gentle;
            ++stage;
        }
        ++typed[line];
        type(line);
    }
    EXPECT_EQ(stage, stages.end()) << "stage never reached: " << stage->command;
    ASSERT_EQ(game().player.location, place::endCompleted);
    const std::string afterTheWin = said("HINT");
    EXPECT_TRUE(mentions(afterTheWin, "vampire is dust")) << afterTheWin;
}

TEST_F(Hint, ChangesNothingAndIsNoStepForUndo)
{
    play_until("S", 2);  // out of the kitchen: the rope is far off, and UNDO has steps to take back
    type("S");
    const SavedWorld before = saved_world(game());
    const auto counters = game().timesSuccess;
    const std::size_t undoSteps = session().undo_steps();

    const std::string gentle = said("HINT");
    const std::string plain = said("HINT");
    EXPECT_EQ(difference_from_world(game(), before), "");
    for (int i = 0; i < maxActions; ++i) EXPECT_EQ(game().timesSuccess[i], counters[i]) << "rule " << i;
    EXPECT_EQ(session().undo_steps(), undoSteps);

    // UNDO after a clue takes back the last move, not the clue.
    EXPECT_TRUE(type("UNDO").says("You shiver, and the moment is undone."));
    EXPECT_EQ(game().player.location, place::kitchen);
    type("S");

    // AGAIN repeats the HINT, and so is a second one in a row; anything else in between
    // makes the next HINT the gentle one again.
    EXPECT_EQ(said("HINT"), gentle);
    EXPECT_EQ(said("AGAIN"), plain);
    EXPECT_EQ(said("G"), plain);
    type("LOOK");
    EXPECT_EQ(said("HINT"), gentle);
    EXPECT_EQ(said("CLUE"), plain);
}

TEST_F(Hint, OffThePathItPointsTheWayToWhatIsStillToDo)
{
    // Out of the inn and off to the wheat field, before the old man on the green is met.
    play_until("W", 1);
    type("W");
    type("W");
    ASSERT_EQ(game().player.location, place::field);
    type("HINT");
    const std::string plain = said("HINT");
    EXPECT_TRUE(mentions(plain, "old man")) << plain;
    EXPECT_TRUE(mentions(plain, "begins to the east")) << plain;
}

TEST_F(Hint, TheOldManKilledBeforeHeSpokeStillLeadsToHisKey)
{
    play_until("TALK TO THE MAN");
    type("KILL MAN");
    type("HINT");
    const std::string plain = said("HINT");
    EXPECT_TRUE(mentions(plain, "body")) << plain;
    EXPECT_FALSE(mentions(plain, "speak")) << "the dead man says nothing: " << plain;
    EXPECT_TRUE(type("X MAN").says("a small key"));
}

TEST_F(Hint, AThingLeftBehindIsAskedForAgain)
{
    play_until("PICK LOCK");
    type("DROP HAIRPIN");
    type("N");
    type("HINT");
    const std::string plain = said("HINT");
    EXPECT_TRUE(mentions(plain, "hairpin")) << plain;
    EXPECT_TRUE(mentions(plain, "in the kitchen")) << plain;
    EXPECT_TRUE(mentions(plain, "begins to the south")) << plain;
}

TEST_F(Hint, WarnsBeforeADeadlyDeedAndSpeaksOfUndoAfterOne)
{
    for (const char* line : {"START", "EXAMINE TABLE", "TAKE HAIRPIN", "OPEN DOOR", "S", "PICK LOCK", "OPEN DOOR",
                             "S", "W", "S", "W", "SW", "S"})
        type(line);
    ASSERT_EQ(game().player.location, place::cave);
    const std::string unarmed = said("HINT");
    EXPECT_TRUE(mentions(unarmed, "bare-handed")) << unarmed;
    EXPECT_FALSE(mentions(unarmed, "KILL WOLF"));

    type("KILL WOLF");
    ASSERT_EQ(game().player.location, place::endFailed);
    const std::string dead = said("HINT");
    EXPECT_TRUE(mentions(dead, "UNDO")) << dead;
    EXPECT_TRUE(type("UNDO").says("You shiver, and the moment is undone."));
    EXPECT_EQ(game().player.location, place::cave);
}

// The engine of HINT knows nothing of the story: the goals, their clues and the warnings are
// the world's data, and the interpreter only weighs them against the world as it stands.

// A text as runs of upper-case words, letters only, a camelCase name split into its words and
// the articles left out: "thing::smallKey" and "the small key" both give SMALL KEY.
std::vector<std::string> words_of(const std::string& text)
{
    std::vector<std::string> words;
    std::string word;
    auto end_word = [&] {
        if (!word.empty() && !is_article(word)) words.push_back(word);
        word.clear();
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = text[i];
        if (!std::isalpha(c)) {
            end_word();
            continue;
        }
        if (std::isupper(c) && i > 0 && std::islower(static_cast<unsigned char>(text[i - 1]))) end_word();
        word += static_cast<char>(std::toupper(c));
    }
    end_word();
    return words;
}

// Every name of every thing and every place's label, from the world's catalogues.
std::set<std::vector<std::string>> story_names()
{
    std::set<std::vector<std::string>> names;
    const GameState& world = starting_state();
    for (int t = 1; t <= lastThing; ++t)
        for (const std::string& name : world.object[t].name)
            if (!name.empty()) names.insert(words_of(name));
    for (int p = 1; p <= lastPlace; ++p) names.insert(words_of(world.location[p].imageLabel));
    names.erase(std::vector<std::string>{});
    return names;
}

// The story's names that a text names, as the catalogues spell them.
std::set<std::string> story_names_in(const std::string& text)
{
    const std::vector<std::string> words = words_of(text);
    std::set<std::string> found;
    for (const std::vector<std::string>& name : story_names())
        if (std::search(words.begin(), words.end(), name.begin(), name.end()) != words.end()) {
            std::string spelt;
            for (const std::string& w : name) spelt += (spelt.empty() ? "" : " ") + w;
            found.insert(spelt);
        }
    return found;
}

std::string source(const std::string& path)
{
    std::ifstream in(std::filesystem::path(VARNHOLT_SOURCE_DIR) / path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(HintEngine, NamesNoPlaceThingOrPersonOfTheStory)
{
    using ::testing::IsSupersetOf;
    // The names are found however the code spells them, and in the goals, where they belong.
    EXPECT_THAT(story_names_in("lies_at(thing::smallKey, place::bottomOfWell) // the Abbot's gift"),
                IsSupersetOf({"SMALL KEY", "KEY", "WELL", "BOTTOM OF WELL", "ABBOT"}));
    EXPECT_THAT(story_names_in(source("world/hints.cpp")),
                IsSupersetOf({"HAIRPIN", "KITCHEN", "OLD MAN", "CARPENTER", "VAMPIRE", "GYPSY CAMP"}));

    for (const char* file : {"interpreter/hints.cpp", "interpreter/hints.h"}) {
        const std::string text = source(file);
        ASSERT_FALSE(text.empty()) << file;
        EXPECT_THAT(story_names_in(text), ::testing::IsEmpty()) << file;
        EXPECT_EQ(text.find("world/names.h"), std::string::npos) << file << " reaches for the story's names";
    }
}

TEST(HintEngine, EveryGoalIsDoneSomewhereAndSaysSomethingThere)
{
    auto a_place = [](int p) { return p >= 1 && p <= lastPlace; };
    auto a_thing = [](int t) { return t >= 1 && t <= lastThing; };
    for (std::size_t i = 0; i < hintGoals.size(); ++i) {
        SCOPED_TRACE("goal " + std::to_string(i + 1));
        const HintGoal& goal = hintGoals[i];
        if (goal.fetch) {
            EXPECT_TRUE(a_thing(goal.fetch));
            EXPECT_TRUE(starting_state().object[goal.fetch].canTake) << "a thing to fetch must be one to carry";
        } else {
            EXPECT_TRUE(a_place(goal.where));
            EXPECT_FALSE(goal.here.gentle.empty());
            EXPECT_NE(goal.here.gentle, goal.here.plain);
            EXPECT_EQ(goal.away.gentle.empty(), goal.away.plain.empty());
        }
        EXPECT_FALSE(goal.when.empty()) << "a goal that always holds hides every goal after it";
        for (const HintCondition& c : goal.when) {
            EXPECT_FALSE(c.subjects.empty());
            const bool ofPlaces = c.test == HintTest::StandsAt || c.test == HintTest::WayOpen;
            for (int subject : c.subjects) EXPECT_TRUE(ofPlaces ? a_place(subject) : a_thing(subject)) << subject;
            if (c.test == HintTest::LiesAt) {
                EXPECT_TRUE(a_place(c.at));
            }
        }
    }
}

}  // namespace
