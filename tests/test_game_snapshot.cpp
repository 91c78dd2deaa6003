// The game in progress kept as one text and put back, as every edition does at its next
// launch or reload: the same world, counters, questions, pane, earlier commands, UNDO's
// steps, G and IT, and the game then goes on exactly as it would have; a damaged text is
// refused and changes nothing.
#include <array>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game_session.h"
#include "saved_world.h"
#include "world/names.h"

namespace {

// Everything a snapshot promises to bring back.
struct WhatAGameHolds {
    SavedWorld world;
    std::array<int, maxActions> timesSuccess{};
    bool saveCheck = false;
    bool quitCheck = false;
    std::vector<std::u32string> pane;
    std::deque<std::u32string> above;
    std::size_t scrolls = 0;
    std::vector<std::string> commands;
    std::string again;
    std::vector<std::string> it;
    std::size_t undoSteps = 0;
};

WhatAGameHolds game_in_progress()
{
    WhatAGameHolds g;
    g.world = saved_world(game());
    for (int i = 0; i < maxActions; ++i) g.timesSuccess[i] = game().timesSuccess[i];
    g.saveCheck = (session().conversation().asked == Question::Save);
    g.quitCheck = (session().conversation().asked == Question::Quit);
    const PaneContents& pane = session().pane();
    g.pane.assign(pane.lines.begin(), pane.lines.end());
    g.above = pane.above;
    g.scrolls = pane.scrolls;
    g.commands = session().history();
    g.again = session().conversation().lastCommand;
    g.it = session().conversation().namedThing;
    g.undoSteps = session().undo_steps();
    return g;
}

void expect_same(const WhatAGameHolds& a, const WhatAGameHolds& b, const std::string& when)
{
    EXPECT_EQ(first_difference(a.world, b.world), "") << when;
    EXPECT_EQ(a.timesSuccess, b.timesSuccess) << when;
    EXPECT_EQ(a.saveCheck, b.saveCheck) << when;
    EXPECT_EQ(a.quitCheck, b.quitCheck) << when;
    EXPECT_EQ(a.pane, b.pane) << when;
    EXPECT_EQ(a.above, b.above) << when;
    EXPECT_EQ(a.scrolls, b.scrolls) << when;
    EXPECT_EQ(a.commands, b.commands) << when;
    EXPECT_EQ(a.again, b.again) << when;
    EXPECT_EQ(a.it, b.it) << when;
    EXPECT_EQ(a.undoSteps, b.undoSteps) << when;
}

std::vector<std::string> play_remembered(const std::vector<std::string>& lines)
{
    std::vector<std::string> shown;
    for (const std::string& line : lines)
        for (const std::string& l : type(line).lines) shown.push_back(l);
    return shown;
}

// Out of the inn, the old man talked to (a rule spent), and the quit question waiting.
const std::vector<std::string> intoTheGame = {"START", "EXAMINE TABLE", "TAKE HAIRPIN", "OPEN DOOR", "S", "PICK LOCK",
                                              "OPEN DOOR", "S", "W", "TALK TO THE MAN", "SAVE", "QUIT"};
// What follows: the answer to it and a stray N, the man again, and a walk.
const std::vector<std::string> laterOn = {"N", "N", "TALK TO THE MAN", "E", "E", "DROP HAIRPIN", "LOOK", "W"};

class GameSnapshot : public ::testing::Test {
protected:
    void SetUp() override { new_game(); }
    TemporaryHome home{"snapshot"};
};

TEST_F(GameSnapshot, PutBackAfterAnotherGameTheGameGoesOnAsIfNeverLeft)
{
    play_remembered(intoTheGame);
    // Long enough for lines to have scrolled above the pane.
    for (int i = 0; i < 12; ++i) play_remembered({"LOOK"});
    ASSERT_GT(session().pane().above.size(), 0u);
    ASSERT_GT(game().timesSuccess[1], 0);
    ASSERT_GT(session().undo_steps(), 1u);
    const std::string snapshot = session().snapshot();
    const WhatAGameHolds atSnapshot = game_in_progress();
    const std::vector<std::string> answered = play_remembered(laterOn);
    const WhatAGameHolds afterwards = game_in_progress();

    // The page was closed: a new world, an empty pane, another game played in it.
    new_game();
    play_remembered({"START", "N", "EXAMINE BED"});
    ASSERT_TRUE(session().resume(snapshot));
    expect_same(game_in_progress(), atSnapshot, "just put back");
    EXPECT_TRUE(session().snapshot() == snapshot) << "taken again, the same text";

    EXPECT_EQ(play_remembered(laterOn), answered);
    expect_same(game_in_progress(), afterwards, "after the same commands");
}

TEST_F(GameSnapshot, ANewGameOnTheJournalPageComesBackWithItsFewLines)
{
    const std::vector<std::u32string> journal = pane_lines_scrolled_in(session().pane());
    ASSERT_LT(journal.size(), static_cast<std::size_t>(paneMaxLines));
    const std::string snapshot = session().snapshot();
    play_remembered({"START", "LOOK"});
    ASSERT_TRUE(session().resume(snapshot));
    EXPECT_EQ(pane_lines_scrolled_in(session().pane()), journal);
    EXPECT_TRUE(session().history().empty());
    EXPECT_EQ(answer("G"), std::vector<std::string>{"You have done nothing yet to do again."});
}

// The text sealed again after a change, so the checks behind the checksum are reached too.
std::string resealed(std::string text)
{
    text.erase(text.rfind("check "));
    std::uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : text) hash = (hash ^ c) * 1099511628211ull;
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
    return text + "check " + hex + "\n";
}

