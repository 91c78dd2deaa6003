// The few things the saved game asks of the file system, each done the way its system
// allows: save_folder_posix.cpp on Linux and the other POSIX systems (the browser's file
// system among them), save_folder_windows.cpp on Windows. The files' format, the order of
// the steps and what makes a saved game whole stay in save_game.cpp.
//
// Names are plain file names inside the one folder. Nothing here ever writes through a
// link: files are only ever written new, under names nothing holds yet.
#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace save_disk {

// The user's home folder as an absolute path; none when the system has none to give.
std::optional<std::filesystem::path> home_folder();

// Makes the folder when it is missing, its name flushed to the disk as well. True when the
// folder is there, made now or before. A private folder (the game's state) is made for the
// player alone; one there before is left as it is.
bool make_folder(const std::filesystem::path& path, bool forThePlayerAlone = false);

// What a name in the folder holds, a link taken as itself and never followed.
enum class Entry {
    Absent,     // nothing by that name
    Unknown,    // the system would not say
    EmptyFile,  // an ordinary file of no bytes
    File,       // an ordinary file with something in it
    Folder,
    Other,      // a link, a pipe, a device: never a file of the game's
};

// What a path holds, links followed: the saved game's folder may itself be a link to a
// folder elsewhere. Absent only when the system says nothing is there.
Entry what_is_at(const std::filesystem::path& path);

enum class Hold { Held, Busy, Failed };

enum class Read {
    Whole,     // the file's text, all of it
    Absent,    // nothing by that name
    Unusable,  // something there, but not an ordinary file of a sensible size
    Failed,    // the system would not give it (no permission, a broken disk)
};

// The saved game's folder, opened for one SAVE or LOAD.
class Folder {
public:
    explicit Folder(const std::filesystem::path& path);
    ~Folder();
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    // False when the folder could not be opened; nothing else may then be asked of it.
    bool ok() const;

    Entry entry(const std::string& name) const;
    // Removing what is not there counts as done.
    bool remove(const std::string& name);
    // Removes a file a writer left behind, unless a live game is still writing it (on POSIX
    // it holds a lock on the file, on Windows the file is open): true when it went.
    bool remove_unheld(const std::string& name);
    // `from` takes the place of `to`, whether or not `to` is there, in one step.
    bool rename(const std::string& from, const std::string& to);
    // Every change of names made so far reaches the disk.
    bool sync();
    // Holds the folder for this game alone through the lock file `name` until the Folder
    // is closed, waiting at most `wait` for another game to let go (Busy after that). For
    // reading (forLoad) a folder the game may not write, and so cannot hold a lock file in,
    // counts as held.
    Hold lock(const std::string& name, bool forLoad, std::chrono::milliseconds wait);
    // The whole of an ordinary file of at most `limit` bytes into `text`. A link is not
    // followed unless `followLink` says so (and then only to an ordinary file): it, a folder,
    // a pipe, a device or a file too large is Unusable.
    Read read(const std::string& name, std::size_t limit, std::string& text, bool followLink = false) const;

private:
    friend class NewFile;
    struct Native;
    std::unique_ptr<Native> native_;
};

// A file made under a name nothing holds yet in the folder: a link planted there is
// refused, never followed. Closed, unfinished or not, when it goes.
class NewFile {
public:
    NewFile();
    ~NewFile();
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;

    bool create(const Folder& folder, const std::string& name);
    bool write(std::string_view text);
    // Everything written so far reaches the disk.
    bool flush();
    bool close();

private:
    struct Native;
    std::unique_ptr<Native> native_;
};

// A small file of the game's own (the settings, the game kept in progress) replaced whole or
// not at all: written under a name no other writer uses, flushed, then renamed over `name`,
// so two games writing at once never delete or half-write each other's file. The folder is
// made when missing. False, with the old file as it was, when any step fails. A name left
// taken by a game that was killed is passed over for the next free one. The tests' fault hook
// (saveFaultAt, save_game.h) reaches its steps too, numbered from 0 for each call: create,
// write, flush, rename.
bool replace_file(const std::filesystem::path& folder, const std::string& name, std::string_view text);

// Clears what replace_file writers of `name` were killed before renaming ("name.*.new"),
// leaving any that a live game is still writing.
void sweep_leftovers(const std::filesystem::path& folder, const std::string& name);

}  // namespace save_disk
