#include "persistence/save_game.h"

#include <array>
#include <charconv>
#include <csignal>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "persistence/readable_texts.h"
#include "persistence/save_folder.h"
#include "world/names.h"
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
using save_disk::Hold;
using save_disk::Read;

// How one SAVE replaces the saved game, and what the next SAVE or LOAD finds if it stops
// at any point (a kill, a crash, a failing disk). The commit record is the commit point.
//
//   state on disk                          found by the next SAVE or LOAD   it then
//   1 X.sav old, X.sav.tmp being written   no record                        removes the .tmp files
//   2 X.sav.tmp whole and flushed          no record                        removes the .tmp files
//   3 save.commit being written            record not whole                 removes the .tmp files, then it
//   4 save.commit whole and on disk        record with the new files'       checks each new file, in its .tmp
//     (the commit point)                   hashes                           or already renamed, against the
//   5 X.sav.tmp renamed over X.sav, one                                     record, loads those, renames what
//     by one                                                                is left and makes the record the
//   6 save.commit renamed to save.manifest no record                        manifest; then LOAD checks the
//                                                                           three files against the manifest
//
// Nothing undoes a save from state 4 on. A SAVE that fails before it takes its record away
// again; a whole record it cannot take away stands, the next SAVE or LOAD finishes that
// save, and so it is answered as saved. When the folder cannot say what it holds, the SAVE
// or LOAD stops and leaves it all as it is for next time.
//
// Recovery replaces a file only with one the record's hash vouches for, and removes only
// what a save stopped before its commit point had written. Anything it cannot vouch for (a
// record whose files disagree with it, an older game's record without hashes, what older
// games kept for putting back) is set aside under a name of its own, nothing in it lost,
// and the saved game is then loaded, or refused, as it stands.
const char* const fileNames[] = {"player.sav", "locations.sav", "objects.sav"};
const char* const commitRecord = "save.commit";
// The last save's record, kept as the saved game's manifest: a file copied in from another
// game does not pass for part of this one. Games saved before it was kept have none.
const char* const manifestName = "save.manifest";
// Left by older games when a save failed after its commit, beside their X.sav.old files.
const char* const undoRecord = "save.undo";
// Held by the one game that is saving or loading in this folder.
const char* const lockName = "save.lock";
// Far more than any saved game of Varnholt holds (about 60 KB).
constexpr std::size_t maxFileSize = 1 << 20;

std::string temporary(const char* name) { return std::string(name) + ".tmp"; }
// Older games kept the old file under this second name while the new one took its place.
std::string previous(const char* name) { return std::string(name) + ".old"; }

using Texts = std::array<std::string, 3>;
using Hashes = std::array<std::string, 3>;

struct Interrupted {};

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

// A way's state on file: "Open" for an open way, otherwise the words said when it is barred.
std::string exit_status_text(const ExitStatus& status) { return status.is_open() ? "Open" : status.message(); }

// Any text but "Open" is read as a barred way, so an odd text still says itself in play.
ExitStatus exit_status_from_text(std::string text)
{
    return text == "Open" ? ExitStatus::open() : ExitStatus::barred(std::move(text));
}

}  // namespace

std::string player_line(const Player& p) { return (Line() << p.location << p.carry << p.maxCarry).str(); }

std::string location_line(const Location& l)
{
    Line line;
    line << l.description << l.visited;
    for (int exit : l.exit) line << exit;
    for (const ExitStatus& status : l.exitStatus) line << exit_status_text(status);
    line << l.image << l.imageText << l.imageLabel;
    return line.str();
}

std::string object_line(const Object& o)
{
    Line line;
    line << o.location << o.visible;
    if (o.findIfExamine) line << *o.findIfExamine; else line << "n/a";
    line << o.list;
    // name12 has never been part of the file; names do not change in play.
    for (int n = 0; n < 20; ++n)
        if (n != 11) line << o.name[n];
    line << o.locked << o.closed << o.inside << o.leadsTo << o.unlockWith << o.canTake << o.descriptionShort
         << o.descriptionLong;
    return line.str();
}

