// The built-in commands: looking, moving, taking, dropping, the inventory, the music and
// RESTART, tried once no rule has answered a line.
#pragma once

#include <string>
#include <vector>

#include "world/world.h"

// The built-in commands and their helpers; false, with nothing shown, when none applies.
bool built_in_commands(const std::string& input, std::string verb, std::string noun);
// Moves one way, as the movement commands do.
void go(Direction direction);
// Moves the way a direction (NORTH, NE, UP) names; false, with nothing shown, for any other words.
bool go_by_direction(const std::string& direction);
void moveLocation(const std::string& direction, int exitNumber, const std::string& exitStatus);
extern std::string objectName;
void get_short_object_name(const std::string& string);
// TAKE ALL and DROP ALL: what they act on, and one thing taken or dropped, saying so.
std::vector<int> things_to_take();
std::vector<int> things_carried();
void take_object(int object);
void drop_object(int object);
void find_if_examine(int objectExamined);
