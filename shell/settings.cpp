/*
 * Turns the settings into lines of "name = value" and back, and finds the user's folder for them.
 * Reading goes through a size-limited read to parse_settings, which gives a whole Settings or
 * nothing, so a damaged file never leaves half its values in force; read_settings then falls back
 * to the defaults. Writing renders the full text and replaces the file with it. The same folder
 * lookup also serves the game kept in progress.
 */
#include "shell/settings.h"

#include <charconv>
#include <cstdlib>
#include <sstream>

#include "persistence/save_folder.h"

namespace fs = std::filesystem;

namespace {

// Far more than the file ever holds: anything larger is not our settings.
constexpr std::size_t sizeLimit = 64 * 1024;

std::string trimmed(const std::string& text)
{
    // Carriage returns count as blanks because getline takes off only the line feed: with Windows
    // line ends, " on\r" still becomes "on".
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

std::optional<bool> yes_or_no(const std::string& value, const char* yes, const char* no)
{
    if (value == yes) return true;
    if (value == no) return false;
    return std::nullopt;
}

std::optional<int> dimension(const std::string& text)
{
    int value = 0;
    // from_chars skips no leading blank and takes no plus sign, and stopping early means something
    // followed the digits: "800" gives 800, while "800px", an empty text and a number too large
    // for an int give none.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Nothing smaller than a thumbnail, nothing larger than any screen.
    if (error != std::errc() || end != text.data() + text.size() || value < 16 || value > 32768) return std::nullopt;
    return value;
}

std::optional<fs::path> absolute_from_environment(const char* name)
{
    const char* value = std::getenv(name);
    // A variable set to nothing counts as unset, so user_folder goes on to the home folder.
    if (!value || !*value) return std::nullopt;
    fs::path path(value);
    // A relative one would put the game's files wherever the game happened to be started.
    if (!path.is_absolute()) return std::nullopt;
    return path;
}

}  // namespace

std::optional<fs::path> user_folder(const char* xdgVariable, const fs::path& belowHome, const char* windowsVariable,
                                    const fs::path& belowProfile)
{
#ifdef _WIN32
    (void)xdgVariable;
    (void)belowHome;
    if (auto folder = absolute_from_environment(windowsVariable)) return *folder / "Varnholt";
    if (auto home = save_disk::home_folder()) return *home / belowProfile / "Varnholt";
#else
    (void)windowsVariable;
    (void)belowProfile;
    // With the variable set to /data/conf the result is /data/conf/varnholt; belowHome plays a
    // part only in the fallback.
    if (auto folder = absolute_from_environment(xdgVariable)) return *folder / "varnholt";
    if (auto home = save_disk::home_folder()) return *home / belowHome / "varnholt";
#endif
    return std::nullopt;
}

std::optional<fs::path> settings_folder()
{
    return user_folder("XDG_CONFIG_HOME", ".config", "APPDATA", fs::path("AppData") / "Roaming");
}

std::string settings_text(const Settings& settings)
{
    std::ostringstream text;
    text << "# Varnholt's settings, as the game was left. The game writes this file itself.\n"
         << "music = " << (settings.music ? "on" : "off") << '\n'
         << "screen = " << (settings.fullScreen ? "fullscreen" : "window") << '\n';
    // Without both sizes the line is left out, and parse_settings then keeps the default size.
    if (settings.windowWidth > 0 && settings.windowHeight > 0) {
        text << "window = " << settings.windowWidth << 'x' << settings.windowHeight << '\n';
    }
    text << "maximised = " << (settings.maximised ? "yes" : "no") << '\n';
    return text.str();
}

std::optional<Settings> parse_settings(const std::string& text)
{
    Settings settings;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        line = trimmed(line);
        if (line.empty() || line[0] == '#') continue;
        // A line with no equals sign refuses the whole text, but a well-formed line whose name
        // matches none below is passed over. A name given twice keeps its later value.
        const auto equals = line.find('=');
        if (equals == std::string::npos) return std::nullopt;
        const std::string name = trimmed(line.substr(0, equals));
        const std::string value = trimmed(line.substr(equals + 1));
        if (name.empty()) return std::nullopt;
        if (name == "music") {
            const auto on = yes_or_no(value, "on", "off");
            if (!on) return std::nullopt;
            settings.music = *on;
        } else if (name == "screen") {
            const auto full = yes_or_no(value, "fullscreen", "window");
            if (!full) return std::nullopt;
            settings.fullScreen = *full;
        } else if (name == "window") {
            // "1024x768" splits at index 4 into 1024 and 768. Only the outer blanks were trimmed,
            // so "1024 x 768" is refused.
            const auto by = value.find('x');
            if (by == std::string::npos) return std::nullopt;
            const auto width = dimension(value.substr(0, by));
            const auto height = dimension(value.substr(by + 1));
            if (!width || !height) return std::nullopt;
            settings.windowWidth = *width;
            settings.windowHeight = *height;
        } else if (name == "maximised") {
            const auto maximised = yes_or_no(value, "yes", "no");
            if (!maximised) return std::nullopt;
            settings.maximised = *maximised;
        }
    }
    return settings;
}

Settings read_settings(const fs::path& folder, std::ostream& err)
{
    const fs::path file = folder / settingsFileName;
    save_disk::Folder place(folder);
    if (!place.ok()) return Settings{};
    std::string text;
    const save_disk::Read got = place.read(settingsFileName, sizeLimit, text);
    // No file yet is an ordinary start, so the defaults come back without a message; a file that
    // is there but cannot be read whole is reported.
    if (got == save_disk::Read::Absent) return Settings{};
    if (got != save_disk::Read::Whole) {
        err << "Varnholt: cannot read the settings in " << file.string() << "; starting with the usual ones.\n";
        return Settings{};
    }
    const auto settings = parse_settings(text);
    if (!settings) {
        err << "Varnholt: the settings in " << file.string() << " are damaged; starting with the usual ones.\n";
        return Settings{};
    }
    return *settings;
}

bool write_settings(const fs::path& folder, const Settings& settings)
{
    return save_disk::replace_file(folder, settingsFileName, settings_text(settings));
}
