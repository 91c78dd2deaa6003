// The two programs' command-line options: --help and --version for both, and for the window
// edition how it starts: --mute, --fullscreen and --window.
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

// Reads the options. Returns -1 when the game should start; otherwise the exit status, after
// printing the usage (--help, to `out`), the version (--version, to `out`) or the usage after
// a complaint (anything else, to `err`). Only a program given `window` takes --mute,
// --fullscreen and --window, and fills it in; the last of --fullscreen and --window counts.
int handle_options(int argc, const char* const argv[], const char* program, std::ostream& out, std::ostream& err,
                   WindowOptions* window = nullptr);
