// The part of the world that a saved game holds, taken whole, to tell whether a LOAD
// brought back exactly the game that was saved.
#pragma once

#include <string>
#include <tuple>

#include "world/world.h"

struct SavedWorld {
    Player player;
    std::array<Location, maxLocations> location;
    std::array<Object, maxObjects> object;
};

inline SavedWorld saved_world() { return SavedWorld{player, location, object}; }

inline auto fields_of(const Player& p) { return std::tie(p.location, p.carry, p.maxCarry); }

inline auto fields_of(const Location& l)
{
    return std::tie(l.description, l.visited, l.exit, l.exitStatus, l.image, l.imageText, l.imageLabel);
}

inline auto fields_of(const Object& o)
{
    return std::tie(o.location, o.visible, o.findIfExamine, o.list, o.name, o.locked, o.closed, o.inside,
                    o.leadsTo, o.unlockWith, o.canTake, o.descriptionShort, o.descriptionLong);
}

// Empty when the two are the same game; otherwise the first record in which they differ.
inline std::string first_difference(const SavedWorld& a, const SavedWorld& b)
{
    if (fields_of(a.player) != fields_of(b.player)) return "the player";
    for (int i = 1; i < maxLocations; ++i)
        if (fields_of(a.location[i]) != fields_of(b.location[i])) return "location " + std::to_string(i);
    for (int i = 1; i < maxObjects; ++i)
        if (fields_of(a.object[i]) != fields_of(b.object[i])) return "object " + std::to_string(i);
    return "";
}

// The same, against the world as it stands, without copying it.
inline std::string difference_from_world(const SavedWorld& a)
{
    if (fields_of(a.player) != fields_of(player)) return "the player";
    for (int i = 1; i < maxLocations; ++i)
        if (fields_of(a.location[i]) != fields_of(location[i])) return "location " + std::to_string(i);
    for (int i = 1; i < maxObjects; ++i)
        if (fields_of(a.object[i]) != fields_of(object[i])) return "object " + std::to_string(i);
    return "";
}

inline bool same_game(const SavedWorld& a, const SavedWorld& b) { return first_difference(a, b).empty(); }
