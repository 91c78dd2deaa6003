// The command interpreter: one entered line in, answers in the text pane out.
#pragma once

#include <string>
#include <vector>

#include "interpreter/builtins.h"
#include "interpreter/rules.h"
#include "interpreter/words.h"

// Handles one entered line: capitals, digits and blanks, never empty. A RESTART or a
// confirmed QUIT is left for the session to act on (GameInProgress).
void parser(std::string input);

// SAVE's answer, once the saved game is kept or could not be (see GameInProgress).
void say_save_answer(bool saved);

// What a line entered now does with the saved game, for a front end that must fetch the
// saved game from elsewhere before LOAD reads it or SAVE's answer replaces it.
enum class SavedGameUse { None, Read, Write };
SavedGameUse saved_game_use(const std::string& input);