namespace {

std::string player_file(const GameState& s) { return player_line(s.player); }

std::string locations_file(const GameState& s)
{
    std::string text;
    for (int i = 1; i < maxLocations; ++i) text += location_line(s.location[i]);
    return text;
}

std::string objects_file(const GameState& s)
{
    std::string text;
    for (int i = 1; i < maxObjects; ++i) text += object_line(s.object[i]);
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
    void spoil() { ok_ = false; }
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
        into.carry = r.integer(0, maxObjects - 1);
        into.maxCarry = r.integer(0, Player{}.maxCarry);  // no rule ever raises it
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
        for (ExitStatus& status : l.exitStatus) status = exit_status_from_text(r.text());
        l.image = r.integer(1, 28);
        l.imageText = r.integer(1, 28);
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
        // Carried, out of play (0 or 999, as the catalogue has them) or at a place on the map.
        o.location = r.integer(place::carried, place::nowhere);
        if (o.location >= maxLocations && o.location != place::nowhere) r.spoil();
        o.visible = r.flag();
        o.findIfExamine = r.object_number_or_na();
        o.list = r.flag();
        for (int k = 0; k < 20; ++k)
            if (k != 11) o.name[k] = r.text();
        o.locked = r.tri();
        o.closed = r.tri();
        o.inside = r.integer(0, maxObjects - 1);
        o.leadsTo = r.text();
        o.unlockWith = r.integer(0, maxObjects - 1);
        o.canTake = r.flag();
        o.descriptionShort = r.text();
        o.descriptionLong = r.text();
        if (!r.ok()) return false;
    }
    return true;
}

}  // namespace

std::unique_ptr<GameState> load_game_from(const GameState& base, const std::string& playerText,
                                          const std::string& locationsText, const std::string& objectsText)
{
    const auto playerLines = split_lines(playerText, 1);
    const auto locationLines = split_lines(locationsText, maxLocations - 1);
    const auto objectLines = split_lines(objectsText, maxObjects - 1);
    if (!playerLines || !locationLines || !objectLines) return nullptr;

    // A new game read over the one it was loaded from: what the files do not hold (the rules'
    // counters, the one name never saved) stays as it was.
    auto game = std::make_unique<GameState>(base);
    if (!read_player(*playerLines, game->player) || !read_locations(*locationLines, game->location) ||
        !read_objects(*objectLines, game->object) || !texts_readable(game->location, game->object))
        return nullptr;
    return game;
}

