// The command interpreter: one entered line and the game in, answers through the game's
// narration out.
#pragma once

#include <filesystem>
#include <string>

#include "interpreter/game.h"

// What a line did: the outcome, and for a SAVE that failed, what stood in the way.
struct TurnResult {
    Outcome outcome = Outcome::GoesOn;
    std::filesystem::path inTheWay;
};

// The keys a command line takes: the window, the page and the terminal read no more of a line.
constexpr std::size_t commandLineKeys = 36;

// Handles one entered line: capitals, digits and blanks, never empty. A RESTART, a confirmed
// QUIT and SAVE's answer are left for the session to act on.
TurnResult interpret_line(Game& g, std::string input);

// SAVE's answer, once the saved game is kept or could not be.
void say_save_answer(Narration& narration, bool saved, const std::filesystem::path& inTheWay);

// What a line entered now does with the saved game, for a front end that must fetch the
// saved game from elsewhere before LOAD reads it or SAVE's answer replaces it.
enum class SavedGameUse { None, Read, Write };
SavedGameUse saved_game_use(Game& g, const std::string& input);
