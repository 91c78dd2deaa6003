// The built-in commands: looking, moving, taking, dropping, the inventory, the music and
// RESTART, tried once no rule has answered a line.
#pragma once

#include <string>
#include <vector>

#include "interpreter/game.h"
#include "interpreter/grammar.h"

// The built-in commands and their helpers; false, with nothing shown, when none applies.
bool built_in_commands(Game& g, const Command& c);
// Moves one way, as the movement commands do.
void go(Game& g, Direction direction);
// What the built-in commands act on: the thing, or the whole phrase where it names one thing
// here (THE MESSAGE ON THE WALL); ALL for ALL alone.
std::string thing_phrase(Game& g, const Command& c);
void moveLocation(Game& g, const std::string& direction, int exitNumber, const ExitStatus& exitStatus);
// A thing's short description without its article: "a hairpin" is the hairpin.
std::string short_object_name(const std::string& string);
// TAKE ALL and DROP ALL: what they act on, and one thing taken or dropped, saying so.
std::vector<int> things_to_take(Game& g);
std::vector<int> things_carried(Game& g);
void take_object(Game& g, int object);
void drop_object(Game& g, int object);
void find_if_examine(Game& g, int objectExamined);
