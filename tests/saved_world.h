// The part of the world that a saved game holds, taken whole, to tell whether a LOAD
// brought back exactly the game that was saved.
#pragma once

#include <string>

#include "world/world.h"

struct SavedWorld {
    Player player;
    std::array<Location, maxLocations> location;
    std::array<Object, maxObjects> object;
};

inline SavedWorld saved_world(const GameState& g) { return SavedWorld{g.player, g.location, g.object}; }

// Empty when the two are the same game; otherwise the first record in which they differ.
inline std::string first_difference(const Player& p, const std::array<Location, maxLocations>& l,
                                    const std::array<Object, maxObjects>& o, const SavedWorld& b)
{
    if (p != b.player) return "the player";
    for (int i = 1; i < maxLocations; ++i)
        if (l[i] != b.location[i]) return "location " + std::to_string(i);
    for (int i = 1; i < maxObjects; ++i)
        if (o[i] != b.object[i]) return "object " + std::to_string(i);
    return "";
}

inline std::string first_difference(const SavedWorld& a, const SavedWorld& b)
{
    return first_difference(a.player, a.location, a.object, b);
}

// The same, against a game as it stands, without copying it.
inline std::string difference_from_world(const GameState& g, const SavedWorld& a)
{
    return first_difference(g.player, g.location, g.object, a);
}

inline bool same_game(const SavedWorld& a, const SavedWorld& b) { return first_difference(a, b).empty(); }
