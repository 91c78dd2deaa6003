// Where the window edition looks for its pictures, fonts and music.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// The folders to try, in order: "assets" in the working folder; "assets" beside the
// program; the installed data folder relative to the program (so an installed game can be
// moved to another prefix); "assets" one folder above the program (a build folder inside
// the source tree); the data folder fixed when the game was built. `programFolder` is
// empty when the program's own folder is unknown.
std::vector<std::filesystem::path> asset_folder_candidates(const std::filesystem::path& programFolder);

// A file every build of the game has: a folder counts as the game's only when it holds it,
// so an "assets" folder of something else is passed over.
inline constexpr const char* assetMarkerFile = "titleScreen01.jpg";

// The first of `candidates` that is a folder holding the game's files.
std::optional<std::filesystem::path> first_asset_folder(const std::vector<std::filesystem::path>& candidates);

// What the player is told when none of them is: every place looked, in order, in one line
// or (for a message box) one to a line.
std::string missing_asset_folder_message(const std::vector<std::filesystem::path>& candidates,
                                         bool oneToALine = false);
