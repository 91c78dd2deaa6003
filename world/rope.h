// The rope from the grove reads as what it is for: a skipping rope while it is carried, a
// line tied fast to the well once the player has climbed down on it.
#pragma once

#include <string>

inline const std::string plainRopeText =
    "The rope is long and strong, with a wooden handle at each end. You suspect that it once served as a "
    "skipping rope.";
inline const std::string tiedRopeText =
    "The rope is tied fast to the edge of the well, and hangs down into the darkness of the shaft.";
