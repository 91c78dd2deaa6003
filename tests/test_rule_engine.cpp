// The rule engine on small fixture rules, in a world built from the real map and objects.
#include <memory>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game_session.h"
#include "interpreter/rules.h"
#include "interpreter/saved_games.h"
#include "interpreter/words.h"
#include "world/names.h"

using ::testing::ElementsAre;

namespace {

class RuleEngine : public ::testing::Test {
protected:
    void SetUp() override
    {
        new_game();
        book().fill(Action{});  // only the fixture rules below
        game().player.location = place::outsideInn;
    }
};

TEST_F(RuleEngine, AnswerTestUsesInputsVerbsNounsAndEmptySlots)
{
    Action& a = book()[5];
    a.verb = {"WAVE"};
    a.noun = {"HAND", "THE HAND"};
    a.input = {"SAY HELLO"};
    a.successText = "You wave.";
    EXPECT_THAT(answer("WAVE THE HAND"), ElementsAre("You wave."));
    EXPECT_THAT(answer("SAY HELLO"), ElementsAre("You wave."));
    EXPECT_THAT(answer("WAVE"), ElementsAre("You wave."));  // the empty noun equals an empty slot
    // No rule answers these, so the game's default answers for the verbs do.
    EXPECT_THAT(answer("WAVE FLAG"), ElementsAre("You see no such thing here."));
    EXPECT_THAT(answer("SAY HELLO TO ALL"), ElementsAre("You call out. Nobody answers."));
    EXPECT_EQ(game().timesSuccess[5], 3);

    // With all thirty noun slots filled, the bare verb no longer answers.
    for (int i = 0; i < 30; ++i) a.noun[i] = "HAND" + std::to_string(i);
    EXPECT_THAT(answer("WAVE"), ElementsAre("What do you want to wave?"));
    // The wildcard in the first noun slot answers any noun or none.
    a.noun = {anyNoun};
    EXPECT_THAT(answer("WAVE"), ElementsAre("You wave."));
    EXPECT_THAT(answer("WAVE AT THE MOON"), ElementsAre("You wave."));
    // A verb slot holding two words never matches.
    a.verb = {"WAVE HAND"};
    EXPECT_THAT(answer("WAVE HAND"), ElementsAre("You see no such thing here."));
}

TEST_F(RuleEngine, PairsToldApartByOppositeConditions)
{
    Action& blocked = book()[10];
    blocked.verb = {"PASS"};
    blocked.recDirectionNotOpen[E] = true;
    blocked.successText = "The way east is barred.";
    Action& open = book()[11];
    open.verb = {"PASS"};
    open.recDirectionOpen[E] = true;
    open.successText = "You slip past.";

    game().location[place::outsideInn].exitStatus[E] = ExitStatus::barred("Barred.");
    EXPECT_THAT(answer("PASS"), ElementsAre("The way east is barred."));
    game().location[place::outsideInn].exitStatus[E] = ExitStatus::open();
    EXPECT_THAT(answer("PASS"), ElementsAre("You slip past."));
    EXPECT_EQ(game().timesSuccess[10], 1);
    EXPECT_EQ(game().timesSuccess[11], 1);
}

TEST_F(RuleEngine, UnrecognisedRuleLetsLaterRulesAndBuiltInsAnswer)
{
    Action& a = book()[1];
    a.verb = {"TAKE"};
    a.noun = {"HAIRPIN"};
    a.recLocation = {place::bedroom};
    a.successText = "Not here.";
    game().player.location = place::bedroom;
    game().object[thing::hairpin].visible = true;
    EXPECT_THAT(answer("TAKE HAIRPIN"), ElementsAre("Not here."));
    a.recLocation = {place::kitchen};
    EXPECT_THAT(answer("TAKE HAIRPIN"), ElementsAre("You take the hairpin."));
    // A family whose first slot is 0 is off, whatever the later slots hold.
    a.recLocation = {0, place::kitchen};
    EXPECT_THAT(answer("TAKE HAIRPIN"), ElementsAre("Not here."));
    a.recLocation = {};
    a.recNotLocation = {place::forestEdge, place::bedroom};
    game().object[thing::hairpin].location = place::bedroom;
    EXPECT_THAT(answer("TAKE HAIRPIN"), ElementsAre("You take the hairpin."));
}

TEST_F(RuleEngine, ThreeValuedFieldsInRecognitionAndCriteria)
{
    // The table has neither lock nor lid.
    struct Case {
        const char* name;
        void (*set)(Action&);
        bool recognised;
        bool succeeds;
    };
    const Case cases[] = {
        {"recOpen", [](Action& a) { a.recObjectOpen = {thing::table}; }, false, false},
        {"recClosed", [](Action& a) { a.recObjectClosed = {thing::table}; }, false, false},
        {"recLocked", [](Action& a) { a.recObjectLocked = {thing::table}; }, false, false},
        {"recNotLocked", [](Action& a) { a.recObjectNotLocked = {thing::table}; }, false, false},
        {"criteriaOpen", [](Action& a) { a.criteriaObjectOpen = {thing::table}; }, true, true},
        {"criteriaClosed", [](Action& a) { a.criteriaObjectClosed = {thing::table}; }, true, true},
        {"criteriaLocked", [](Action& a) { a.criteriaObjectLocked = {thing::table}; }, true, false},
        {"criteriaNotLocked", [](Action& a) { a.criteriaObjectNotLocked = {thing::table}; }, true, true},
    };
    for (const Case& c : cases) {
        book()[7] = Action{};
        book()[7].verb = {"PROBE"};
        book()[7].successText = "Yes.";
        book()[7].failureText = "No.";
        c.set(book()[7]);
        const auto reply = answer("PROBE");
        // A verb a rule knows, where that rule is passed over, gets the game's answer for it.
        const char* expected = !c.recognised ? "You cannot do that here." : c.succeeds ? "Yes." : "No.";
        EXPECT_THAT(reply, ElementsAre(expected)) << c.name;
    }
}

TEST_F(RuleEngine, CriteriaDecideAndAllAreTested)
{
    Action& a = book()[3];
    a.verb = {"USE"};
    a.criteriaObjectHere = {thing::coin};
    a.criteriaMaxTimesSuccess = 1;
    a.successText = "Done.";
    a.failureText = "Not now.";
    a.failObjectDropHere = {thing::garlic};

    game().object[thing::coin].location = place::forestSouth;  // elsewhere
    EXPECT_THAT(answer("USE"), ElementsAre("Not now."));
    EXPECT_EQ(game().object[thing::garlic].location, place::outsideInn);  // failure effects apply
    EXPECT_EQ(game().timesSuccess[3], 0);
    game().object[thing::coin].location = place::carried;  // carried counts as here
    EXPECT_THAT(answer("USE").front(), "Done.");
    game().object[thing::coin].location = place::outsideInn;
    EXPECT_THAT(answer("USE").front(), "Not now.");  // spent: the limit holds
    EXPECT_EQ(game().timesSuccess[3], 1);

    // recMaxTimesSuccess instead passes the rule over once it is reached.
    a.criteriaMaxTimesSuccess = 0;
    a.recMaxTimesSuccess = 2;
    EXPECT_THAT(answer("USE").front(), "Done.");
    EXPECT_THAT(answer("USE"), ElementsAre("What do you want to use?"));
}

TEST_F(RuleEngine, EffectsComeInTheirOrder)
{
    // Hidden by step 7, then revealed by opening its container in step 9.
    Action& a = book()[2];
    a.verb = {"OPEN"};
    a.successText = "You open it.";
    a.successObjectMakeNotVisible = {thing::garlic};
    a.successObjectMakeOpen = {thing::drawer};
    game().object[thing::drawer].location = place::outsideInn;
    game().object[thing::drawer].list = false;
    game().object[thing::drawer].closed = Tri::True;
    game().object[thing::garlic].location = place::outsideInn;
    game().object[thing::garlic].visible = true;
    game().object[thing::garlic].list = false;
    game().object[thing::garlic].inside = thing::drawer;
    game().object[thing::smallKey].location = place::carried;  // carried things inside are never touched
    game().object[thing::smallKey].inside = thing::drawer;
    game().object[thing::smallKey].visible = false;
    EXPECT_THAT(answer("OPEN"), ElementsAre("You open it.", "You can see:", "some garlic"));
    EXPECT_TRUE(game().object[thing::garlic].visible);
    EXPECT_TRUE(game().object[thing::garlic].list);
    EXPECT_FALSE(game().object[thing::smallKey].visible);
    EXPECT_EQ(game().object[thing::drawer].closed, Tri::False);

    // Closing hides the visible things inside that lie here.
    a = Action{};
    a.verb = {"SHUT"};
    a.successText = "Shut.";
    a.successObjectMakeClosed = {thing::drawer};
    EXPECT_THAT(answer("SHUT"), ElementsAre("Shut."));
    EXPECT_FALSE(game().object[thing::garlic].visible);
    EXPECT_FALSE(game().object[thing::garlic].list);
}

TEST_F(RuleEngine, ListFlagSuppressesTheObjectList)
{
    Action& a = book()[4];
    a.verb = {"CONJURE"};
    a.successText = "A coin appears.";
    a.successObjectDropHere = {thing::coin};
    a.successObjectMakeVisible = {thing::coin};
    a.successCallListObjects = false;
    EXPECT_THAT(answer("CONJURE"), ElementsAre("A coin appears."));
    a.successCallListObjects = true;
    EXPECT_THAT(answer("CONJURE"),
                ElementsAre("A coin appears.", "You can see:", game().object[thing::coin].descriptionShort));
}

TEST_F(RuleEngine, ExitChangesLandWhereTheCommandWasGivenBeforeTheMove)
{
    Action& a = book()[6];
    a.verb = {"LEAVE"};
    a.successText = "You leave.";
    a.successChangeDirectionStatus[0][E] = ExitStatus::barred("Shut behind you.");
    a.successChangeDirectionStatus[2][E] = ExitStatus::barred("Sealed.");  // a later group overwrites an earlier one
    a.successChangeDirectionStatus[1][W] = ExitStatus::open();
    a.successChangeLocationText = {"A changed place."};
    a.successChangePlayerLocation = place::villageGreen;
    game().location[place::outsideInn].exitStatus[W] = ExitStatus::barred("Blocked.");
    const Reply reply = type("LEAVE");
    EXPECT_EQ(game().location[place::outsideInn].exitStatus[E].message(), "Sealed.");
    EXPECT_TRUE(game().location[place::outsideInn].exitStatus[W].is_open());
    EXPECT_EQ(game().location[place::outsideInn].description, "A changed place.");
    EXPECT_NE(game().location[place::villageGreen].description, "A changed place.");
    EXPECT_EQ(game().player.location, place::villageGreen);
    EXPECT_TRUE(reply.says("You leave."));
    EXPECT_TRUE(reply.says(game().location[place::villageGreen].description));
    EXPECT_EQ(picturesShown.back(), game().location[place::villageGreen].image);
}

TEST_F(RuleEngine, DefaultRecordsAreNeverRecognised)
{
    EXPECT_THAT(answer("ANYTHING AT ALL"),
                ElementsAre("I do not understand.", "I do not know the word 'ANYTHING'."));
    for (const int times : game().timesSuccess) EXPECT_EQ(times, 0);
}

// What the interpreter gathers from the game's own book is kept with it; a copy of the book
// may be changed, so it keeps nothing and is read as it stands.
TEST(RuleBook, OnlyTheSettledBookKeepsWhatIsGatheredFromIt)
{
    ASSERT_TRUE(rules().settled);
    EXPECT_EQ(index_of(rules()).get(), index_of(rules()).get());
    Rules copy = rules();
    EXPECT_FALSE(copy.settled);
    copy[149] = Action{};
    copy[149].verb = {"PROBE"};
    EXPECT_TRUE(rules_know_verb(copy, "PROBE"));
    EXPECT_TRUE(index_of(copy)->words.set.contains("PROBE"));
    EXPECT_FALSE(rules_know_verb(rules(), "PROBE"));
    EXPECT_FALSE(index_of(rules())->words.set.contains("PROBE"));
    copy = rules();
    EXPECT_FALSE(rules_know_verb(copy, "PROBE"));
}

// The game's own book finds its rules through what it gathered of their lines and verbs: the
// rule found is the one reading every rule in turn finds, for every phrase of every rule, at
// places all over the map, typed or read again.
TEST(RuleBook, TheRulesFoundByTheirWordsAreTheRulesReadInTurnFind)
{
    struct Quiet : Narration {
        void say(const std::string&, bool) override {}
        void show_picture(const Picture&) override {}
        void music(bool) override {}
        bool plays_music() const override { return true; }
        bool switches_screen_mode() const override { return true; }
        bool has_screen_mode_key() const override { return true; }
    } quiet;
    auto state = std::make_unique<GameState>(starting_state());
    const auto copy = std::make_unique<Rules>(rules());
    Conversation talk;
    UndoSteps undo;
    NoSavedGames nothingSaved;
    const Game settled(*state, talk, undo, quiet, nothingSaved, rules());
    const Game readThrough(*state, talk, undo, quiet, nothingSaved, *copy);
    std::vector<std::string> lines = {"LOOK", "WAVE", "N", "GO NORTH", "KILL VAMPIRE WITH THE STAKE", "XYZZY"};
    for (const Action& a : rules()) {
        for (const std::string& input : a.input)
            if (!input.empty()) lines.push_back(input);
        for (const std::string& verb : a.verb)
            if (!verb.empty()) lines.push_back(verb + (a.noun[0].empty() || a.noun[0] == anyNoun ? "" : " " + a.noun[0]));
        for (const std::string& noun : a.noun)
            if (!noun.empty() && noun != anyNoun) lines.push_back(a.verb[0] + " " + noun);
    }
    int found = 0;
    for (int place = 1; place < maxLocations; place += 6) {
        state->player.location = place;
        for (const std::string& line : lines) {
            std::string verb;
            std::string noun;
            split_command(line, verb, noun);
            for (const bool asTyped : {true, false}) {
                const int rule = recognised_rule(settled, line, verb, noun, asTyped);
                ASSERT_EQ(rule, recognised_rule(readThrough, line, verb, noun, asTyped)) << line << " at " << place;
                found += rule != 0;
            }
        }
    }
    EXPECT_GT(found, 200);
}

}  // namespace
