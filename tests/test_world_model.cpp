// What the world answers from what its things are, where the story's rules say nothing:
// doors opened with what opens them, things put on tables and in drawers, animals fed, the
// rope tied, people spoken to and named as HIM, the other names of things, several commands
// on one line, walking to a place already seen, and YES to a slip offered. Each case starts
// from a fresh game with the player set down where it happens.
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game_session.h"
#include "interpreter/defaults.h"
#include "interpreter/grammar.h"
#include "interpreter/words.h"
#include "world/model.h"
#include "world/names.h"
#include "world/scenery.h"

namespace {

struct Case {
    int place;
    std::vector<int> carried;
    std::function<void(GameState&)> scene;  // the state the line meets; may be empty
    std::vector<std::string> before;         // typed first, answers unchecked
    std::string command;
    std::vector<std::string> says;            // each in the answer
    std::string notSays;                      // empty: nothing further
    std::function<bool(const GameState&)> after;  // what the line must have done; may be empty
};

void play_cases(const std::vector<Case>& cases)
{
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command + " at " + std::to_string(c.place));
        new_game();
        type("START");
        game().player.location = c.place;
        for (int thing : c.carried) {
            game().object[thing].location = place::carried;
            game().object[thing].visible = true;
        }
        if (c.scene) c.scene(game());
        for (const std::string& line : c.before) type(line);
        const Reply reply = type(c.command);
        for (const std::string& text : c.says) EXPECT_TRUE(reply.says(text)) << reply.flat();
        if (!c.notSays.empty()) {
            EXPECT_FALSE(reply.says(c.notSays)) << reply.flat();
        }
        if (c.after) {
            EXPECT_TRUE(c.after(game())) << reply.flat();
        }
    }
}

bool open(const GameState& s, int thing) { return s.object[thing].closed == Tri::False; }

}  // namespace

TEST(WorldModel, DoorsOpenWithWhatOpensThemAndAnswerFromEitherSide)
{
    using namespace place;
    const auto unlocked = [](int door) { return [door](GameState& s) { s.object[door].locked = Tri::False; }; };
    play_cases({
        {kitchen, {thing::hairpin}, {}, {}, "OPEN DOOR WITH HAIRPIN",
         {"with a click, the lock gives.", "The kitchen door swings open onto a path leading south."}, "",
         [](const GameState& s) { return open(s, thing::kitchenDoor) && s.location[kitchen].exitStatus[S].is_open(); }},
        {kitchen, {thing::smallKey}, {}, {}, "UNLOCK DOOR WITH KEY", {"The small key does not fit the lock."}, "",
         [](const GameState& s) { return s.object[thing::kitchenDoor].locked == Tri::True; }},
        {kitchen, {}, [](GameState& s) { s.object[thing::hairpin].location = kitchen; s.object[thing::hairpin].visible = true; }, {},
         "OPEN DOOR WITH HAIRPIN", {"You are not holding the hairpin."}, "", {}},
        {church, {}, unlocked(thing::churchDoor), {}, "PUSH DOOR", {"The church door opens inwards"}, "",
         [](const GameState& s) { return open(s, thing::churchDoor); }},
        {church, {}, {}, {}, "PULL DOOR", {"You cannot open the door. It is locked."}, "",
         [](const GameState& s) { return !open(s, thing::churchDoor); }},
        {outsideInn, {}, [](GameState& s) { s.object[thing::kitchenDoor].closed = Tri::False; }, {}, "CLOSE DOOR",
         {"That door is opened and closed from its other side."}, "You cannot close that.", {}},
        {outsideInn, {}, [](GameState& s) { s.object[thing::kitchenDoor].closed = Tri::False; }, {}, "PUSH DOOR",
         {"The door is already open."}, "", {}},
    });
}

TEST(WorldModel, ThingsGoOnWhatBearsThemAndInWhatHoldsThem)
{
    using namespace place;
    play_cases({
        {bedroom, {thing::hairpin}, {}, {}, "PUT HAIRPIN ON TABLE", {"You put the hairpin on the table."}, "",
         [](const GameState& s) { return s.object[thing::hairpin].location == bedroom; }},
        {bedroom, {thing::hairpin}, {}, {}, "PUT HAIRPIN IN BED", {"You cannot put anything in the bed."}, "",
         [](const GameState& s) { return s.object[thing::hairpin].location == place::carried; }},
        {kitchen, {thing::garlic}, {}, {}, "PUT GARLIC IN DRAWER", {"The drawer is closed."}, "",
         [](const GameState& s) { return s.object[thing::garlic].location == place::carried; }},
        // In the open drawer, and hidden again when it is closed.
        {kitchen, {thing::garlic}, {}, {"OPEN DRAWER", "PUT GARLIC IN DRAWER"}, "CLOSE DRAWER", {"You close the drawer."}, "",
         [](const GameState& s) { return s.object[thing::garlic].inside == thing::drawer && !s.object[thing::garlic].visible; }},
        {bedroom, {}, {}, {}, "PUT HAIRPIN ON TABLE", {}, "You put the hairpin", {}},
    });
}

