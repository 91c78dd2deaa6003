// The saved game as one file, to carry it from one device or edition to another: the
// saved game's own three files and manifest, unchanged, one after another. It reads
//
//     Varnholt saved game 1
//     player.sav 13
//     <the 13 bytes of player.sav>locations.sav 12345
//     <the bytes of locations.sav>objects.sav ...
//     <...>save.manifest ...
//     <...>
//
// each file named on a line of its own with its size in bytes, then its bytes as they are.
// Nothing else comes before, between or after.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "persistence/save_game.h"

std::string saved_game_file(const SavedGameFiles& files);

// The files such a file holds; none when it is not one (or not whole). Whether they make a
// game LOAD would take is load_game_from_files's to say.
std::optional<SavedGameFiles> read_saved_game_file(std::string_view text);

// The largest such file that is read: far more than any saved game of Varnholt.
constexpr std::size_t mostSavedGameFileSize = 4 << 20;
