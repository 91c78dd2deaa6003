// HINT: one clue at a time, for where the player stands, what they carry and what they
// have done so far. A clue points the way and never spells out the command; asked for
// twice in a row, it speaks plainer.
#pragma once

#include <string>

#include "interpreter/game.h"

// True when the line asks for a clue, and then the clue is said. `previousCommand` is the
// line entered before this one: a clue asked for again at once is the plainer one. A clue
// changes nothing in the world, so UNDO never has to take one back.
bool hint_command(Game& g, const std::string& input, const std::string& previousCommand);

