// The game in progress as one text, for a front end that keeps it apart from the player's
// saved game (the page's autosave) and puts it back after a reload: the world as a saved game
// holds it, the rules' success counters, a SAVE or QUIT question waiting for its answer, the
// pane with the lines kept above it, and the commands Up brings back.
#pragma once

#include <string>

std::string game_snapshot();

// Puts a game_snapshot back: true once the game is exactly as it was when the snapshot was
// taken, with nothing before it to UNDO. False, with nothing changed, for a text that is not
// a whole snapshot. The front end then shows the pane and the place's picture again.
bool restore_game_snapshot(const std::string& text);
