#include "persistence/save_game.h"

#include <charconv>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "persistence/save_folder.h"
#include "world/world.h"

namespace fs = std::filesystem;

SaveFault (*saveFaultAt)(int step) = nullptr;

fs::path save_folder()
{
    const auto home = save_disk::home_folder();
    return home ? *home / "Varnholt" : fs::path();
}

namespace {

using save_disk::Entry;
using save_disk::Folder;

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
bool change(Change act)
{
    if (saveFaultAt) {
        switch (saveFaultAt(stepCount++)) {
        case SaveFault::Crash: throw Interrupted{};
        case SaveFault::Error: return false;
        case SaveFault::None: break;
        }
    }
    return act();
}

bool present(const Folder& dir, const std::string& name)
{
    const Entry entry = dir.entry(name);
    return entry != Entry::Absent && entry != Entry::Unknown;
}

bool sync_folder(Folder& dir) { return change([&] { return dir.sync(); }); }

// Removing what is not there counts as done.
bool remove_entry(Folder& dir, const std::string& name)
{
    return change([&] { return dir.remove(name); });
}

bool rename_entry(Folder& dir, const std::string& from, const std::string& to)
{
    return change([&] { return dir.rename(from, to); });
}

// A new file under a name nothing holds yet (a link planted there is refused, never
// followed), written in full and flushed to the disk.
bool write_new_file(Folder& dir, const std::string& name, const std::string& text)
{
    save_disk::NewFile file;
    if (!change([&] { return file.create(dir, name); })) return false;
    // Two writes, so that the tests can stop a save with a file half written.
    const std::string_view whole(text);
    const std::size_t half = text.size() / 2;
    if (!change([&] { return file.write(whole.substr(0, half)); })) return false;
    if (!change([&] { return file.write(whole.substr(half)); })) return false;
    if (!change([&] { return file.flush(); })) return false;
    return file.close();
}

// Keeps the old file under its second name, for putting back if the save fails after its
// commit; an empty file stands for "there was none".
bool keep_old_file(Folder& dir, const char* name)
{
    switch (dir.entry(name)) {
    case Entry::Absent: return write_new_file(dir, previous(name), "");
    case Entry::Unknown: return false;
    case Entry::Folder: return false;  // the new file could never take its place
    case Entry::EmptyFile:
    case Entry::File: break;
    }
    return change([&] { return dir.keep_as(name, previous(name)); });
}

// ---- finishing or undoing an interrupted save ----

enum class Tidy {
    Clean,        // a whole saved game or none, and nothing left over from a save
    RecordLeft,   // a whole saved game or none, but a record could not be removed
    Unfinished,   // a save could be neither finished nor undone: no whole saved game
};

void remove_leftovers(Folder& dir)
{
    for (const char* name : fileNames) {
        remove_entry(dir, temporary(name));
        remove_entry(dir, previous(name));
    }
}

Tidy put_back_old_files(Folder& dir)
{
    for (const char* name : fileNames) {
        const Entry kept = dir.entry(previous(name));
        if (kept == Entry::Absent || kept == Entry::Unknown) continue;  // done already
        if (kept == Entry::EmptyFile) {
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
Tidy undo(Folder& dir)
{
    if (!rename_entry(dir, commitRecord, undoRecord) || !sync_folder(dir)) return Tidy::Unfinished;
    return put_back_old_files(dir);
}

Tidy finish_renames(Folder& dir)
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
Tidy tidy_up(Folder& dir)
{
    for (const char* record : {commitRecord, undoRecord}) {
        switch (dir.entry(record)) {
        case Entry::Absent: continue;
        case Entry::Unknown: return Tidy::Unfinished;  // cannot tell whether a save was under way
        default: return record == commitRecord ? finish_renames(dir) : put_back_old_files(dir);
        }
    }
    remove_leftovers(dir);
    return Tidy::Clean;
}

// ---- the folder, one game at a time ----

// The lock a game holds on the folder while it saves or loads. A second game waits a
// little for it, then gives up rather than hang. A folder the game may only read (and so
// cannot hold a lock file) is still read, unlocked, by LOAD.
bool lock_folder(Folder& dir, bool forLoad)
{
    return dir.lock(lockName, forLoad, std::chrono::milliseconds(saveFolderWaitMilliseconds));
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
    if (!change([&] { return save_disk::make_folder(folder); })) return false;
    Folder dir(folder);
    if (!dir.ok()) return false;
    if (!lock_folder(dir, false) || tidy_up(dir) != Tidy::Clean) return false;

    const std::string contents[] = {player_file(), locations_file(), objects_file()};
    const auto abandon = [&] {
        remove_leftovers(dir);
        return false;
    };
    // The new files beside the old ones, and a second name for each old one. Until the
    // commit record exists, a failure or a crash leaves the old saved game as it was.
    for (int i = 0; i < 3; ++i)
        if (!write_new_file(dir, temporary(fileNames[i]), contents[i])) return abandon();
    for (const char* name : fileNames)
        if (!keep_old_file(dir, name)) return abandon();
    if (!sync_folder(dir)) return abandon();

    // The commit: from here on a crash finishes the save, and a failure undoes it.
    if (!write_new_file(dir, commitRecord, "player.sav locations.sav objects.sav\n")) {
        if (remove_entry(dir, commitRecord)) return abandon();
        undo(dir);
        return false;
    }
    if (!sync_folder(dir)) {
        undo(dir);
        return false;
    }
    for (const char* name : fileNames) {
        if (!rename_entry(dir, temporary(name), name)) {
            undo(dir);
            return false;
        }
    }
    if (!sync_folder(dir)) {
        undo(dir);
        return false;
    }
    // The new saved game is whole and on disk. Removing the record and the old files is
    // tidying that the next SAVE or LOAD finishes if it cannot be done now.
    if (remove_entry(dir, commitRecord)) {
        sync_folder(dir);
        remove_leftovers(dir);
    }
    return true;
}

bool load_whole_game()
{
    const fs::path folder = save_folder();
    if (folder.empty()) return false;
    Folder dir(folder);
    if (!dir.ok()) return false;
    if (!lock_folder(dir, true) || tidy_up(dir) == Tidy::Unfinished) return false;
    const auto playerText = dir.read(fileNames[0], maxFileSize);
    const auto locationsText = dir.read(fileNames[1], maxFileSize);
    const auto objectsText = dir.read(fileNames[2], maxFileSize);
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

SavedGameTexts saved_game_texts() { return {player_file(), locations_file(), objects_file()}; }
