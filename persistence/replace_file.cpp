#include "persistence/save_folder.h"

#include <atomic>
#include <cerrno>
#include <system_error>

#include "persistence/save_game.h"

#ifdef _WIN32
#include <process.h>
#define varnholt_getpid _getpid
#else
#include <unistd.h>
#define varnholt_getpid getpid
#endif

namespace save_disk {

namespace {

// A name that is no writer's any more is passed over; this many are more than any folder
// holds unless something keeps filling it.
constexpr int mostNamesTried = 64;

const std::string newSuffix = ".new";

}  // namespace

bool replace_file(const std::filesystem::path& folder, const std::string& name, std::string_view text)
{
    static std::atomic<unsigned> written{0};
    int step = 0;
    // Crash leaves the new file where it is, as a game killed at that moment would.
    bool crashed = false;
    const auto fails_here = [&] {
        const SaveFault fault = saveFaultAt ? saveFaultAt(step++) : SaveFault::None;
        crashed = fault == SaveFault::Crash;
        return fault != SaveFault::None;
    };
    std::error_code ignored;
    std::filesystem::create_directories(folder.parent_path(), ignored);
    if (!make_folder(folder)) return false;
    Folder place(folder);
    if (!place.ok()) return false;
    // This process's own name, and a new one for each write: another game writing the same
    // file at the same moment works on a file of its own. In a container every game may be
    // process 1, so a name a killed game left behind is passed over for the next.
    if (fails_here()) return false;
    NewFile file;
    std::string newName;
    for (int tried = 0;; ++tried) {
        newName = name + "." + std::to_string(varnholt_getpid()) + "-" + std::to_string(written++) + newSuffix;
        if (file.create(place, newName)) break;
        // Taken, or made and at once swept away by a game starting up (POSIX says EEXIST
        // for both): the next name. Anything else is a folder that takes no new file.
        const int why = errno;
        if (tried == mostNamesTried || (why != EEXIST && place.entry(newName) == Entry::Absent)) return false;
    }
    const bool whole = !fails_here() && file.write(text) && !fails_here() && file.flush();
#ifdef _WIN32
    // Windows renames no file that is open.
    const bool closed = file.close();
    const bool renamed = closed && whole && !fails_here() && place.rename(newName, name);
#else
    // Renamed while still open, and so still held: a sweep never takes it between the two.
    const bool renamed = whole && !fails_here() && place.rename(newName, name);
    const bool closed = file.close();
#endif
    if (!renamed || !closed) {
        if (!crashed && !renamed) place.remove(newName);
        return false;
    }
    place.sync();
    return true;
}

void sweep_leftovers(const std::filesystem::path& folder, const std::string& name)
{
    Folder place(folder);
    if (!place.ok()) return;
    std::error_code error;
    const std::string start = name + ".";
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string found = it->path().filename().string();
        if (found.size() > start.size() + newSuffix.size() && found.compare(0, start.size(), start) == 0 &&
            found.compare(found.size() - newSuffix.size(), newSuffix.size(), newSuffix) == 0)
            place.remove_unheld(found);
    }
}

}  // namespace save_disk
