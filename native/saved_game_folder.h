// The player's saved game for the window and the terminal: the three files and manifest in
// ~/Varnholt, and the one file that carries them to another device (--export-save,
// --import-save).
#pragma once

#include <filesystem>
#include <ostream>

#include "interpreter/saved_games.h"

struct FolderSavedGames : SavedGames {
    void save(const GameState& state, std::function<void(const SaveAnswer&)> answered) override;
    LoadedGame load(const GameState& current) override;
    bool exists() override;
};

// The saved game written to `file`, checked as LOAD checks it: 0, or 1 with the reason on `err`.
int export_saved_game(const std::filesystem::path& file, std::ostream& err);
// The saved game in `file` takes the place of the one in the folder, once it passes LOAD's
// checks: 0, or 1 with the reason on `err`, and nothing in the folder touched.
int import_saved_game(const std::filesystem::path& file, std::ostream& err);