namespace {

// One SAVE or LOAD: its steps on disk, counted for the tests' faults, and what stood in its way.
struct Disk {
// ---- questions and changes on disk ----

int stepCount = 0;
// What stood in the way of this SAVE or LOAD, for its answer to name.
fs::path inTheWay;
// What LOAD read, on the game it was asked from.
const GameState* base = nullptr;
std::unique_ptr<GameState> loaded;
// The files LOAD read, and their manifest (none for a game saved before manifests were kept).
Texts readTexts;
std::string manifest;

// Every question and change on disk goes through here, so a test can stop the work or
// make the one step fail.
bool fails_here()
{
    if (!saveFaultAt) return false;
    switch (saveFaultAt(stepCount++)) {
    case SaveFault::Crash: throw Interrupted{};
    case SaveFault::Error: return true;
    case SaveFault::None: break;
    }
    return false;
}

template <class Change>
bool change(Change act)
{
    return !fails_here() && act();
}

Entry entry(const Folder& dir, const std::string& name)
{
    return fails_here() ? Entry::Unknown : dir.entry(name);
}

Read read(const Folder& dir, const std::string& name, std::string& text)
{
    return fails_here() ? Read::Failed : dir.read(name, maxFileSize, text);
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

// After a step on `name` failed: a folder, a link or the like there is what the player
// has to be told about, since no SAVE can get past it.
void note_if_in_the_way(const Folder& dir, const std::string& name)
{
    const Entry found = entry(dir, name);
    if (inTheWay.empty() && (found == Entry::Folder || found == Entry::Other)) inTheWay = save_folder() / name;
}

// How far a new file got.
enum class Written { Partly, Unflushed, Flushed };

// A new file under a name nothing holds yet (a link planted there is refused, never
// followed), written in full and flushed to the disk.
Written write_new_file(Folder& dir, const std::string& name, const std::string& text)
{
    save_disk::NewFile file;
    if (!change([&] { return file.create(dir, name); })) return Written::Partly;
    // Two writes, so that the tests can stop a save with a file half written.
    const std::string_view whole(text);
    const std::size_t half = text.size() / 2;
    if (!change([&] { return file.write(whole.substr(0, half)); })) return Written::Partly;
    if (!change([&] { return file.write(whole.substr(half)); })) return Written::Partly;
    if (!change([&] { return file.flush(); })) return Written::Unflushed;
    return file.close() ? Written::Flushed : Written::Unflushed;
}

// ---- the commit record and the manifest ----

// One line a file: its name and the hash of its new text.
std::string commit_text(const Texts& texts)
{
    std::string text;
    for (int i = 0; i < 3; ++i) text += std::string(fileNames[i]) + " " + text_fingerprint(texts[i]) + "\n";
    return text;
}

// The hashes a record or a manifest holds; none when it is not whole (a save stopped while
// writing it, before its commit point) or is an older game's record, which has no hashes.
std::optional<Hashes> read_hashes(const std::string& text)
{
    Hashes hashes;
    std::size_t at = 0;
    for (int i = 0; i < 3; ++i) {
        const std::string start = std::string(fileNames[i]) + " ";
        if (text.compare(at, start.size(), start) != 0 || text.size() < at + start.size() + 17 ||
            text[at + start.size() + 16] != '\n')
            return std::nullopt;
        hashes[i] = text.substr(at + start.size(), 16);
        at += start.size() + 17;
    }
    if (at != text.size()) return std::nullopt;
    return hashes;
}

// An older game's record, written once the three new files were whole. It names them
// without hashes, so nothing proves that the files beside it are the ones it was written for.
bool is_older_record(const std::string& text) { return text == "player.sav locations.sav objects.sav\n"; }

bool manifest_matches(const std::string& manifest, const Texts& texts)
{
    const auto hashes = read_hashes(manifest);
    if (!hashes) return false;
    for (int i = 0; i < 3; ++i)
        if (text_fingerprint(texts[i]) != (*hashes)[i]) return false;
    return true;
}

// ---- finishing what a save left behind ----

enum class Tidy {
    Clean,       // a whole saved game or none, and nothing left over from a save
    Leftovers,   // a whole saved game or none, but files of a save could not be put away
    Unfinished,  // the folder would not say what it holds, or could not be put in order
};

struct Recovery {
    Tidy state;
    // The committed save's three texts, checked against its record, when one was found:
    // the saved game, whether or not its files could be put in their places.
    std::optional<Texts> game;
};

// Moves what recovery cannot vouch for out of the game's way, under its own name with
// ".set-aside" added (and a number, should that be taken too), so that nothing is lost.
bool set_aside(Folder& dir, const std::string& name)
{
    switch (entry(dir, name)) {
    case Entry::Absent: return true;
    case Entry::Unknown: return false;
    default: break;
    }
    for (int n = 1; n <= 9; ++n) {
        std::string aside = name + ".set-aside";
        if (n > 1) aside.append("-").append(std::to_string(n));
        switch (entry(dir, aside)) {
        case Entry::Absent: return rename_entry(dir, name, aside);
        case Entry::Unknown: return false;
        default: continue;
        }
    }
    // Every name for it is taken by what was set aside before: the player has to clear them.
    if (inTheWay.empty()) inTheWay = save_folder() / name;
    return false;
}

// The .tmp files of a save stopped before its commit point go; what older games kept for
// putting back is set aside.
Tidy clear_leftovers(Folder& dir)
{
    bool cleared = true;
    for (const char* name : fileNames) {
        if (!remove_entry(dir, temporary(name))) {
            note_if_in_the_way(dir, temporary(name));
            cleared = false;
        }
        cleared = set_aside(dir, previous(name)) && cleared;
    }
    return cleared ? Tidy::Clean : Tidy::Leftovers;
}

// A record recovery cannot vouch for: its new files, then the record itself, are set aside,
// and the saved game stays as it stands.
Tidy set_aside_save(Folder& dir)
{
    bool setAside = true;
    for (const char* name : fileNames) setAside = set_aside(dir, temporary(name)) && setAside;
    if (!setAside || !sync_folder(dir) || !set_aside(dir, commitRecord)) return Tidy::Leftovers;
    sync_folder(dir);
    return clear_leftovers(dir);
}

// A committed save: each new file, in its .tmp or already in its place, is checked against
// the record, then what is left is renamed and the record becomes the manifest.
Recovery finish_save(Folder& dir, const Hashes& hashes)
{
    Texts texts;
    bool renamed[3];
    for (int i = 0; i < 3; ++i) {
        const Entry newFile = entry(dir, temporary(fileNames[i]));
        if (newFile == Entry::Unknown) return {Tidy::Unfinished, {}};
        renamed[i] = newFile == Entry::Absent;
        switch (read(dir, renamed[i] ? fileNames[i] : temporary(fileNames[i]), texts[i])) {
        case Read::Whole: break;
        case Read::Failed: return {Tidy::Unfinished, {}};
        case Read::Absent:
        case Read::Unusable: return {set_aside_save(dir), {}};
        }
        if (text_fingerprint(texts[i]) != hashes[i]) return {set_aside_save(dir), {}};
    }
    // From here the three texts are the saved game, whatever the rest of the tidying meets.
    for (int i = 0; i < 3; ++i)
        if (!renamed[i] && !rename_entry(dir, temporary(fileNames[i]), fileNames[i])) {
            note_if_in_the_way(dir, fileNames[i]);
            return {Tidy::Unfinished, texts};
        }
    if (!sync_folder(dir)) return {Tidy::Unfinished, texts};
    if (!rename_entry(dir, commitRecord, manifestName)) {
        note_if_in_the_way(dir, manifestName);
        return {Tidy::Unfinished, texts};
    }
    sync_folder(dir);
    return {clear_leftovers(dir), texts};
}

// A save stopped before its commit point: its new files go, then its record.
Tidy forget_save(Folder& dir)
{
    const Tidy left = clear_leftovers(dir);
    if (left != Tidy::Clean) return Tidy::Leftovers;
    if (!remove_entry(dir, commitRecord)) {
        note_if_in_the_way(dir, commitRecord);
        return Tidy::Leftovers;
    }
    sync_folder(dir);
    return Tidy::Clean;
}

// What a save that was killed, crashed, lost its power or failed left behind is finished
// (it had committed) or forgotten (it had not), before anything else reads or writes.
Recovery tidy_up(Folder& dir)
{
    switch (entry(dir, commitRecord)) {
    case Entry::Unknown: return {Tidy::Unfinished, {}};  // cannot tell whether a save was under way
    case Entry::Absent: break;
    default: {
        std::string text;
        switch (read(dir, commitRecord, text)) {
        case Read::Failed: return {Tidy::Unfinished, {}};
        case Read::Absent: break;
        case Read::Whole:
            if (const auto hashes = read_hashes(text)) return finish_save(dir, *hashes);
            if (is_older_record(text)) return {set_aside_save(dir), {}};
            [[fallthrough]];
        case Read::Unusable: return {forget_save(dir), {}};  // no whole record: never committed
        }
    }
    }
    const Tidy left = clear_leftovers(dir);
    switch (entry(dir, undoRecord)) {
    case Entry::Unknown: return {Tidy::Unfinished, {}};
    case Entry::Absent: return {left, {}};
    default: return {left == Tidy::Clean && set_aside(dir, undoRecord) ? Tidy::Clean : Tidy::Leftovers, {}};
    }
}

// The saved game as it stands against its manifest: a game saved before manifests were kept
// has none and passes as it always did.
LoadOutcome check_manifest(Folder& dir, const Texts& texts, std::string& manifest)
{
    std::string text;
    switch (read(dir, manifestName, text)) {
    case Read::Absent: return LoadOutcome::Loaded;
    case Read::Failed: return LoadOutcome::Unreadable;
    case Read::Unusable: note_if_in_the_way(dir, manifestName); return LoadOutcome::Damaged;
    case Read::Whole: break;
    }
    manifest = text;
    return manifest_matches(text, texts) ? LoadOutcome::Loaded : LoadOutcome::Damaged;
}

// ---- the folder, one game at a time ----

// The lock a game holds on the folder while it saves or loads. A second game waits a
// little for it, then gives up rather than hang. A folder the game may only read (and so
// cannot hold a lock file) is still read, unlocked, by LOAD.
Hold lock_folder(Folder& dir, bool forLoad)
{
    return dir.lock(lockName, forLoad, std::chrono::milliseconds(saveFolderWaitMilliseconds));
}


// The saved game's folder opened, or the reason it could not be: a file where the folder
// should be is named to the player.
bool open_folder(const fs::path& folder, std::optional<Folder>& dir)
{
    dir.emplace(folder);
    if (dir->ok()) return true;
    if (const Entry there = save_disk::what_is_at(folder); there != Entry::Folder && there != Entry::Absent &&
                                                           there != Entry::Unknown)
        inTheWay = folder;
    return false;
}

bool save_as_one_unit(const Texts& texts)
{
    const fs::path folder = save_folder();
    if (folder.empty()) return false;
    if (!change([&] { return save_disk::make_folder(folder); })) return false;
    std::optional<Folder> opened;
    if (!open_folder(folder, opened)) return false;
    Folder& dir = *opened;
    if (lock_folder(dir, false) != Hold::Held) {
        note_if_in_the_way(dir, lockName);
        return false;
    }
    if (tidy_up(dir).state != Tidy::Clean) return false;

    const auto abandon = [&] {
        clear_leftovers(dir);
        return false;
    };
    // The new files beside the old ones. Until the commit record is on disk, a failure or
    // a crash leaves the old saved game as it was.
    for (int i = 0; i < 3; ++i)
        if (write_new_file(dir, temporary(fileNames[i]), texts[i]) != Written::Flushed) return abandon();
    if (!sync_folder(dir)) return abandon();
    // A folder where a file should be could never be replaced: better no save than one
    // that stays half done.
    for (const char* name : {fileNames[0], fileNames[1], fileNames[2], manifestName}) {
        const Entry now = entry(dir, name);
        if (now == Entry::Folder) inTheWay = folder / name;
        if (now == Entry::Unknown || now == Entry::Folder) return abandon();
    }

    // The commit point: the record whole and on disk.
    const Written record = write_new_file(dir, commitRecord, commit_text(texts));
    if (record != Written::Flushed || !sync_folder(dir)) {
        if (remove_entry(dir, commitRecord)) return abandon();
        // A whole record that cannot be taken back stands: the next SAVE or LOAD finishes
        // this save, so it has been saved. A torn one is no record, and the old game stays.
        return record != Written::Partly;
    }
    // From here on the new game is the saved game. Renaming and keeping the record as the
    // manifest are finished by the next SAVE or LOAD if they cannot be done now.
    for (const char* name : fileNames)
        if (!rename_entry(dir, temporary(name), name)) return true;
    if (sync_folder(dir) && rename_entry(dir, commitRecord, manifestName)) sync_folder(dir);
    return true;
}

LoadOutcome load_whole_game()
{
    const fs::path folder = save_folder();
    if (folder.empty()) return LoadOutcome::NoSavedGame;
    // A folder the game may not look into (a home folder nobody may enter, a failing disk)
    // is no proof that there is no saved game.
    switch (fails_here() ? Entry::Unknown : save_disk::what_is_at(folder)) {
    case Entry::Folder: break;
    case Entry::Unknown: return LoadOutcome::Unreadable;
    default: return LoadOutcome::NoSavedGame;
    }
    std::optional<Folder> opened;
    if (!open_folder(folder, opened)) return LoadOutcome::Unreadable;
    Folder& dir = *opened;
    switch (lock_folder(dir, true)) {
    case Hold::Held: break;
    case Hold::Busy: return LoadOutcome::Busy;
    case Hold::Failed: note_if_in_the_way(dir, lockName); return LoadOutcome::Unreadable;
    }
    const Recovery recovery = tidy_up(dir);
    Texts& texts = readTexts;
    if (recovery.game) {
        texts = *recovery.game;
        manifest = commit_text(texts);
    } else if (recovery.state == Tidy::Unfinished) {
        return LoadOutcome::Unreadable;
    } else {
        int absent = 0;
        bool unusable = false;
        for (int i = 0; i < 3; ++i) {
            switch (read(dir, fileNames[i], texts[i])) {
            case Read::Whole: break;
            case Read::Failed: return LoadOutcome::Unreadable;
            case Read::Absent: ++absent; break;
            case Read::Unusable:
                note_if_in_the_way(dir, fileNames[i]);
                unusable = true;
                break;
            }
        }
        if (absent == 3) return LoadOutcome::NoSavedGame;
        if (absent > 0 || unusable) return LoadOutcome::Damaged;
        if (const LoadOutcome checked = check_manifest(dir, texts, manifest); checked != LoadOutcome::Loaded)
            return checked;
    }
    loaded = load_game_from(*base, texts[0], texts[1], texts[2]);
    return loaded ? LoadOutcome::Loaded : LoadOutcome::Damaged;
}

};

}  // namespace

void keep_running_past_write_limits()
{
#ifdef SIGXFSZ
    static const bool ignored = std::signal(SIGXFSZ, SIG_IGN) != SIG_ERR;
    (void)ignored;
#endif
}

SaveResult save_game(const GameState& state) { return save_game_files(saved_game_texts(state)); }

SaveResult save_game_files(const SavedGameTexts& files)
{
    keep_running_past_write_limits();
    Disk disk;
    SaveResult result;
    try {
        result.saved = disk.save_as_one_unit({files.player, files.locations, files.objects});
    } catch (const Interrupted&) {
        result.saved = false;
    }
    result.inTheWay = disk.inTheWay;
    return result;
}

LoadResult load_game(const GameState& current)
{
    Disk disk;
    disk.base = &current;
    LoadResult result;
    try {
        result.outcome = disk.load_whole_game();
    } catch (const Interrupted&) {
        result.outcome = LoadOutcome::Unreadable;
    }
    if (result.outcome == LoadOutcome::Loaded) {
        result.state = std::move(disk.loaded);
        result.files = {{disk.readTexts[0], disk.readTexts[1], disk.readTexts[2]}, disk.manifest};
    }
    result.inTheWay = disk.inTheWay;
    return result;
}

SavedGameTexts saved_game_texts(const GameState& state)
{
    return {player_file(state), locations_file(state), objects_file(state)};
}

std::string text_fingerprint(std::string_view text)
{
    std::uint64_t hash = 14695981039346656037ull;  // FNV-1a, 64 bits
    for (const unsigned char c : text) hash = (hash ^ c) * 1099511628211ull;
    std::string digits(16, '0');
    for (int i = 15; i >= 0; --i, hash >>= 4) digits[i] = "0123456789abcdef"[hash & 15];
    return digits;
}

std::string manifest_text(const SavedGameTexts& texts)
{
    return Disk().commit_text({texts.player, texts.locations, texts.objects});
}

LoadResult load_game_from_files(const GameState& base, const SavedGameFiles& files)
{
    LoadResult result;
    result.outcome = LoadOutcome::Damaged;
    const Texts texts = {files.texts.player, files.texts.locations, files.texts.objects};
    if (!files.manifest.empty() && !Disk().manifest_matches(files.manifest, texts)) return result;
    result.state = load_game_from(base, texts[0], texts[1], texts[2]);
    if (!result.state) return result;
    result.outcome = LoadOutcome::Loaded;
    result.files = files;
    return result;
}

bool saved_game_exists()
{
    const fs::path folder = save_folder();
    if (folder.empty()) return false;
    for (const char* name : {fileNames[0], fileNames[1], fileNames[2], commitRecord})
        if (save_disk::what_is_at(folder / name) != save_disk::Entry::Absent) return true;
    return false;
}