std::string replaced(std::string text, const std::string& from, const std::string& to)
{
    const std::size_t at = text.find(from);
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

TEST_F(GameSnapshot, ADamagedSnapshotIsRefusedAndNothingChanges)
{
    play_remembered(intoTheGame);
    const std::string snapshot = session().snapshot();
    ASSERT_EQ(resealed(snapshot), snapshot);
    struct Damage {
        const char* what;
        std::function<std::string(const std::string&)> make;
    };
    const std::vector<Damage> damages = {
        {"empty", [](const std::string&) { return std::string(); }},
        {"cut in half", [](const std::string& s) { return s.substr(0, s.size() / 2); }},
        {"without its check", [](const std::string& s) { return s.substr(0, s.rfind("check ")); }},
        {"last line break lost", [](const std::string& s) { return s.substr(0, s.size() - 1); }},
        {"one character changed", [](const std::string& s) { return replaced(s, "hairpin", "hairpim"); }},
        {"another kind of text", [](const std::string& s) { return resealed(replaced(s, "progress 2", "progress 3")); }},
        {"a section missing", [](const std::string& s) {
             const std::size_t from = s.find("questions 2\n");
             return resealed(std::string(s).erase(from, s.find("pane 21\n") - from));
         }},
        {"a section too short", [](const std::string& s) { return resealed(replaced(s, "locations.sav 34", "locations.sav 33")); }},
        {"the player nowhere", [](const std::string& s) {
             const std::size_t from = s.find("player.sav 1\n") + 13;
             return resealed(std::string(s).replace(from, s.find('|', from) - from, "0"));
         }},
        {"a counter not a number", [](const std::string& s) { return resealed(replaced(s, "rules 149\n", "rules 149\nx")); }},
        {"a question neither", [](const std::string& s) { return resealed(replaced(s, "questions 2\nFalse", "questions 2\nYes")); }},
        {"a command no key types", [](const std::string& s) { return resealed(replaced(s, "\nTAKE HAIRPIN\n", "\ntake hairpin\n")); }},
        {"lines after the last section", [](const std::string& s) { return resealed(replaced(s, "check ", "extra 0\ncheck ")); }},
        // A counter no game reaches would overflow at the next success of its rule.
        {"a counter past any game", [](const std::string& s) { return resealed(replaced(s, "rules 149\n", "rules 149\n2147483647")); }},
        {"a counter below nothing", [](const std::string& s) { return resealed(replaced(s, "rules 149\n", "rules 149\n-")); }},
        {"a pane line longer than the pane", [](const std::string& s) {
             return resealed(replaced(s, "pane 21\n", "pane 21\n" + std::string(42, 'M')));
         }},
        {"lines above a pane never scrolled", [](const std::string& s) {
             const std::size_t from = s.find("scrolls 1\n") + 10;
             return resealed(std::string(s).replace(from, s.find('\n', from) - from, "20"));
         }},
        {"G repeating what no key types", [](const std::string& s) { return resealed(replaced(s, "again 1\nQUIT", "again 1\nquit")); }},
        {"an UNDO step at a place that is not", [](const std::string& s) {
             const std::size_t from = s.find("\nplayer ", s.find("undo ")) + 8;
             return resealed(std::string(s).replace(from, s.find('|', from) - from, "35"));
         }},
        {"an UNDO step of an object that is not", [](const std::string& s) { return resealed(replaced(s, "\nobject ", "\nobject 100 ")); }},
        {"an UNDO step of something else", [](const std::string& s) { return resealed(replaced(s, "\nstep\nplayer", "\nstep\nplayer 1|0|999|\nlamp 1")); }},
    };

    // The game the snapshot would replace: a fresh one a few commands in.
    new_game();
    play_remembered({"START", "EXAMINE TABLE"});
    const WhatAGameHolds before = game_in_progress();
    for (const Damage& damage : damages) {
        const std::string text = damage.make(snapshot);
        ASSERT_NE(text, snapshot) << damage.what;
        EXPECT_FALSE(session().resume(text)) << damage.what;
        expect_same(game_in_progress(), before, damage.what);
    }
}

// An answer run together as its wrapped lines show it, without UNDO's naming of the command it
// takes back: the kept game holds UNDO's steps, not the commands that made them.
std::string unnamed(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines) text += line;
    const std::string::size_type named = text.find(" The ");
    const std::string::size_type end = text.find(" is taken back.", named);
    if (named != std::string::npos && end != std::string::npos) text.erase(named, end + 15 - named);
    return text;
}

