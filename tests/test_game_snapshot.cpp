// The game in progress kept as one text and put back, as the page's autosave does after a
// reload: the same world, counters, questions, pane and earlier commands, and the game then
// goes on exactly as it would have; a damaged text is refused and changes nothing.
#include <array>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game_session.h"
#include "saved_world.h"
#include "shell/game.h"
#include "shell/game_snapshot.h"

namespace {

// Everything a snapshot promises to bring back.
struct GameInProgress {
    SavedWorld world;
    std::array<int, maxActions> timesSuccess{};
    bool saveCheck = false;
    bool quitCheck = false;
    std::vector<std::u32string> pane;
    std::deque<std::u32string> above;
    std::size_t scrolls = 0;
    std::vector<std::string> commands;
};

GameInProgress game_in_progress()
{
    GameInProgress g;
    g.world = saved_world();
    for (int i = 0; i < maxActions; ++i) g.timesSuccess[i] = action[i].timesSuccess;
    g.saveCheck = player.saveCheck;
    g.quitCheck = player.quitCheck;
    const PaneContents pane = pane_contents();
    g.pane.assign(pane.lines.begin(), pane.lines.end());
    g.above = pane.above;
    g.scrolls = pane.scrolls;
    g.commands = remembered_commands();
    return g;
}

void expect_same(const GameInProgress& a, const GameInProgress& b, const std::string& when)
{
    EXPECT_EQ(first_difference(a.world, b.world), "") << when;
    EXPECT_EQ(a.timesSuccess, b.timesSuccess) << when;
    EXPECT_EQ(a.saveCheck, b.saveCheck) << when;
    EXPECT_EQ(a.quitCheck, b.quitCheck) << when;
    EXPECT_EQ(a.pane, b.pane) << when;
    EXPECT_EQ(a.above, b.above) << when;
    EXPECT_EQ(a.scrolls, b.scrolls) << when;
    EXPECT_EQ(a.commands, b.commands) << when;
}

// Typed as a front end with Up and Down does: each line remembered, then entered.
std::vector<std::string> play_remembered(const std::vector<std::string>& lines)
{
    std::vector<std::string> shown;
    for (const std::string& line : lines) {
        remember_command(line);
        for (const std::string& l : type(line).lines) shown.push_back(l);
    }
    return shown;
}

// Out of the inn, the old man talked to (a rule spent), and the quit question waiting.
const std::vector<std::string> intoTheGame = {"START", "EXAMINE TABLE", "TAKE HAIRPIN", "OPEN DOOR", "S", "PICK LOCK",
                                              "OPEN DOOR", "S", "W", "TALK TO THE MAN", "SAVE", "QUIT"};
// What follows: the answer to it and a stray N, the man again, and a walk.
const std::vector<std::string> laterOn = {"N", "N", "TALK TO THE MAN", "E", "E", "DROP HAIRPIN", "LOOK", "W"};

class GameSnapshot : public ::testing::Test {
protected:
    void SetUp() override
    {
        new_game();
        forget_commands();
    }
    void TearDown() override { forget_commands(); }
    TemporaryHome home{"snapshot"};
};

TEST_F(GameSnapshot, PutBackAfterAnotherGameTheGameGoesOnAsIfNeverLeft)
{
    play_remembered(intoTheGame);
    // Long enough for lines to have scrolled above the pane.
    for (int i = 0; i < 12; ++i) play_remembered({"LOOK"});
    ASSERT_GT(pane_contents().above.size(), 0u);
    ASSERT_GT(action[1].timesSuccess, 0);
    const std::string snapshot = game_snapshot();
    const GameInProgress atSnapshot = game_in_progress();
    const std::vector<std::string> answered = play_remembered(laterOn);
    const GameInProgress afterwards = game_in_progress();

    // The page was closed: a new world, an empty pane, another game played in it.
    new_game();
    forget_commands();
    play_remembered({"START", "N", "EXAMINE BED"});
    ASSERT_TRUE(restore_game_snapshot(snapshot));
    expect_same(game_in_progress(), atSnapshot, "just put back");
    EXPECT_TRUE(game_snapshot() == snapshot) << "taken again, the same text";

    EXPECT_EQ(play_remembered(laterOn), answered);
    expect_same(game_in_progress(), afterwards, "after the same commands");
}

TEST_F(GameSnapshot, ANewGameOnTheJournalPageComesBackWithItsFewLines)
{
    const std::vector<std::u32string> journal = pane_lines_scrolled_in();
    ASSERT_LT(journal.size(), static_cast<std::size_t>(paneMaxLines));
    const std::string snapshot = game_snapshot();
    play_remembered({"START", "LOOK"});
    ASSERT_TRUE(restore_game_snapshot(snapshot));
    EXPECT_EQ(pane_lines_scrolled_in(), journal);
    EXPECT_TRUE(remembered_commands().empty());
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
    const std::string snapshot = game_snapshot();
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
        {"another kind of text", [](const std::string& s) { return resealed(replaced(s, "progress 1", "progress 2")); }},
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
    };

    // The game the snapshot would replace: a fresh one a few commands in.
    new_game();
    forget_commands();
    play_remembered({"START", "EXAMINE TABLE"});
    const GameInProgress before = game_in_progress();
    for (const Damage& damage : damages) {
        const std::string text = damage.make(snapshot);
        ASSERT_NE(text, snapshot) << damage.what;
        EXPECT_FALSE(restore_game_snapshot(text)) << damage.what;
        expect_same(game_in_progress(), before, damage.what);
    }
}

}  // namespace
