// The player's one saved game, wherever the edition keeps it: a folder in the home directory
// for the window and the terminal, the browser's storage for the page. SAVE and LOAD reach it
// only through here.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "world/world.h"

// What LOAD found.
enum class SavedGameRead {
    Loaded,
    NoSavedGame,  // nothing saved
    Damaged,      // files missing, malformed, or not from one save
    Unreadable,   // the place it is kept would not give it, or could not say what it holds
    Busy,         // another game held it for its own save or load too long
};

struct LoadedGame {
    SavedGameRead outcome = SavedGameRead::NoSavedGame;
    // The game read, whole and checked: only with Loaded.
    std::unique_ptr<GameState> state;
    // What stood in the way, for the answer to name (a folder where a file should be).
    std::filesystem::path inTheWay;
};

struct SaveAnswer {
    bool saved = false;
    std::filesystem::path inTheWay;
};

struct SavedGames {
    virtual ~SavedGames() = default;
    // The game takes the place of the one saved before, whole or not at all. `answered` is
    // told once it is kept or could not be: at once on a disk, a moment later in a browser.
    virtual void save(const GameState& state, std::function<void(const SaveAnswer&)> answered) = 0;
    // The saved game read over `current`, which is never touched.
    virtual LoadedGame load(const GameState& current) = 0;
    // Whether SAVE would replace a game saved before.
    virtual bool exists() = 0;
    // SAVE's answer once the game is kept: the browser's says where it now lives.
    virtual std::string saved_answer() const { return "Your game has been saved."; }
};

// Nowhere to save: a bench or a test that never reaches SAVE or LOAD.
struct NoSavedGames : SavedGames {
    void save(const GameState&, std::function<void(const SaveAnswer&)> answered) override { answered({}); }
    LoadedGame load(const GameState&) override { return {}; }
    bool exists() override { return false; }
};