// The game a player reloads answers G, TAKE IT and UNDO exactly as the game they left would
// have, and UNDO goes back through every step taken before the reload; only which command a
// step came from is not known after the reload.
TEST_F(GameSnapshot, GItAndUndoWorkAtOnceAfterAResume)
{
    play_remembered({"START", "EXAMINE TABLE", "TAKE HAIRPIN", "OPEN DOOR", "EXAMINE HAIRPIN"});
    const std::string snapshot = session().snapshot();
    const std::vector<std::string> asked = {"G", "TAKE IT", "UNDO", "UNDO", "UNDO", "UNDO", "UNDO"};
    std::vector<std::vector<std::string>> live;
    std::vector<SavedWorld> worlds;
    for (const std::string& line : asked) {
        live.push_back(answer(line));
        worlds.push_back(saved_world(game()));
    }
    ASSERT_EQ(live.back(), std::vector<std::string>{"You have nothing to take back."});

    new_game();
    ASSERT_TRUE(session().resume(snapshot));
    for (std::size_t i = 0; i < asked.size(); ++i) {
        EXPECT_EQ(unnamed(answer(asked[i])), unnamed(live[i])) << asked[i] << " (command " << i << ")";
        EXPECT_EQ(first_difference(saved_world(game()), worlds[i]), "") << asked[i] << " (command " << i << ")";
    }
}

// A game kept by the version before this one has no G, IT or UNDO of its own; it still comes
// back, with nothing to repeat or take back.
TEST_F(GameSnapshot, AGameKeptBeforeGItAndUndoWereKeptStillComesBack)
{
    play_remembered({"START", "EXAMINE TABLE", "TAKE HAIRPIN"});
    std::string text = session().snapshot();
    text = replaced(text, "progress 2", "progress 1");
    const std::size_t again = text.find("\nagain ") + 1;
    text.erase(again, text.rfind("check ") - again);
    const WhatAGameHolds kept = game_in_progress();

    new_game();
    ASSERT_TRUE(session().resume(resealed(text)));
    EXPECT_EQ(first_difference(saved_world(game()), kept.world), "");
    EXPECT_EQ(session().history(), kept.commands);
    EXPECT_EQ(answer("UNDO"), std::vector<std::string>{"You have nothing to take back."});
}

// A game the terminal edition kept before the game became one value, byte for byte as it
// wrote it: it comes back whole, with its question still waiting, IT, G and UNDO.
TEST_F(GameSnapshot, AGameKeptByAnEarlierBuildComesBack)
{
    std::ifstream in(std::string(VARNHOLT_SOURCE_DIR) + "/tests/kept/terminal-game-2026-12.txt", std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(text.empty());
    new_game();
    ASSERT_TRUE(session().resume(text));
    EXPECT_EQ(game().player.location, place::kitchen);
    EXPECT_EQ(game().object[thing::hairpin].location, place::carried);
    EXPECT_EQ(session().conversation().asked, Question::Save);
    EXPECT_EQ(session().conversation().lastCommand, "SAVE");
    EXPECT_EQ(session().conversation().namedThing.front(), "DOOR");
    EXPECT_EQ(session().history(),
              (std::vector<std::string>{"START", "EXAMINE TABLE", "TAKE HAIRPIN", "OPEN DOOR", "S", "X IT", "SAVE"}));
    EXPECT_EQ(session().snapshot(), text) << "kept again, the same text";
    EXPECT_EQ(answer("N"), std::vector<std::string>{"Game not saved."});
    EXPECT_TRUE(type("UNDO").says("You shiver, and the moment is undone."));
    EXPECT_EQ(game().player.location, place::bedroom);
}

}  // namespace
