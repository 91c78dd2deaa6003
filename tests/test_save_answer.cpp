// SAVE and LOAD as the interpreter asks them of wherever an edition keeps the saved game:
// an answer that comes a moment later (the browser's storage) reads as one that comes at once.
#include <filesystem>
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game_session.h"
#include "persistence/save_game.h"

namespace {

// Saved games kept in memory; a save is answered only when the test says.
struct LaterSavedGames : SavedGames {
    std::optional<GameState> saved;
    std::function<void(const SaveAnswer&)> answer;
    void save(const GameState& state, std::function<void(const SaveAnswer&)> answered) override
    {
        saved = state;
        answer = std::move(answered);
    }
    LoadedGame load(const GameState&) override
    {
        if (!saved) return {};
        return {SavedGameRead::Loaded, std::make_unique<GameState>(*saved), {}};
    }
    bool exists() override { return saved.has_value(); }
};

struct Played {
    RecordingScreen screen;
    MemoryKeeping keeping;
    LaterSavedGames savedGames;
    Session session{screen, keeping, savedGames};
    std::vector<std::string> type(const std::string& line)
    {
        const std::size_t from = screen.printed.size();
        session.set_line(line);
        session.enter();
        return {screen.printed.begin() + static_cast<long>(from), screen.printed.end()};
    }
};

// What the pane says, without the echo and the empty lines.
std::vector<std::string> said(const std::vector<std::string>& lines)
{
    std::vector<std::string> words;
    for (const std::string& line : lines)
        if (!line.empty() && line.rfind("**", 0) != 0) words.push_back(line);
    return words;
}

TEST(SaveAnswer, AnAnswerThatComesLaterReadsAsOneThatComesAtOnce)
{
    for (const bool kept : {true, false}) {
        TemporaryHome home{"save-answer"};
        const char* const expected = kept ? "Your game has been saved." : "Game not saved.";
        if (!kept) std::filesystem::create_directories(save_folder() / "player.sav");
        new_game();
        type("START");
        type("SAVE");
        const Reply atOnce = type("Y");
        ASSERT_TRUE(atOnce.says(expected)) << atOnce.flat();

        Played later;
        later.session.new_game();
        later.type("START");
        later.type("SAVE");
        std::vector<std::string> echoed = later.type("Y");
        ASSERT_TRUE(later.savedGames.answer);
        EXPECT_TRUE(later.savedGames.saved);
        const std::size_t before = later.screen.printed.size();
        later.savedGames.answer({kept, kept ? std::filesystem::path() : save_folder() / "player.sav"});
        echoed.insert(echoed.end(), later.screen.printed.begin() + static_cast<long>(before), later.screen.printed.end());
        EXPECT_EQ(said(echoed), said(atOnce.lines)) << expected;
    }
}

// LOAD reads what the port hands back, and a game saved through it comes back as it was.
TEST(SaveAnswer, LoadBringsBackWhatThePortKept)
{
    Played game;
    game.session.new_game();
    game.type("START");
    game.type("SAVE");
    game.type("Y");
    game.savedGames.answer({true, {}});
    game.type("EXAMINE TABLE");
    game.type("TAKE HAIRPIN");
    ASSERT_FALSE(game.session.state() == *game.savedGames.saved);
    const std::vector<std::string> loaded = game.type("LOAD");
    EXPECT_TRUE(game.session.state() == *game.savedGames.saved);
    EXPECT_NE(std::find(loaded.begin(), loaded.end(), "Your saved game has been loaded."), loaded.end());
}

}  // namespace
