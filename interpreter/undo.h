// UNDO: the world as it stood before each of the last commands that changed it, so a
// careless JUMP or KILL costs one word instead of a hundred moves.
#pragma once

#include "interpreter/game.h"

// How many commands UNDO can take back, one after another.
constexpr int maxUndoSteps = 100;

// The world as it stands, as a step that shares what it can with `previous`.
WorldStep note_world(const GameState& state, const WorldStep* previous);
// The state a step holds.
GameState state_of(const WorldStep& step);

// Around every command the interpreter hands on to the rules and the built-in commands:
// the first notes the world as it stands, the second keeps that note only if the command
// changed something (a LOOK or a refused move is not worth an UNDO), or when told to keep
// it, as for a RESTART, whose new world is built only after the command.
void undo_before_command(Game& g);
void undo_after_command(Game& g, bool keepStep = false);

// The UNDO command: one step back and the place shown again, or word that there is none.
void undo_command(Game& g);

// A new game, or the story begun with START: nothing before it can be taken back.
void undo_forget_all(UndoSteps& undo);
