#include "shell/game_snapshot.h"

#include <charconv>
#include <optional>
#include <string_view>
#include <vector>

#include "interpreter/undo.h"
#include "persistence/save_game.h"
#include "shell/game.h"
#include "view/text_pane.h"
#include "world/world.h"

// The text: a first line naming it, then sections, each a line "name count" and that many
// lines, in a fixed order, then "check" and a checksum of everything before it, so a text cut
// short or changed by a stray write is refused rather than half believed.
//
//   Varnholt game in progress 1
//   player.sav 1 / locations.sav 34 / objects.sav 99   the saved game's own lines
//   rules 149         each rule's success counter, rule 1 first
//   questions 2       the SAVE question, then the QUIT question: True or False
//   pane 21           pane line 0 (under construction) to line 20
//   above n           the lines kept above the pane, oldest first
//   scrolls 1         how many lines have scrolled in since the pane was emptied
//   commands n        the commands Up brings back, oldest first
//   check 0123456789abcdef

namespace {

const std::string_view heading = "Varnholt game in progress 1";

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

std::string joined(const std::vector<std::string_view>& lines)
{
    std::string text;
    for (std::string_view line : lines) text += std::string(line) + "\n";
    return text;
}

}  // namespace

std::string game_snapshot()
{
    const SavedGameTexts saved = saved_game_texts();
    std::vector<std::string> counters;
    for (int i = 1; i < maxActions; ++i) counters.push_back(std::to_string(action[i].timesSuccess));
    const PaneContents pane = pane_contents();

    std::string text = std::string(heading) + "\n";
    add_section(text, "player.sav", split_lines(saved.player));
    add_section(text, "locations.sav", split_lines(saved.locations));
    add_section(text, "objects.sav", split_lines(saved.objects));
    add_section(text, "rules", views(counters));
    add_section(text, "questions", {player.saveCheck ? "True" : "False", player.quitCheck ? "True" : "False"});
    add_section(text, "pane", views(utf8_lines(pane.lines)));
    add_section(text, "above", views(utf8_lines(pane.above)));
    add_section(text, "scrolls", {std::to_string(pane.scrolls)});
    add_section(text, "commands", views(remembered_commands()));
    return text + "check " + text_fingerprint(text) + "\n";
}

bool restore_game_snapshot(const std::string& text)
{
    const std::string_view whole(text);
    const std::size_t checkAt = whole.rfind("\ncheck ");
    if (checkAt == std::string_view::npos || whole.back() != '\n') return false;
    const std::string_view body = whole.substr(0, checkAt + 1);
    if (whole.substr(checkAt + 7, whole.size() - checkAt - 8) != text_fingerprint(body)) return false;

    std::vector<std::string_view> lines = split_lines(body);
    if (lines.empty() || lines.front() != heading) return false;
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
    if (!playerLines || !locationLines || !objectLines || !counterLines || !questionLines || !paneLines ||
        !aboveLines || !scrollLines || !commandLines || !sections.all_read())
        return false;

    // Everything is read and checked before anything changes.
    if (counterLines->size() != maxActions - 1 || questionLines->size() != 2 ||
        paneLines->size() != paneMaxLines + 1 || scrollLines->size() != 1)
        return false;
    std::array<int, maxActions> counters{};
    for (int i = 1; i < maxActions; ++i) {
        const auto counter = number<int>((*counterLines)[i - 1]);
        if (!counter || *counter < 0) return false;
        counters[i] = *counter;
    }
    const auto saveCheck = flag((*questionLines)[0]);
    const auto quitCheck = flag((*questionLines)[1]);
    const auto scrolls = number<std::size_t>((*scrollLines)[0]);
    if (!saveCheck || !quitCheck || !scrolls) return false;
    PaneContents pane;
    for (int k = 0; k <= paneMaxLines; ++k) pane.lines[k] = utf8_to_u32(std::string((*paneLines)[k]));
    for (std::string_view line : *aboveLines) pane.above.push_back(utf8_to_u32(std::string(line)));
    pane.scrolls = *scrolls;
    // Only lines the command line itself could have typed come back to it.
    for (std::string_view command : *commandLines) {
        std::string typed;
        for (char key : command) command_line_key(typed, key);
        if (typed.empty() || typed != command) return false;
    }

    // The one step that can still refuse, and it changes nothing when it does.
    if (!load_game_from(joined(*playerLines), joined(*locationLines), joined(*objectLines))) return false;
    for (int i = 1; i < maxActions; ++i) action[i].timesSuccess = counters[i];
    player.saveCheck = *saveCheck;
    player.quitCheck = *quitCheck;
    restore_pane(pane);
    forget_commands();
    for (std::string_view command : *commandLines) remember_command(std::string(command));
    // What came before belongs to the page that was closed: UNDO starts afresh, as after LOAD.
    undo_forget_all();
    return true;
}
