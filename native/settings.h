// Where the window edition keeps its settings (session/settings.h): one small text file
// among the player's, written whole or not at all; a damaged or unreadable one is passed
// over with a line on standard error.
#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

#include "session/settings.h"

inline constexpr const char* settingsFileName = "settings.ini";

// A folder of the game's own among the player's: $<xdgVariable>/varnholt, or
// ~/<belowHome>/varnholt when that is not set or not absolute (%<windowsVariable>%\Varnholt,
// else <profile>\<belowProfile>\Varnholt, on Windows); none when there is no home folder.
std::optional<std::filesystem::path> user_folder(const char* xdgVariable, const std::filesystem::path& belowHome,
                                                 const char* windowsVariable,
                                                 const std::filesystem::path& belowProfile);

// $XDG_CONFIG_HOME/varnholt, or ~/.config/varnholt when that is not set (%APPDATA%\Varnholt
// on Windows); none when there is no home folder either.
std::optional<std::filesystem::path> settings_folder();

// The settings in `folder`; the defaults when there are none yet, or, with one line to
// `err`, when the file cannot be read or is damaged.
Settings read_settings(const std::filesystem::path& folder, std::ostream& err);
// Writes a new file beside the old one, flushes it and puts it in the old one's place, so a
// crash leaves the old settings or the new, never half of them. False when it could not.
bool write_settings(const std::filesystem::path& folder, const Settings& settings);
