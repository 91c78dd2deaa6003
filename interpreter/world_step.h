// One of UNDO's steps: the world as it stood before a command.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "world/world.h"

// Everything a saved game holds, and the rules' success counters besides, so a rule that
// may succeed only once is there again when the command that spent it is taken back.
// Most commands change one or two records; a step shares every unchanged record with the
// step before it, so a hundred steps cost little more than one.
struct WorldStep {
    Player player;
    std::array<std::shared_ptr<const Location>, maxLocations> locations;
    std::array<std::shared_ptr<const Object>, maxObjects> objects;
    std::array<int, maxActions> timesSuccess{};
    // The command that changed the world from this, and its place among the commands entered,
    // so UNDO can name what it takes back. Unknown (empty) for a step kept from a game
    // before the last launch.
    std::string command;
    std::uint64_t commandNumber = 0;
};
