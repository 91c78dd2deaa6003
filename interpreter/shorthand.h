// The words every seasoned player types: IT, THEM, HIM and HER for the last thing named,
// and the other names the game gives a thing (the vicar, the Abbot).
#pragma once

#include <string>

#include "interpreter/game.h"
#include <vector>

// The line with a pronoun replaced by the last thing named, and a
// name that only scenery knows (OLD TABLE, WILD FLOWERS) replaced by its object's own.
std::string shorthand_reading(Game& g, const std::string& line);

// The line again with the thing it names called by each of that thing's other names, for a
// line that nothing understood as it stands.
std::vector<std::string> other_readings(Game& g, const std::string& line);

// Remembers the thing a line names, if the game knows it here, for a later IT; a line
// that names nothing known leaves the last thing as it was.
void note_named_thing(Game& g, const std::string& line);

// True when the phrase names a thing in reach or something the place's description names.
bool names_something_here(Game& g, const std::string& phrase);
