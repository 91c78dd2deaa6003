// The game in progress as one text, kept apart from the player's saved game: after every
// command in the window and at a terminal (a file in the player's state folder) and on the
// page (the browser's storage), and put back at the next launch or reload.
#include "session/session.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "interpreter/undo.h"
#include "persistence/save_game.h"
#include "session/command_line.h"
#include "session/text_pane.h"
#include "world/world.h"

// The text: a first line naming it, then sections, each a line "name count" and that many
// lines, in a fixed order, then "check" and a checksum of everything before it, so a text cut
// short or changed by a stray write is refused rather than half believed.
//
//   Varnholt game in progress 2
//   player.sav 1 / locations.sav 34 / objects.sav 99   the saved game's own lines
//   rules 149         each rule's success counter, rule 1 first
//   questions 2       the SAVE question, then the QUIT question: True or False
//   pane 21           pane line 0 (under construction) to line 20
//   above n           the lines kept above the pane, oldest first
//   scrolls 1         how many lines have scrolled in since the pane was emptied
//   commands n        the commands Up brings back, oldest first
//   again 0 or 1      the line G repeats
//   it n              what IT stands for: the words the player used, then its other names
//   undo n            UNDO's steps, the newest first, each a line "step" and then what it
//                     holds otherwise than the world after it: "player <line>", and for
//                     each record that differs "rule <n> <count>", "location <n> <line>"
//                     or "object <n> <line>"
//   check 0123456789abcdef
//
// A game kept by an earlier version (heading 1) has no again, it or undo, and comes back
// with nothing to repeat and nothing to take back.

