// What arriving at a place shows: its description and the things in sight in the pane,
// then its picture and label.
#pragma once

#include <string>

#include "interpreter/game.h"

// The player's place, described and shown.
void describe_place(Game& g);
// "You can see:" and the things in sight at the place, if there are any.
void list_things(Game& g, int place);
// What a front end shows for a place, as the world stands now.
Picture picture_of(const GameState& state, int place);
// At the end of a line: the player's place's picture again, where the line changed it
// without showing the place (a thing opened or shut before the player's eyes).
void show_changed_picture(Game& g, const Picture& before);
