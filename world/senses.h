// What Varnholt smells and sounds like: each place where its text gives a smell or a sound,
// each thing that has one, and the words of the descriptions that do (the sea, the running
// water, the freshly cut wood). SMELL and LISTEN answer from here; whatever is not here gets
// the game's plain answer, that there is nothing out of the ordinary.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "world/world.h"

enum class Sense { Smell, Hearing };

// What the player smells or hears at place `where`: with no thing named (`named` empty, or
// AIR, AROUND, HERE; the name as the interpreter read it, with no article), the place itself and whatever here makes itself smelt or heard; else
// the thing named, if it is within reach (carried, or here and in sight) or a word of the
// place's description. Nothing when the place or the thing has no smell or sound of its own.
std::optional<std::string> sensed(Sense sense, const std::string& named, int where,
                                  const std::array<Object, maxObjects>& objects);
