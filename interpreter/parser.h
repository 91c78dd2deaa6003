// The command interpreter: one entered line and the game in, answers through the game's
// narration out.
#pragma once

#include <string>

#include "interpreter/game.h"

// What a line did besides answering.
struct TurnResult {
    Outcome outcome = Outcome::GoesOn;
};

// The keys a command line takes: the window, the page and the terminal read no more of a line.
constexpr std::size_t commandLineKeys = 36;

// Handles one entered line: capitals, digits and blanks, never empty. A RESTART and a
// confirmed QUIT are left for the session to act on.
TurnResult interpret_line(Game& g, std::string input);
