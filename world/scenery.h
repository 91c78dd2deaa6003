// The things the descriptions name that are never taken or changed: the grass on the
// green, the sea, the bar in the tavern. They live outside the object table, so neither
// the lists of what is here nor a saved game ever see them; EXAMINE turns to them only
// where no object answers.
#pragma once

#include <string>
#include <vector>

struct Scenery {
    std::vector<int> places;         // the places where it answers
    std::vector<std::string> names;  // as typed, without a leading THE, A or SOME
    std::string text;                // what EXAMINE says; empty when sameAs answers instead
    int sameAs = 0;                  // an object that these names also call, such as the OLD TABLE
};

extern const std::vector<Scenery> scenery;

// The scenery that a noun names where the player stands, or nullptr.
const Scenery* find_scenery(const std::string& noun, int where);
