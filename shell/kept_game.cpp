#include "shell/kept_game.h"

#include "persistence/save_folder.h"
#include "shell/settings.h"

namespace fs = std::filesystem;

std::optional<fs::path> state_folder()
{
    return user_folder("XDG_STATE_HOME", fs::path(".local") / "state", "LOCALAPPDATA", fs::path("AppData") / "Local");
}

FileKeeping::FileKeeping(fs::path folder, std::string name, std::ostream& err)
    : folder_(std::move(folder)), name_(std::move(name)), err_(err)
{
}

std::optional<std::string> FileKeeping::kept_game()
{
    save_disk::Folder place(folder_);
    if (!place.ok()) return std::nullopt;
    std::string text;
    const save_disk::Read got = place.read(name_, mostSnapshotSize, text);
    if (got == save_disk::Read::Absent) return std::nullopt;
    // Something is there that cannot be read: the session refuses it like a damaged game.
    if (got != save_disk::Read::Whole) return std::string();
    return text;
}

void FileKeeping::keep_game(const std::string& snapshot)
{
    if (writeFailed_) return;
    if (!save_disk::replace_file(folder_, name_, snapshot)) {
        // Said once: the game plays on, it only cannot be kept.
        writeFailed_ = true;
        err_ << "Varnholt: cannot keep the game in progress in " << (folder_ / name_).string()
             << "; it will not come back if the game is closed.\n";
    }
}

void FileKeeping::forget_game()
{
    save_disk::Folder place(folder_);
    if (place.ok()) place.remove(name_);
}

void FileKeeping::kept_game_refused()
{
    // Put aside rather than overwritten by the new game, so nothing is lost without a word.
    const std::string aside = name_ + ".damaged";
    save_disk::Folder place(folder_);
    const bool kept = place.ok() && place.rename(name_, aside);
    err_ << "Varnholt: the game in progress in " << (folder_ / name_).string() << " is damaged"
         << (kept ? "; it is kept as " + (folder_ / aside).string() : std::string()) << ". A new game begins.\n";
}
