#include "session/text_pane.h"

#include <algorithm>

#include "session/screen.h"

// A pane's lines above line 20 are kept oldest first; its scrolls are counted since it was
// emptied: the first twenty only push out the empty lines a new pane starts with, which are
// nothing the player has read.
std::size_t pane_lines_above(const PaneContents& pane) { return pane.above.size(); }

std::u32string pane_line(const PaneContents& pane, int k)
{
    if (k < 0) return {};
    if (k <= paneMaxLines) return pane.lines[k];
    const auto above = static_cast<std::size_t>(k - paneMaxLines);
    return above <= pane.above.size() ? pane.above[pane.above.size() - above] : std::u32string{};
}

std::vector<std::u32string> pane_lines_scrolled_in(const PaneContents& pane)
{
    std::vector<std::u32string> lines(pane.above.begin(), pane.above.end());
    for (int k = static_cast<int>(std::min<std::size_t>(pane.scrolls, paneMaxLines)); k >= 1; --k)
        lines.push_back(pane.lines[k]);
    return lines;
}

namespace {

void scroll_pane(PaneContents& pane, Screen& screen)
{
    if (pane.scrolls++ >= paneMaxLines) {
        pane.above.push_back(pane.lines[paneMaxLines]);
        if (pane.above.size() > paneKeptLines) pane.above.pop_front();
    }
    for (int k = paneMaxLines; k >= 1; --k) pane.lines[k] = std::move(pane.lines[k - 1]);
    pane.lines[0].clear();
    screen.line_scrolled_in(pane_line_of(pane.lines[1]));
}

// How far ahead the next blank (or the end of the message) lies, counted from a blank.
// The look-ahead deliberately runs over "~", so a word before a break is measured
// together with what follows the break, as players of the game have always seen it.
int look_ahead(const std::u32string& text, std::size_t i, int maxChars)
{
    if (text[i] != U' ') return 0;
    for (int f = 1; f <= maxChars - 1; ++f) {
        if (i + f + 1 >= text.size() || text[i + f] == U' ') return f;
    }
    return 0;
}

}  // namespace

void display_text(PaneContents& pane, Screen& screen, const std::string& textToDisplay, bool moveUpLines,
                  bool endLineBreak)
{
    const std::u32string text = utf8_to_u32(textToDisplay);
    if (moveUpLines) scroll_pane(pane, screen);
    pane.lines[0].clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != U'~') pane.lines[0] += text[i];
        const int d = look_ahead(text, i, paneMaxChars);
        if (static_cast<int>(pane.lines[0].size()) + d > paneMaxChars || text[i] == U'~') scroll_pane(pane, screen);
    }
    if (endLineBreak) scroll_pane(pane, screen);
    screen.redraw_pane(pane);
}

int pane_back_to_answer(const PaneContents& pane, std::size_t scrollsBefore)
{
    if (pane.scrolls <= scrollsBefore) return 0;
    // Every message opens with an empty line; the echo is the line after it, so it now stands
    // one below the highest line the answer scrolled in.
    const std::size_t echoAt = pane.scrolls - scrollsBefore - 1;
    if (echoAt <= static_cast<std::size_t>(paneMaxLines)) return 0;
    return static_cast<int>(std::min(echoAt - paneMaxLines, pane_lines_above(pane)));
}

std::string echo_of(const std::string& command) { return "**" + command + "**"; }

PaneLine pane_line_of(const std::u32string& line)
{
    // Only a command the keys could type, between the two pairs of stars, is an echo.
    const bool echo = line.size() >= 4 && line.starts_with(U"**") && line.ends_with(U"**") &&
                      std::all_of(line.begin() + 2, line.end() - 2, [](char32_t c) {
                          return (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9') || c == U' ';
                      });
    if (!echo) return PaneLine{PaneLine::Kind::story, u32_to_utf8(line)};
    return PaneLine{PaneLine::Kind::echo, u32_to_utf8(line.substr(2, line.size() - 4))};
}

std::u32string utf8_to_u32(const std::string& text)
{
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
        char32_t code = extra == 0 ? c : (c & (0x3F >> extra));
        ++i;
        for (; extra > 0 && i < text.size(); --extra, ++i) code = (code << 6) | (static_cast<unsigned char>(text[i]) & 0x3F);
        out += code;
    }
    return out;
}

std::string u32_to_utf8(const std::u32string& text)
{
    std::string out;
    for (char32_t c : text) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}
