// Tab at a terminal: the game's own words that finish the word being typed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class Session;

// The words that can finish the last word of `typed` (the line up to the cursor, its last
// word possibly empty), in capitals, sorted, each once. At the start of a line they are the
// verbs, the game's own commands and the ways to go from here; further on, the next word of
// a verb or command of several words (PICK UP, MUSIC OFF), the names of the things in sight
// or carried, and the ways to go. Nothing the player cannot see from here, and nothing
// from outside the game.
std::vector<std::string> words_to_complete(const Session& session, std::string_view typed);
