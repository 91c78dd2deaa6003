// The two programs' command-line options: --help and --version for both; for the window
// edition how it starts: --mute, --fullscreen and --window; for the terminal edition whether
// the game in progress is kept: --keep-game and --new-game.
#pragma once

#include <optional>
#include <ostream>

// How the player asked the window edition to start, this time only; the settings the game
// remembers stay as they were.
struct WindowOptions {
    bool mute = false;
    // --fullscreen (true) or --window (false); none: as the game was left.
    std::optional<bool> fullScreen;
};

// How the player asked the terminal edition to start.
struct TextOptions {
    // --keep-game: keep the game in progress, and come back to it, even when the commands
    // come from a pipe or a file; none: only at a terminal.
    std::optional<bool> keepGame;
    // --new-game: a new game, even when one is kept in progress (it is replaced once a
    // command has been played).
    bool newGame = false;
};

// Reads the options. Returns -1 when the game should start; otherwise the exit status, after
// printing the usage (--help, to `out`), the version (--version, to `out`) or the usage after
// a complaint (anything else, to `err`). Only a program given `window` takes --mute,
// --fullscreen and --window, and fills it in; the last of --fullscreen and --window counts.
// Only a program given `text` takes --keep-game and --new-game.
int handle_options(int argc, const char* const argv[], const char* program, std::ostream& out, std::ostream& err,
                   WindowOptions* window = nullptr, TextOptions* text = nullptr);