TEST(WorldModel, AnimalsPeopleAndTheRopeAnswerAsWhatTheyAre)
{
    using namespace place;
    const auto abbotAtTheSlit = [](GameState& s) { s.object[thing::peeringMan].visible = true; };
    play_cases({
        {gypsyCamp, {}, {}, {}, "FEED CHICKENS", {"You have nothing the chickens would eat."}, "The gypsies look away.", {}},
        {gypsyCamp, {thing::wheat}, {}, {}, "GIVE WHEAT TO CHICKENS", {"The chickens peck greedily at the wheat"}, "", {}},
        {cave, {thing::wheat}, {}, {}, "FEED WOLF", {"The wolf takes no interest in the wheat."}, "", {}},
        {cave, {thing::garlic}, {}, {}, "FEED WOLF", {"You have nothing the wolf would eat."}, "", {}},
        {gypsyCamp, {thing::garlic}, {}, {}, "GIVE GARLIC TO GYPSIES", {"The gypsies look away. They are not interested."}, "", {}},
        {gypsyCamp, {thing::ruby}, {}, {}, "OFFER THE RUBY TO THE GYPSY LEADER", {"The leader leaps forward"}, "",
         [](const GameState& s) { return s.object[thing::beads].visible; }},
        {grove, {thing::rope}, {}, {}, "TIE ROPE TO TREE", {"You could tie it to a tree"}, "nothing here to tie it to", {}},
        {monastery, {}, abbotAtTheSlit, {}, "ABBOT, OPEN THE GATE", {"The Abbot only peers at you"}, "", {}},
        {monastery, {}, abbotAtTheSlit, {}, "ABBOT OPEN THE GATE", {"The Abbot only peers at you"}, "", {}},
        {shoppe, {}, {}, {}, "CARPENTER, GIVE ME THE STAKE", {"'I take no orders from you,' says the Carpenter."}, "", {}},
        {monastery, {}, {}, {}, "HIT BELL", {"You heave at the heavy bell"}, "", {}},
        {monastery, {}, {}, {}, "PULL BELL", {"You heave at the heavy bell"}, "", {}},
    });
}

TEST(WorldModel, NamesReachTheThingsTheyMean)
{
    using namespace place;
    const auto rubyFound = [](GameState& s) {
        s.object[thing::ruby].visible = true;
        s.object[thing::ruby].findIfExamine = std::nullopt;
    };
    play_cases({
        {insideCave, {}, rubyFound, {}, "TAKE GEM", {"You take the ruby."}, "",
         [](const GameState& s) { return s.object[thing::ruby].location == place::carried; }},
        {insideCave, {}, rubyFound, {}, "X THE GEM", {"The ruby is huge"}, "", {}},
        // HIM is the old man, never the key just taken.
        {villageGreen, {thing::smallKey}, {}, {"X KEY"}, "X HIM", {"He looks like a beggar"}, "small, simple key", {}},
        {villageGreen, {thing::smallKey}, {}, {"X KEY"}, "ASK HIM ABOUT CHURCH", {}, "There is no answer.", {}},
        {villageGreen, {}, {}, {"X KEY"}, "X HER", {"You see no such thing here."}, "", {}},
    });
}

TEST(WorldModel, LinesOfSeveralCommandsRunInTurn)
{
    using namespace place;
    play_cases({
        {kitchen, {}, {}, {}, "OPEN DRAWER AND TAKE GARLIC", {"You open the drawer.", "You take the garlic."}, "",
         [](const GameState& s) { return s.object[thing::garlic].location == place::carried; }},
        {kitchen, {}, {}, {}, "OPEN DRAWER THEN TAKE GARLIC", {"You open the drawer.", "You take the garlic."}, "", {}},
        // AND between two things is still one command.
        {bedroom, {}, {}, {"X TABLE"}, "TAKE HAIRPIN AND TABLE", {"You take the hairpin.", "You cannot take"}, "", {}},
    });
    // AGAIN repeats the whole line.
    new_game();
    type("START");
    game().player.location = place::villageSquare;
    type("S THEN N");
    const Reply again = type("AGAIN");
    EXPECT_TRUE(again.says("You go South.") && again.says("You go North.")) << again.flat();
}

TEST(WorldModel, GoToWalksThroughPlacesSeenAStepAtATime)
{
    using namespace place;
    new_game();
    type("START");
    game().player.location = villageSquare;
    for (const char* step : {"S", "SW", "NE", "N"}) type(step);
    const Reply walked = type("GO TO THE CHURCH");
    EXPECT_TRUE(walked.says("You go South.")) << walked.flat();
    EXPECT_TRUE(walked.says("You go South West.")) << walked.flat();
    EXPECT_EQ(game().player.location, church);
    EXPECT_TRUE(type("WALK TO THE CASTLE").says("You have not been there yet."));
    // A way barred since it was walked stops the walk there, with the way's own answer.
    game().location[shoppe].exitStatus[N] = ExitStatus::barred("The Carpenter stands in the doorway.");
    const Reply barred = type("GO TO THE SQUARE");
    EXPECT_TRUE(barred.says("You go North East.")) << barred.flat();
    EXPECT_TRUE(barred.says("The Carpenter stands in the doorway.")) << barred.flat();
    EXPECT_EQ(game().player.location, shoppe);
    game().player.location = villageSquare;
    EXPECT_TRUE(type("GO TO THE SQUARE").says("You are already there."));
}

