#include "native/settings.h"

#include <cstdlib>

#include "persistence/save_folder.h"

namespace fs = std::filesystem;

namespace {

// Far more than the file ever holds: anything larger is not our settings.
constexpr std::size_t sizeLimit = 64 * 1024;

std::optional<fs::path> absolute_from_environment(const char* name)
{
    const char* value = std::getenv(name);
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
    if (auto folder = absolute_from_environment(xdgVariable)) return *folder / "varnholt";
    if (auto home = save_disk::home_folder()) return *home / belowHome / "varnholt";
#endif
    return std::nullopt;
}

std::optional<fs::path> settings_folder()
{
    return user_folder("XDG_CONFIG_HOME", ".config", "APPDATA", fs::path("AppData") / "Roaming");
}

Settings read_settings(const fs::path& folder, std::ostream& err)
{
    const fs::path file = folder / settingsFileName;
    save_disk::Folder place(folder);
    if (!place.ok()) return Settings{};
    // A window killed while writing its settings leaves its new file behind; one another
    // window is writing now is passed by.
    save_disk::sweep_leftovers(folder, settingsFileName);
    std::string text;
    const save_disk::Read got = place.read(settingsFileName, sizeLimit, text);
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
