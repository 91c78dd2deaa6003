/*
 * Lists the folders that may hold the game's data, picks the first that does, and words the
 * message for when none does. The first function's list is what the other two take: given the same
 * list, the message names just the places tried, in the order tried. Nothing here changes the
 * disk.
 */
#include "native/asset_folder.h"

#include <system_error>

#ifndef VARNHOLT_DATA_FROM_PROGRAMS
#error "VARNHOLT_DATA_FROM_PROGRAMS is set by the build: the data folder relative to the programs' folder"
#endif
#ifndef VARNHOLT_DATA_FOLDER
#error "VARNHOLT_DATA_FOLDER is set by the build: the installed data folder"
#endif

std::vector<std::filesystem::path> asset_folder_candidates(const std::filesystem::path& programFolder)
{
    std::vector<std::filesystem::path> candidates{"assets"};
    if (!programFolder.empty()) {
        candidates.push_back(programFolder / "assets");
        // Folds ".." by the text alone, so "/opt/bin" with "../share" becomes "/opt/share", and
        // the comparison with the fixed folder below can match.
        candidates.push_back((programFolder / VARNHOLT_DATA_FROM_PROGRAMS).lexically_normal());
        candidates.push_back((programFolder.parent_path() / "assets").lexically_normal());
    }
    const std::filesystem::path fixed(VARNHOLT_DATA_FOLDER);
    bool seen = false;
    for (const auto& c : candidates) seen = seen || c == fixed;
    if (!seen) candidates.push_back(fixed);
    return candidates;
}

std::optional<std::filesystem::path> first_asset_folder(const std::vector<std::filesystem::path>& candidates)
{
    for (const auto& folder : candidates) {
        std::error_code error;
        // With an error code a folder that may not be looked into counts as a miss instead of
        // throwing, and the search goes on.
        if (std::filesystem::is_directory(folder, error) && std::filesystem::exists(folder / assetMarkerFile, error)) {
            return folder;
        }
    }
    return std::nullopt;
}

std::string missing_asset_folder_message(const std::vector<std::filesystem::path>& candidates, bool oneToALine)
{
    std::string message = "no folder of the game's pictures, fonts and music found; looked in";
    message += oneToALine ? ":" : " ";
    // On one line, three folders read "a, b and c": i = 1 adds the comma, i = 2 is the last and
    // adds "and".
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        if (oneToALine) message += "\n";
        else if (i > 0) message += i + 1 == candidates.size() ? " and " : ", ";
        // The working folder's "assets" by its whole name: a message box has no working folder.
        std::error_code error;
        const auto whole = std::filesystem::absolute(candidates[i], error);
        message += (error ? candidates[i] : whole).string();
    }
    return message;
}