TEST(WorldModel, YesRunsTheLineASlipWasOfferedFor)
{
    new_game();
    type("START");
    EXPECT_TRUE(type("EXMAINE TABLE").says("Did you mean EXAMINE?"));
    EXPECT_TRUE(type("YES").says("The table is very old"));
    EXPECT_TRUE(type("YES").says("Nobody has asked you anything."));
}

// After "Which do you mean, ...?" a thing named alone is the answer, and the line asked
// about runs with it; anything else is a line of its own.
TEST(WorldModel, AThingNamedAfterWhichDoYouMeanAnswersIt)
{
    using namespace place;
    const std::string asked = "Which do you mean, the small key or the large key?";
    const std::vector<int> keys = {thing::smallKey, thing::largeKey};
    play_cases({
        {kitchen, keys, {}, {}, "UNLOCK DOOR WITH KEY", {asked}, "", {}},
        {kitchen, keys, {}, {"UNLOCK DOOR WITH KEY"}, "THE SMALL KEY", {"The small key does not fit the lock."}, "", {}},
        {kitchen, keys, {}, {"UNLOCK DOOR WITH KEY"}, "LARGE", {"The large key does not fit the lock."}, "", {}},
        {kitchen, keys, {}, {"UNLOCK DOOR WITH KEY"}, "INVENTORY", {"You are carrying"}, "does not fit", {}},
        // Asked once: a later name alone is no answer.
        {kitchen, keys, {}, {"UNLOCK DOOR WITH KEY", "INVENTORY"}, "SMALL KEY", {}, "does not fit", {}},
    });
}

TEST(WorldModel, AWordCutByTheCommandLineIsNoSlip)
{
    new_game();
    type("START");
    // COFFI is one slip from COFFIN, but at the command line's last key it was cut, not slipped.
    const Reply cut = type("DRIVE THE STAKE INTO THE BLACK COFFI");
    EXPECT_FALSE(cut.says("Did you mean")) << cut.flat();
    EXPECT_TRUE(type("DRIVE THE STAKE INTO THE COFFI").says("Did you mean COFFIN?"));
    // The issue's line: VAMPIRES is a word the game knows, and HE was cut.
    const Reply vampires = type("DRIVE THE STAKE INTO THE VAMPIRES HE");
    EXPECT_FALSE(vampires.says("Did you mean")) << vampires.flat();
}

// The engine could run another story: no file of the interpreter names a place, a thing or a
// person of this one, by its number's name or by a word only the story's things are called.
TEST(WorldModel, TheInterpreterNamesNothingOfTheStory)
{
    std::set<std::string> storyWords;
    const auto add_words = [&](const std::string& phrase) {
        for (const std::string& w : words_of(phrase))
            if (w.size() >= 3 && !is_grammar_word(w) && !default_verb(rules(), w)) storyWords.insert(w);
    };
    for (const Object& o : starting_state().object)
        for (const std::string& n : o.name) add_words(n);
    for (const Scenery& s : scenery)
        for (const std::string& n : s.names) add_words(n);
    for (int p = 1; p <= lastPlace; ++p) {
        if (is_opening_page(p)) continue;  // the page named after the game itself
        std::string label = starting_state().location[p].imageLabel;
        for (char& ch : label) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        add_words(label);
    }
    ASSERT_TRUE(storyWords.contains("ROPE"));

    const std::regex comment(R"re(//[^\n]*|/\*[\s\S]*?\*/)re");
    const std::regex literal(R"re("((?:[^"\\\n]|\\.)*)")re");
    const std::regex named(R"(\b(?:place|thing)::(\w+))");
    const std::regex upperWord(R"([A-Z][A-Z']+)");
    int filesRead = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(VARNHOLT_SOURCE_DIR) / "interpreter")) {
        const std::string file = entry.path().filename().string();
        std::ifstream in(entry.path());
        const std::string code = std::regex_replace(std::string(std::istreambuf_iterator<char>(in), {}), comment, "");
        ++filesRead;
        for (std::sregex_iterator m(code.begin(), code.end(), named), end; m != end; ++m)
            EXPECT_TRUE((*m)[1] == "carried" || (*m)[1] == "nowhere") << file << " names " << (*m)[0];
        for (std::sregex_iterator m(code.begin(), code.end(), literal), end; m != end; ++m) {
            const std::string text = (*m)[1];
            for (std::sregex_iterator w(text.begin(), text.end(), upperWord); w != end; ++w)
                EXPECT_FALSE(storyWords.contains(w->str())) << file << " names " << w->str() << " in \"" << text << "\"";
        }
    }
    EXPECT_GT(filesRead, 10);
}
