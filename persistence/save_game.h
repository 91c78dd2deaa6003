// The one saved game: player.sav, locations.sav and objects.sav in ~/Varnholt.
#pragma once

#include <filesystem>

// The folder "Varnholt" in the user's home directory (HOME; USERPROFILE on Windows).
std::filesystem::path save_folder();

// Writes all three files; false when they could not all be written (the old saved game,
// if any, is then left whole).
bool save_game();

// Reads and checks all three files before changing any record; false, with the world
// untouched, when a file is missing or does not read back as the game wrote it.
bool load_game();
