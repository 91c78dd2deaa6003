#include "persistence/save_folder.h"

#include <atomic>
#include <system_error>

#ifdef _WIN32
#include <process.h>
#define varnholt_getpid _getpid
#else
#include <unistd.h>
#define varnholt_getpid getpid
#endif

namespace save_disk {

bool replace_file(const std::filesystem::path& folder, const std::string& name, std::string_view text)
{
    static std::atomic<unsigned> written{0};
    std::error_code ignored;
    std::filesystem::create_directories(folder.parent_path(), ignored);
    if (!make_folder(folder)) return false;
    Folder place(folder);
    if (!place.ok()) return false;
    // This process's own name, and a new one for each write: another game writing the same
    // file at the same moment works on a file of its own.
    const std::string newName =
        name + "." + std::to_string(varnholt_getpid()) + "-" + std::to_string(written++) + ".new";
    NewFile file;
    if (!file.create(place, newName)) return false;
    const bool whole = file.write(text) && file.flush();
    if (!file.close() || !whole || !place.rename(newName, name)) {
        place.remove(newName);
        return false;
    }
    place.sync();
    return true;
}

}  // namespace save_disk
