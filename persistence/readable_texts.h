// What the texts of a game read back may hold, whether LOAD reads them from the saved game or
// the window and the terminal read them from the game kept in progress: one rule for both, so
// a game LOAD takes is never one the next launch calls damaged.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "world/world.h"

// No name a player could type is longer: the command line stops at 36 characters.
inline constexpr std::size_t longestObjectName = 36;

// No control character (C0, DEL or C1): it could clear a terminal or retitle a window, and
// the pane never shows one.
bool free_of_control_characters(std::string_view text);

// Every text of the records: descriptions, exits, labels, names (each at most
// longestObjectName bytes) free of control characters.
bool texts_readable(const std::array<Location, maxLocations>& locations, const std::array<Object, maxObjects>& objects);
