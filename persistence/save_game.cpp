#include "persistence/save_game.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "world/world.h"

namespace fs = std::filesystem;

SaveFault (*saveFaultAt)(int step) = nullptr;

namespace {

// A home directory only counts when it is an absolute path: a relative one would put the
// saved game wherever the game happened to be started.
std::optional<fs::path> home_folder()
{
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return fs::path(home);
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    for (;;) {
        passwd entry{};
        passwd* found = nullptr;
        const int error = getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found);
        if (error == ERANGE && buffer.size() < (1u << 20)) {
            buffer.resize(buffer.size() * 2);
            continue;
        }
        if (error != 0 || !found || !found->pw_dir || found->pw_dir[0] != '/') return std::nullopt;
        return fs::path(found->pw_dir);
    }
}

}  // namespace

fs::path save_folder()
{
    const auto home = home_folder();
    return home ? *home / "Varnholt" : fs::path();
}

namespace {

const char* const fileNames[] = {"player.sav", "locations.sav", "objects.sav"};
// Written after the three new files are complete and on disk: from then on the new game
// is the saved game, and an interrupted save is finished rather than undone.
const char* const commitRecord = "save.commit";
// Written when a save fails after its commit: the old files are put back.
const char* const undoRecord = "save.undo";
// Held by the one game that is saving or loading in this folder.
const char* const lockName = "save.lock";
// Far more than any saved game of Varnholt holds (about 60 KB).
constexpr std::size_t maxFileSize = 1 << 20;

std::string temporary(const char* name) { return std::string(name) + ".tmp"; }
// A second name for the old file while the new one takes its place; an empty file when
// there was no old one.
std::string previous(const char* name) { return std::string(name) + ".old"; }

// ---- changes on disk ----

struct Interrupted {};
int stepCount = 0;

// Every change on disk goes through here, so a test can stop the work before any of them.
template <class Change>
int change(Change act)
{
    if (saveFaultAt) {
        switch (saveFaultAt(stepCount++)) {
        case SaveFault::Crash: throw Interrupted{};
        case SaveFault::Error: errno = EIO; return -1;
        case SaveFault::None: break;
        }
    }
    return act();
}

class Fd {
public:
    explicit Fd(int fd = -1) : fd_(fd) {}
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    Fd& operator=(Fd&& other) noexcept
    {
        std::swap(fd_, other.fd_);
        return *this;
    }
    ~Fd()
    {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }
    bool ok() const { return fd_ >= 0; }
    int release()
    {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }

private:
    int fd_;
};

bool present(int dir, const std::string& name)
{
    struct stat info{};
    return fstatat(dir, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0;
}

bool sync_folder(int dir) { return change([&] { return fsync(dir); }) == 0; }

// Removing what is not there counts as done.
bool remove_entry(int dir, const std::string& name)
{
    return change([&] { return unlinkat(dir, name.c_str(), 0); }) == 0 || errno == ENOENT;
}

bool rename_entry(int dir, const std::string& from, const std::string& to)
{
    return change([&] { return renameat(dir, from.c_str(), dir, to.c_str()); }) == 0;
}

bool write_all(int fd, const char* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// A new file under a name nothing holds yet (a link planted there is refused, never
// followed), written in full and flushed to the disk.
bool write_new_file(int dir, const std::string& name, const std::string& text)
{
    Fd fd(change([&] { return openat(dir, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666); }));
    if (!fd.ok()) return false;
    // Two writes, so that the tests can stop a save with a file half written.
    const std::size_t half = text.size() / 2;
    if (change([&] { return write_all(fd.get(), text.data(), half) ? 0 : -1; }) != 0) return false;
    if (change([&] { return write_all(fd.get(), text.data() + half, text.size() - half) ? 0 : -1; }) != 0)
        return false;
    if (change([&] { return fsync(fd.get()); }) != 0) return false;
    return ::close(fd.release()) == 0;
}

// Keeps the old file under its second name, for putting back if the save fails after its
// commit; an empty file stands for "there was none".
bool keep_old_file(int dir, const char* name)
{
    struct stat info{};
    if (fstatat(dir, name, &info, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT && write_new_file(dir, previous(name), "");
    if (S_ISDIR(info.st_mode)) return false;  // the new file could never take its place
    return change([&] { return linkat(dir, name, dir, previous(name).c_str(), 0); }) == 0;
}

// ---- finishing or undoing an interrupted save ----

enum class Tidy {
    Clean,        // a whole saved game or none, and nothing left over from a save
    RecordLeft,   // a whole saved game or none, but a record could not be removed
    Unfinished,   // a save could be neither finished nor undone: no whole saved game
};

void remove_leftovers(int dir)
{
    for (const char* name : fileNames) {
        remove_entry(dir, temporary(name));
        remove_entry(dir, previous(name));
    }
}

Tidy put_back_old_files(int dir)
{
    for (const char* name : fileNames) {
        struct stat info{};
        if (fstatat(dir, previous(name).c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) continue;  // done already
        if (S_ISREG(info.st_mode) && info.st_size == 0) {
            if (!remove_entry(dir, name) || !remove_entry(dir, previous(name))) return Tidy::Unfinished;
        } else {
            if (!rename_entry(dir, previous(name), name)) return Tidy::Unfinished;
            // Both names for one file (never replaced): renaming leaves both in place.
            if (present(dir, previous(name)) && !remove_entry(dir, previous(name))) return Tidy::Unfinished;
        }
    }
    if (!sync_folder(dir)) return Tidy::Unfinished;
    if (!remove_entry(dir, undoRecord)) return Tidy::RecordLeft;
    sync_folder(dir);
    remove_leftovers(dir);
    return Tidy::Clean;
}

// Turns a committed save into one to be undone; the record's new name is on disk before
// any old file is put back.
Tidy undo(int dir)
{
    if (!rename_entry(dir, commitRecord, undoRecord) || !sync_folder(dir)) return Tidy::Unfinished;
    return put_back_old_files(dir);
}

Tidy finish_renames(int dir)
{
    for (const char* name : fileNames)
        if (present(dir, temporary(name)) && !rename_entry(dir, temporary(name), name)) return undo(dir);
    if (!sync_folder(dir)) return undo(dir);
    if (!remove_entry(dir, commitRecord)) return Tidy::RecordLeft;
    sync_folder(dir);
    remove_leftovers(dir);
    return Tidy::Clean;
}

// What a save that was killed, crashed or lost its power left behind is finished (it had
// committed) or undone (it had not, or had failed), before anything else reads or writes.
Tidy tidy_up(int dir)
{
    struct stat info{};
    for (const char* record : {commitRecord, undoRecord}) {
        if (fstatat(dir, record, &info, AT_SYMLINK_NOFOLLOW) == 0)
            return record == commitRecord ? finish_renames(dir) : put_back_old_files(dir);
        if (errno != ENOENT) return Tidy::Unfinished;  // cannot tell whether a save was under way
    }
    remove_leftovers(dir);
    return Tidy::Clean;
}

// ---- the folder, one game at a time ----

// The lock a game holds on the folder while it saves or loads. A second game waits a
// little for it, then gives up rather than hang. A folder the game may only read (and so
// cannot hold a lock file) is still read, unlocked, by LOAD.
std::optional<Fd> lock_folder(int dir, bool forLoad)
{
    Fd fd(openat(dir, lockName, O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (!fd.ok()) fd = Fd(openat(dir, lockName, O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    if (!fd.ok()) {
        if (forLoad && (errno == ENOENT || errno == EACCES || errno == EROFS)) return std::optional<Fd>(std::in_place);
        return std::nullopt;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(saveFolderWaitMilliseconds);
    while (flock(fd.get(), LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR) return std::nullopt;
        if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return std::optional<Fd>(std::in_place, fd.release());
}

Fd open_folder(const fs::path& folder)
{
    return Fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
}

// ---- writing ----

class Line {
public:
    Line& operator<<(const std::string& text) { out_ += text + "|"; return *this; }
    Line& operator<<(const char* text) { return *this << std::string(text); }
    Line& operator<<(int number) { return *this << std::to_string(number); }
    Line& operator<<(bool flag) { return *this << (flag ? "True" : "False"); }
    Line& operator<<(Tri value)
    {
        return *this << (value == Tri::True ? "True" : value == Tri::False ? "False" : "n/a");
    }
    std::string str() const { return out_ + "\n"; }

private:
    std::string out_;
};

std::string player_file()
{
    return (Line() << player.location << player.carry << player.maxCarry).str();
}

std::string locations_file()
{
    std::string text;
    for (int i = 1; i < maxLocations; ++i) {
        const Location& l = location[i];
        Line line;
        line << l.description << l.visited;
        for (int exit : l.exit) line << exit;
        for (const std::string& status : l.exitStatus) line << status;
        line << l.image << l.imageText << l.imageLabel;
        text += line.str();
    }
    return text;
}

std::string objects_file()
{
    std::string text;
    for (int i = 1; i < maxObjects; ++i) {
        const Object& o = object[i];
        Line line;
        line << o.location << o.visible;
        if (o.findIfExamine) line << *o.findIfExamine; else line << "n/a";
        line << o.list;
        // name12 has never been part of the file; names do not change in play.
        for (int n = 0; n < 20; ++n)
            if (n != 11) line << o.name[n];
        line << o.locked << o.closed << o.inside << o.leadsTo << o.unlockWith << o.canTake << o.descriptionShort
             << o.descriptionLong;
        text += line.str();
    }
    return text;
}

// ---- reading ----

// Pieces of the file text, which outlives them.
using Fields = std::vector<std::string_view>;

// Exactly `count` lines, each ending in a line break (CR LF accepted), each a run of
// fields each followed by "|".
std::optional<std::vector<Fields>> split_lines(const std::string& text, std::size_t count)
{
    std::vector<Fields> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        if (end == std::string::npos) return std::nullopt;  // cut off in the middle of a line
        if (lines.size() == count) return std::nullopt;
        std::size_t stop = end;
        if (stop > start && text[stop - 1] == '\r') --stop;  // written elsewhere with CR LF
        Fields fields;
        std::size_t from = start;
        for (std::size_t bar; (bar = text.find('|', from)) < stop; from = bar + 1)
            fields.push_back(std::string_view(text).substr(from, bar - from));
        if (from != stop) return std::nullopt;  // text after the last "|"
        lines.push_back(std::move(fields));
        start = end + 1;
    }
    if (lines.size() != count) return std::nullopt;
    return lines;
}

// The whole of one saved-game file, if it is an ordinary file of a sensible size: a pipe
// would never end, a device might never end, and neither is a saved game.
std::optional<std::string> read_saved_file(int dir, const char* name)
{
    struct stat info{};
    if (fstatat(dir, name, &info, 0) != 0 || !S_ISREG(info.st_mode) || info.st_size > static_cast<off_t>(maxFileSize))
        return std::nullopt;
    Fd fd(openat(dir, name, O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!fd.ok() || fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    std::string text;
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return std::nullopt;
        if (got == 0) return text;
        text.append(buffer, static_cast<std::size_t>(got));
        if (text.size() > maxFileSize) return std::nullopt;  // grew while being read
    }
}

// Reads one line's fields in order; any malformed field spoils the whole line.
class FieldReader {
public:
    explicit FieldReader(const Fields& fields) : fields_(fields) {}
    bool ok() const { return ok_ && next_ == fields_.size(); }

    std::string text() { return std::string(field()); }
    int integer(int lowest, int highest)
    {
        const std::string_view field = this->field();
        int value = 0;
        const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
        if (field.empty() || error != std::errc() || end != field.data() + field.size() || value < lowest ||
            value > highest)
            ok_ = false;
        return value;
    }
    int integer() { return integer(INT32_MIN, INT32_MAX); }
    bool flag()
    {
        const std::string_view field = this->field();
        if (field != "True" && field != "False") ok_ = false;
        return field == "True";
    }
    Tri tri()
    {
        const std::string_view field = this->field();
        if (field == "True") return Tri::True;
        if (field == "False") return Tri::False;
        if (field != "n/a") ok_ = false;
        return Tri::NotApplicable;
    }
    std::optional<int> object_number_or_na()
    {
        if (next_ < fields_.size() && fields_[next_] == "n/a") {
            ++next_;
            return std::nullopt;
        }
        return integer(0, maxObjects - 1);
    }

private:
    std::string_view field()
    {
        if (next_ < fields_.size()) return fields_[next_++];
        ok_ = false;
        return {};
    }
    const Fields& fields_;
    std::size_t next_ = 0;
    bool ok_ = true;
};

bool read_player(const std::vector<Fields>& lines, Player& into)
{
    for (const Fields& fields : lines) {
        FieldReader r(fields);
        into.location = r.integer(1, maxLocations - 1);
        into.carry = r.integer();
        into.maxCarry = r.integer();
        if (!r.ok()) return false;
    }
    return true;
}

bool read_locations(const std::vector<Fields>& lines, std::array<Location, maxLocations>& into)
{
    for (std::size_t n = 0; n < lines.size(); ++n) {
        Location& l = into[n + 1];
        FieldReader r(lines[n]);
        l.description = r.text();
        l.visited = r.flag();
        for (int& exit : l.exit) exit = r.integer(0, maxLocations - 1);
        for (std::string& status : l.exitStatus) status = r.text();
        l.image = r.integer(1, 28);
        l.imageText = r.integer();
        l.imageLabel = r.text();
        if (!r.ok()) return false;
    }
    return true;
}

bool read_objects(const std::vector<Fields>& lines, std::array<Object, maxObjects>& into)
{
    for (std::size_t n = 0; n < lines.size(); ++n) {
        Object& o = into[n + 1];
        FieldReader r(lines[n]);
        o.location = r.integer();
        o.visible = r.flag();
        o.findIfExamine = r.object_number_or_na();
        o.list = r.flag();
        for (int k = 0; k < 20; ++k)
            if (k != 11) o.name[k] = r.text();
        o.locked = r.tri();
        o.closed = r.tri();
        o.inside = r.integer(0, maxObjects - 1);
        o.leadsTo = r.text();
        o.unlockWith = r.integer();
        o.canTake = r.flag();
        o.descriptionShort = r.text();
        o.descriptionLong = r.text();
        if (!r.ok()) return false;
    }
    return true;
}

}  // namespace

bool load_game_from(const std::string& playerText, const std::string& locationsText, const std::string& objectsText)
{
    const auto playerLines = split_lines(playerText, 1);
    const auto locationLines = split_lines(locationsText, maxLocations - 1);
    const auto objectLines = split_lines(objectsText, maxObjects - 1);
    if (!playerLines || !locationLines || !objectLines) return false;

    // Read into copies; the world changes only once everything has read back cleanly.
    Player newPlayer = player;
    auto newLocations = location;
    auto newObjects = object;
    if (!read_player(*playerLines, newPlayer) || !read_locations(*locationLines, newLocations) ||
        !read_objects(*objectLines, newObjects))
        return false;
    player = newPlayer;
    location = newLocations;
    object = newObjects;
    return true;
}

namespace {

bool save_as_one_unit()
{
    const fs::path folder = save_folder();
    if (folder.empty()) return false;
    if (change([&] { return ::mkdir(folder.c_str(), 0777); }) == 0) {
        // The new folder's own name reaches the disk too.
        const Fd home = open_folder(folder.parent_path());
        if (home.ok()) fsync(home.get());
    } else if (errno != EEXIST) {
        return false;
    }
    const Fd dir = open_folder(folder);
    if (!dir.ok()) return false;
    const auto lock = lock_folder(dir.get(), false);
    if (!lock || tidy_up(dir.get()) != Tidy::Clean) return false;

    const std::string contents[] = {player_file(), locations_file(), objects_file()};
    const auto abandon = [&] {
        remove_leftovers(dir.get());
        return false;
    };
    // The new files beside the old ones, and a second name for each old one. Until the
    // commit record exists, a failure or a crash leaves the old saved game as it was.
    for (int i = 0; i < 3; ++i)
        if (!write_new_file(dir.get(), temporary(fileNames[i]), contents[i])) return abandon();
    for (const char* name : fileNames)
        if (!keep_old_file(dir.get(), name)) return abandon();
    if (!sync_folder(dir.get())) return abandon();

    // The commit: from here on a crash finishes the save, and a failure undoes it.
    if (!write_new_file(dir.get(), commitRecord, "player.sav locations.sav objects.sav\n")) {
        if (remove_entry(dir.get(), commitRecord)) return abandon();
        undo(dir.get());
        return false;
    }
    if (!sync_folder(dir.get())) {
        undo(dir.get());
        return false;
    }
    for (const char* name : fileNames) {
        if (!rename_entry(dir.get(), temporary(name), name)) {
            undo(dir.get());
            return false;
        }
    }
    if (!sync_folder(dir.get())) {
        undo(dir.get());
        return false;
    }
    // The new saved game is whole and on disk. Removing the record and the old files is
    // tidying that the next SAVE or LOAD finishes if it cannot be done now.
    if (remove_entry(dir.get(), commitRecord)) {
        sync_folder(dir.get());
        remove_leftovers(dir.get());
    }
    return true;
}

bool load_whole_game()
{
    const fs::path folder = save_folder();
    if (folder.empty()) return false;
    const Fd dir = open_folder(folder);
    if (!dir.ok()) return false;
    const auto lock = lock_folder(dir.get(), true);
    if (!lock || tidy_up(dir.get()) == Tidy::Unfinished) return false;
    const auto playerText = read_saved_file(dir.get(), fileNames[0]);
    const auto locationsText = read_saved_file(dir.get(), fileNames[1]);
    const auto objectsText = read_saved_file(dir.get(), fileNames[2]);
    return playerText && locationsText && objectsText && load_game_from(*playerText, *locationsText, *objectsText);
}

}  // namespace

bool save_game()
{
    stepCount = 0;
    try {
        return save_as_one_unit();
    } catch (const Interrupted&) {
        return false;
    }
}

bool load_game()
{
    stepCount = 0;
    try {
        return load_whole_game();
    } catch (const Interrupted&) {
        return false;
    }
}
