#include "native/kept_game.h"

#include <chrono>
#include <utility>

#include "persistence/save_game.h"
#include "native/settings.h"

namespace fs = std::filesystem;

namespace {

// As many as the saved game allows for its own files put aside.
constexpr int mostSetAside = 9;

// The state folder and any folder above it that is missing are made for the player alone.
bool make_private_folders(const fs::path& folder)
{
    if (save_disk::what_is_at(folder) == save_disk::Entry::Folder) return true;
    if (folder.has_parent_path() && folder.parent_path() != folder) make_private_folders(folder.parent_path());
    return save_disk::make_folder(folder, true);
}

// The lock one copy of an edition holds on its kept game: "window-game.lock" beside
// "window-game.txt".
std::string lock_name(const std::string& name) { return fs::path(name).stem().string() + ".lock"; }

// The tests' fault hook: true when it makes this step fail, as a broken disk or a folder
// the game may not change would.
bool fails_here() { return saveFaultAt && saveFaultAt(0) != SaveFault::None; }

}  // namespace

std::optional<fs::path> state_folder()
{
    return user_folder("XDG_STATE_HOME", fs::path(".local") / "state", "LOCALAPPDATA", fs::path("AppData") / "Local");
}

FileKeeping::FileKeeping(fs::path folder, std::string name, std::ostream& err)
    : folder_(std::move(folder)), name_(std::move(name)), err_(err)
{
}

std::string FileKeeping::where(const std::string& name) const { return (folder_ / name).string(); }

void FileKeeping::say(const std::string& notice)
{
    err_ << "Varnholt: " << notice << "\n";
    err_.flush();
    notices_.push_back(notice);
}

std::vector<std::string> FileKeeping::notices() { return std::exchange(notices_, {}); }

bool FileKeeping::keeps() const { return keeping_; }

void FileKeeping::open()
{
    if (opened_) return;
    opened_ = true;
    make_private_folders(folder_);
    place_ = std::make_unique<save_disk::Folder>(folder_);
    // No folder: every keep fails, and says so.
    if (!place_->ok()) return;
    switch (place_->lock(lock_name(name_), false, std::chrono::milliseconds(0))) {
    case save_disk::Hold::Held:
        // Nobody else writes this game now: what a killed game left behind can go.
        save_disk::sweep_leftovers(folder_, name_);
        break;
    case save_disk::Hold::Busy:
        keeping_ = false;
        say("another copy of the game is playing the game in progress in " + where(name_) +
            "; this is a new game of its own, and it is not kept.");
        break;
    case save_disk::Hold::Failed:
        // A folder the game may not write in: the keeps fail and say so.
        break;
    }
}

std::optional<std::string> FileKeeping::kept_game()
{
    open();
    if (!keeping_ || ended_ || !place_->ok()) return std::nullopt;
    std::string text;
    // A link to a file, as a dotfile manager makes, is read through; it is never written through.
    const save_disk::Read got =
        fails_here() ? save_disk::Read::Failed : place_->read(name_, mostSnapshotSize, text, true);
    switch (got) {
    case save_disk::Read::Whole: holds_ = Holds::ThisGame; return text;
    case save_disk::Read::Absent: return std::nullopt;
    case save_disk::Read::Unusable:
    case save_disk::Read::Failed: break;
    }
    // Nothing in it was refused, so it is no damaged game: it stays for a later launch.
    keeping_ = false;
    say("cannot read the game in progress in " + where(name_) +
        "; it is left as it is, and this new game is not kept.");
    return std::nullopt;
}

void FileKeeping::keep_game(const std::string& snapshot)
{
    open();
    if (!keeping_) return;
    if (save_disk::replace_file(folder_, name_, snapshot)) {
        holds_ = Holds::ThisGame;
        if (failing_) say("the game in progress is kept again in " + where(name_) + ".");
        failing_ = false;
        return;
    }
    if (failing_) return;
    // Said once; every later command tries again.
    failing_ = true;
    const std::string start = "cannot keep the game in progress in " + where(name_) + "; the game goes on";
    switch (holds_) {
    case Holds::ThisGame:
        say(start + ", and if it is closed now it comes back as it was before the last command.");
        break;
    case Holds::Nothing: say(start + ", but if it is closed now it does not come back."); break;
    case Holds::EndedGame:
        say(start + ", but if it is closed now the game that was ended comes back in its place.");
        break;
    }
}

void FileKeeping::forget_game()
{
    open();
    ended_ = true;
    // Another copy's game, or one that could not be read, is not this game's to end.
    if (!keeping_) return;
    if (place_->ok() && !fails_here() && place_->remove(name_)) {
        place_->sync();
        holds_ = Holds::Nothing;
        return;
    }
    holds_ = Holds::EndedGame;
    say("cannot remove the game in progress in " + where(name_) +
        "; the game that was ended comes back at the next launch unless a new game is kept in its place.");
}

void FileKeeping::kept_game_refused()
{
    open();
    // Put aside rather than overwritten by the new game, and never over one put aside before.
    std::string aside;
    bool kept = false;
    for (int n = 1; n <= mostSetAside && place_->ok() && !kept; ++n) {
        aside = name_ + ".damaged";
        if (n > 1) aside.append("-").append(std::to_string(n));
        const save_disk::Entry there = place_->entry(aside);
        if (there == save_disk::Entry::Unknown) break;
        if (there == save_disk::Entry::Absent) kept = place_->rename(name_, aside);
        if (there == save_disk::Entry::Absent && !kept) break;
    }
    holds_ = Holds::Nothing;
    if (kept) {
        place_->sync();
        say("the game in progress in " + where(name_) + " is damaged; it is kept as " + where(aside) +
            ". A new game begins.");
        return;
    }
    keeping_ = false;
    say("the game in progress in " + where(name_) +
        " is damaged, and cannot be put aside; it is left as it is, and the new game that begins is not kept.");
}
