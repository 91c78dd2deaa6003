#include "persistence/save_game.h"

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "world/world.h"

namespace fs = std::filesystem;

fs::path save_folder()
{
#ifdef _WIN32
    const char* home = std::getenv("USERPROFILE");
#else
    const char* home = std::getenv("HOME");
#endif
    return fs::path(home ? home : ".") / "Varnholt";
}

namespace {

const char* const fileNames[] = {"player.sav", "locations.sav", "objects.sav"};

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

bool write_file(const fs::path& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    out.flush();
    return static_cast<bool>(out);
}

// ---- reading ----

using Fields = std::vector<std::string>;

std::optional<std::vector<Fields>> read_lines(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<Fields> lines;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();  // written elsewhere with CR LF
        Fields fields;
        std::size_t start = 0;
        for (std::size_t bar; (bar = line.find('|', start)) != std::string::npos; start = bar + 1)
            fields.push_back(line.substr(start, bar - start));
        if (start != line.size()) return std::nullopt;  // text after the last "|"
        lines.push_back(std::move(fields));
    }
    if (in.bad()) return std::nullopt;
    return lines;
}

// Reads one line's fields in order; any malformed field spoils the whole line.
class FieldReader {
public:
    explicit FieldReader(const Fields& fields) : fields_(fields) {}
    bool ok() const { return ok_ && next_ == fields_.size(); }

    std::string text() { return next_ < fields_.size() ? fields_[next_++] : fail(); }
    int integer(int lowest, int highest)
    {
        const std::string field = text();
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
        const std::string field = text();
        if (field != "True" && field != "False") ok_ = false;
        return field == "True";
    }
    Tri tri()
    {
        const std::string field = text();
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
    std::string fail()
    {
        ok_ = false;
        return {};
    }
    const Fields& fields_;
    std::size_t next_ = 0;
    bool ok_ = true;
};

bool read_player(const std::vector<Fields>& lines, Player& into)
{
    if (lines.size() > 1) return false;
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
    if (lines.size() > static_cast<std::size_t>(maxLocations - 1)) return false;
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
    if (lines.size() > static_cast<std::size_t>(maxObjects - 1)) return false;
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

bool save_game()
{
    std::error_code error;
    const fs::path folder = save_folder();
    fs::create_directory(folder, error);
    const std::string contents[] = {player_file(), locations_file(), objects_file()};
    // Write every file beside its old self first, then put all three in place, so a
    // crash or a full disk never leaves a half-written saved game behind.
    for (int i = 0; i < 3; ++i) {
        if (!write_file(folder / (std::string(fileNames[i]) + ".tmp"), contents[i])) {
            for (const char* name : fileNames) fs::remove(folder / (std::string(name) + ".tmp"), error);
            return false;
        }
    }
    bool renamed = true;
    for (const char* name : fileNames) {
        fs::rename(folder / (std::string(name) + ".tmp"), folder / name, error);
        renamed = renamed && !error;
    }
    return renamed;
}

bool load_game()
{
    const fs::path folder = save_folder();
    const auto playerLines = read_lines(folder / fileNames[0]);
    const auto locationLines = read_lines(folder / fileNames[1]);
    const auto objectLines = read_lines(folder / fileNames[2]);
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
