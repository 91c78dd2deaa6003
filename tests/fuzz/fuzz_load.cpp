// Fuzz target for the saved-game reader: whatever bytes lie in the three files, LOAD either
// reads a game the world can hold or none at all.
//
// One input is the three files' contents one after the other, player.sav, locations.sav
// and objects.sav, each ended by a NUL byte (the last one may lack it).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "persistence/save_game.h"
#include "world/world.h"

namespace {


void fail(const std::string& what)
{
    std::fprintf(stderr, "saved-game reader: %s\n", what.c_str());
    std::abort();
}

// What every loaded game must keep to, or the next command could walk off the map.
void check_world_is_playable(const GameState& g)
{
    if (g.player.location < 1 || g.player.location >= maxLocations) fail("the player is off the map");
    if (g.player.carry < 0 || g.player.carry >= maxObjects || g.player.maxCarry < 0 || g.player.maxCarry > 999)
        fail("the player carries a number no game holds");
    for (int i = 1; i < maxLocations; ++i) {
        for (int exit : g.location[i].exit)
            if (exit < 0 || exit >= maxLocations) fail("an exit leads off the map");
        if (g.location[i].image < 1 || g.location[i].image > 28) fail("a location has no picture");
        if (g.location[i].imageText < 1 || g.location[i].imageText > 28) fail("a location's picture text is not one");
    }
    for (int i = 1; i < maxObjects; ++i) {
        const Object& o = g.object[i];
        if (o.findIfExamine && (*o.findIfExamine < 0 || *o.findIfExamine >= maxObjects)) fail("a reveal outside the table");
        if (o.inside < 0 || o.inside >= maxObjects) fail("an object inside one outside the table");
        if (o.unlockWith < 0 || o.unlockWith >= maxObjects) fail("an object unlocked by one outside the table");
        if (o.location < -1 || (o.location >= maxLocations && o.location != 999)) fail("an object off the map");
        if (o.name[11] != starting_state().object[i].name[11]) fail("name12 changed");
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    starting_state();  // built once, before the first input
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string files[3];
    int file = 0;
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == '\0' && file < 2)
            ++file;
        else
            files[file] += static_cast<char>(data[i]);
    }
    if (const auto loaded = load_game_from(starting_state(), files[0], files[1], files[2])) check_world_is_playable(*loaded);
    return 0;
}