namespace {

const std::string_view heading = "Varnholt game in progress 2";
const std::string_view firstHeading = "Varnholt game in progress 1";

// A counter no game reaches: a rule that may succeed only so often stops there, and no
// player makes a million moves.
constexpr int mostSuccesses = 1000000;

bool counter_in_range(const Rules& book, int rule, int count)
{
    const int limit = std::max(book[rule].recMaxTimesSuccess, book[rule].criteriaMaxTimesSuccess);
    return count >= 0 && count <= (limit > 0 ? limit : mostSuccesses);
}

// What the pane can hold: no line longer than the wrapping ever leaves, no control character.
bool pane_line_in_range(const std::u32string& line)
{
    if (line.size() > static_cast<std::size_t>(paneMaxChars) + 1) return false;
    for (char32_t c : line)
        if (c < 0x20 || c == 0x7f) return false;
    return true;
}

std::vector<std::string_view> split_lines(std::string_view text)
{
    std::vector<std::string_view> lines;
    for (std::size_t start = 0, end; start < text.size(); start = end + 1) {
        end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
    }
    return lines;
}

void add_section(std::string& text, std::string_view name, const std::vector<std::string_view>& lines)
{
    text += std::string(name) + " " + std::to_string(lines.size()) + "\n";
    for (std::string_view line : lines) text += std::string(line) + "\n";
}

std::vector<std::string_view> views(const std::vector<std::string>& lines)
{
    return std::vector<std::string_view>(lines.begin(), lines.end());
}

std::vector<std::string> utf8_lines(const auto& lines)
{
    std::vector<std::string> out;
    for (const std::u32string& line : lines) out.push_back(u32_to_utf8(line));
    return out;
}

template <class Number>
std::optional<Number> number(std::string_view text)
{
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<bool> flag(std::string_view text)
{
    if (text == "True") return true;
    if (text == "False") return false;
    return std::nullopt;
}

// The sections of a snapshot in their order; any section out of place or cut short spoils it.
class Sections {
public:
    explicit Sections(std::vector<std::string_view> lines) : lines_(std::move(lines)) {}

    std::optional<std::vector<std::string_view>> next(std::string_view name, std::size_t most)
    {
        if (at_ >= lines_.size()) return std::nullopt;
        const std::string_view line = lines_[at_];
        if (line.substr(0, name.size() + 1) != std::string(name) + " ") return std::nullopt;
        const auto count = number<std::size_t>(line.substr(name.size() + 1));
        if (!count || *count > most || *count > lines_.size() - at_ - 1) return std::nullopt;
        std::vector<std::string_view> lines(lines_.begin() + at_ + 1, lines_.begin() + at_ + 1 + *count);
        at_ += 1 + *count;
        return lines;
    }
    bool all_read() const { return at_ == lines_.size(); }

private:
    std::vector<std::string_view> lines_;
    std::size_t at_ = 0;
};

std::string without_break(std::string line)
{
    if (!line.empty() && line.back() == '\n') line.pop_back();
    return line;
}

// UNDO's steps, newest first, each as what it holds otherwise than the world after it.
std::vector<std::string> undo_lines(const GameState& state, const std::deque<WorldStep>& steps)
{
    std::vector<std::string> lines;
    const WorldStep now = note_world(state, steps.empty() ? nullptr : &steps.back());
    const WorldStep* after = &now;
    for (auto step = steps.rbegin(); step != steps.rend(); after = &*step, ++step) {
        lines.push_back("step");
        lines.push_back("player " + without_break(player_line(step->player)));
        for (int i = 1; i < maxActions; ++i)
            if (step->timesSuccess[i] != after->timesSuccess[i])
                lines.push_back("rule " + std::to_string(i) + " " + std::to_string(step->timesSuccess[i]));
        for (int i = 1; i < maxLocations; ++i)
            if (step->locations[i] != after->locations[i] && *step->locations[i] != *after->locations[i])
                lines.push_back("location " + std::to_string(i) + " " + without_break(location_line(*step->locations[i])));
        for (int i = 1; i < maxObjects; ++i)
            if (step->objects[i] != after->objects[i] && *step->objects[i] != *after->objects[i])
                lines.push_back("object " + std::to_string(i) + " " + without_break(object_line(*step->objects[i])));
    }
    return lines;
}

// The world as the three files and the counters hold it.
struct WorldLines {
    std::vector<std::string> player, locations, objects;
    std::array<int, maxActions> counters{};
    // The game these lines hold, read onto a new game as LOAD reads a saved game, and checked
    // as strictly; none when any line is not what a game holds.
    std::unique_ptr<GameState> load() const
    {
        auto text = [](const std::vector<std::string>& lines) {
            std::string out;
            for (const std::string& line : lines) out += line + "\n";
            return out;
        };
        auto game = load_game_from(starting_state(), text(player), text(locations), text(objects));
        if (game) game->timesSuccess = counters;
        return game;
    }
};

// One record's number and line after a tag: "<n> <line>", the number from 1 to below `end`.
std::optional<std::pair<int, std::string>> numbered(std::string_view rest, int end)
{
    const std::size_t blank = rest.find(' ');
    if (blank == std::string_view::npos) return std::nullopt;
    const auto n = number<int>(rest.substr(0, blank));
    if (!n || *n < 1 || *n >= end) return std::nullopt;
    return std::pair{*n, std::string(rest.substr(blank + 1))};
}

// UNDO's steps back from their lines, oldest first, each checked as strictly as a saved game:
// each step's world is read from the lines of the world after it, changed as the step says,
// through LOAD's own checks. None when any line is not what a step holds.
std::optional<std::deque<WorldStep>> read_undo(const Rules& book, const std::vector<std::string_view>& lines,
                                               WorldLines world)
{
    std::deque<WorldStep> steps;
    const WorldStep* newer = nullptr;
    bool ok = true;
    for (std::size_t at = 0; ok && at < lines.size();) {
        if (lines[at] != "step" || at + 1 >= lines.size() || lines[at + 1].substr(0, 7) != "player ") {
            ok = false;
            break;
        }
        world.player = {std::string(lines[at + 1].substr(7))};
        for (at += 2; ok && at < lines.size() && lines[at] != "step"; ++at) {
            const std::string_view line = lines[at];
            if (line.substr(0, 5) == "rule ") {
                const auto rule = numbered(line.substr(5), maxActions);
                const auto count = rule ? number<int>(rule->second) : std::nullopt;
                ok = count && counter_in_range(book, rule->first, *count);
                if (ok) world.counters[rule->first] = *count;
            } else if (line.substr(0, 9) == "location ") {
                const auto record = numbered(line.substr(9), maxLocations);
                ok = record.has_value();
                if (ok) world.locations[record->first - 1] = record->second;
            } else if (line.substr(0, 7) == "object ") {
                const auto record = numbered(line.substr(7), maxObjects);
                ok = record.has_value();
                if (ok) world.objects[record->first - 1] = record->second;
            } else {
                ok = false;
            }
        }
        const auto step = ok && steps.size() < static_cast<std::size_t>(maxUndoSteps) ? world.load() : nullptr;
        if (!step) {
            ok = false;
            break;
        }
        steps.push_front(note_world(*step, newer));
        newer = &steps.front();
    }
    if (!ok) return std::nullopt;
    return steps;
}

}  // namespace

std::string Session::snapshot()
{
    const SavedGameTexts saved = saved_game_texts(*state_);
    std::vector<std::string> counters;
    for (int i = 1; i < maxActions; ++i) counters.push_back(std::to_string(state_->timesSuccess[i]));
    std::vector<std::string_view> again;
    if (!talk_.lastCommand.empty()) again.push_back(talk_.lastCommand);
    const bool saveAsked = talk_.asked == Question::Save;
    const bool quitAsked = talk_.asked == Question::Quit;

    std::string text = std::string(heading) + "\n";
    add_section(text, "player.sav", split_lines(saved.player));
    add_section(text, "locations.sav", split_lines(saved.locations));
    add_section(text, "objects.sav", split_lines(saved.objects));
    add_section(text, "rules", views(counters));
    add_section(text, "questions", {saveAsked ? "True" : "False", quitAsked ? "True" : "False"});
    add_section(text, "pane", views(utf8_lines(pane_.lines)));
    add_section(text, "above", views(utf8_lines(pane_.above)));
    add_section(text, "scrolls", {std::to_string(pane_.scrolls)});
    add_section(text, "commands", views(history_));
    add_section(text, "again", again);
    add_section(text, "it", views(talk_.namedThing));
    add_section(text, "undo", views(undo_lines(*state_, undo_.steps)));
    return text + "check " + text_fingerprint(text) + "\n";
}

bool Session::resume(std::string_view whole)
{
    if (whole.size() > mostSnapshotSize) return false;
    const std::size_t checkAt = whole.rfind("\ncheck ");
    if (checkAt == std::string_view::npos || whole.back() != '\n') return false;
    const std::string_view body = whole.substr(0, checkAt + 1);
    if (whole.substr(checkAt + 7, whole.size() - checkAt - 8) != text_fingerprint(body)) return false;

    std::vector<std::string_view> lines = split_lines(body);
    if (lines.empty() || (lines.front() != heading && lines.front() != firstHeading)) return false;
    const bool first = lines.front() == firstHeading;
    Sections sections({lines.begin() + 1, lines.end()});
    const auto playerLines = sections.next("player.sav", 1);
    const auto locationLines = sections.next("locations.sav", maxLocations - 1);
    const auto objectLines = sections.next("objects.sav", maxObjects - 1);
    const auto counterLines = sections.next("rules", maxActions - 1);
    const auto questionLines = sections.next("questions", 2);
    const auto paneLines = sections.next("pane", paneMaxLines + 1);
    const auto aboveLines = sections.next("above", paneKeptLines);
    const auto scrollLines = sections.next("scrolls", 1);
    const auto commandLines = sections.next("commands", rememberedCommands);
    using Lines = std::optional<std::vector<std::string_view>>;
    const Lines none = std::vector<std::string_view>{};
    const Lines againLines = first ? none : sections.next("again", 1);
    const Lines itLines = first ? none : sections.next("it", maxObjects * 20);
    const Lines undoLines = first ? none : sections.next("undo", maxUndoSteps * (3 + maxActions + maxLocations + maxObjects));
    if (!playerLines || !locationLines || !objectLines || !counterLines || !questionLines || !paneLines ||
        !aboveLines || !scrollLines || !commandLines || !againLines || !itLines || !undoLines || !sections.all_read())
        return false;

    if (counterLines->size() != maxActions - 1 || questionLines->size() != 2 ||
        paneLines->size() != paneMaxLines + 1 || scrollLines->size() != 1)
        return false;
    // The game is read into new values, as LOAD reads a saved game onto a new game, and
    // checked whole; the game in play changes only once everything has read back cleanly.
    WorldLines world;
    for (int i = 1; i < maxActions; ++i) {
        const auto counter = number<int>((*counterLines)[i - 1]);
        if (!counter || !counter_in_range(book_, i, *counter)) return false;
        world.counters[i] = *counter;
    }
    const auto saveCheck = flag((*questionLines)[0]);
    const auto quitCheck = flag((*questionLines)[1]);
    const auto scrolls = number<std::size_t>((*scrollLines)[0]);
    if (!saveCheck || !quitCheck || !scrolls) return false;
    PaneContents pane;
    for (int k = 0; k <= paneMaxLines; ++k) pane.lines[k] = utf8_to_u32(std::string((*paneLines)[k]));
    for (std::string_view line : *aboveLines) pane.above.push_back(utf8_to_u32(std::string(line)));
    pane.scrolls = *scrolls;
    // The lines kept above the pane are lines that scrolled out of it.
    if (pane.above.size() + paneMaxLines > std::max<std::size_t>(pane.scrolls, paneMaxLines)) return false;
    for (const auto& line : pane.lines)
        if (!pane_line_in_range(line)) return false;
    for (const auto& line : pane.above)
        if (!pane_line_in_range(line)) return false;
    // Only lines the command line itself could have typed come back to it, and to G.
    for (std::string_view command : *commandLines)
        if (command.empty() || typed_line(command) != command) return false;
    for (std::string_view command : *againLines)
        if (command.empty() || typed_line(command) != command) return false;
    for (std::string_view name : *itLines)
        if (name.empty() || name.size() > maxInputString) return false;

    for (auto line : *playerLines) world.player.emplace_back(line);
    for (auto line : *locationLines) world.locations.emplace_back(line);
    for (auto line : *objectLines) world.objects.emplace_back(line);
    auto now = world.load();
    if (!now) return false;
    auto steps = read_undo(book_, *undoLines, world);
    if (!steps) return false;

    state_ = std::move(now);
    // Both questions at once were never asked; the SAVE question was always the one answered.
    talk_.asked = *saveCheck ? Question::Save : *quitCheck ? Question::Quit : Question::None;
    pane_ = std::move(pane);
    undo_.steps = std::move(*steps);
    undo_.beforeCommand.reset();
    talk_.lastCommand = againLines->empty() ? std::string() : std::string(againLines->front());
    talk_.namedThing.assign(itLines->begin(), itLines->end());
    restartPending_ = false;
    forget_history();
    for (std::string_view command : *commandLines) remember(std::string(command));
    line_.clear();
    cursor_ = 0;
    unkept_ = false;

    // The pane and the picture as they were.
    std::vector<PaneLine> shown;
    for (const std::u32string& line : pane_lines_scrolled_in(pane_)) shown.push_back(pane_line_of(line));
    screen_.pane_restored(shown);
    screen_.redraw_pane(pane_);
    screen_.display_picture(picture());
    screen_.update_display();
    return true;
}
