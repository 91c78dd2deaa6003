#include "view/text_pane.h"

#include <algorithm>

#include "view/frontend.h"

std::array<TextArea, maxTextAreas + 1> textArea;
std::array<std::u32string, paneMaxLines + 1> textLine;

namespace {

// Lines scrolled above line 20, oldest first.
std::deque<std::u32string> linesAbove;
// Scrolls since the pane was emptied: the first twenty only push out the empty lines a new
// pane starts with, which are nothing the player has read.
std::size_t scrollsSinceEmpty = 0;

}  // namespace

void initialise_text_area()
{
    textArea = {};
    textArea[1] = TextArea{130, 900 - 148, 40, paneMaxLines, 33};
    for (auto& line : textLine) line.clear();
    linesAbove.clear();
    scrollsSinceEmpty = 0;
}

std::size_t pane_lines_above() { return linesAbove.size(); }

std::u32string pane_line(int k)
{
    if (k < 1) return {};
    if (k <= paneMaxLines) return textLine[k];
    const auto above = static_cast<std::size_t>(k - paneMaxLines);
    return above <= linesAbove.size() ? linesAbove[linesAbove.size() - above] : std::u32string{};
}

PaneContents pane_contents() { return PaneContents{textLine, linesAbove, scrollsSinceEmpty}; }

void restore_pane(const PaneContents& contents)
{
    textLine = contents.lines;
    linesAbove = contents.above;
    scrollsSinceEmpty = contents.scrolls;
}

std::vector<std::u32string> pane_lines_scrolled_in()
{
    std::vector<std::u32string> lines(linesAbove.begin(), linesAbove.end());
    for (int k = static_cast<int>(std::min<std::size_t>(scrollsSinceEmpty, paneMaxLines)); k >= 1; --k)
        lines.push_back(textLine[k]);
    return lines;
}

namespace {

void scroll_pane()
{
    if (scrollsSinceEmpty++ >= paneMaxLines) {
        linesAbove.push_back(textLine[paneMaxLines]);
        if (linesAbove.size() > paneKeptLines) linesAbove.pop_front();
    }
    for (int k = paneMaxLines; k >= 1; --k) textLine[k] = textLine[k - 1];
    textLine[0].clear();
    frontend_line_scrolled_in(u32_to_utf8(textLine[1]));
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

void display_text(int textAreaNumber, Colour, const std::string& textToDisplay, FontId, bool moveUpLines,
                  bool endLineBreak)
{
    const TextArea& pane = textArea[textAreaNumber];
    const std::u32string text = utf8_to_u32(textToDisplay);
    if (moveUpLines) scroll_pane();
    textLine[0].clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != U'~') textLine[0] += text[i];
        const int d = look_ahead(text, i, pane.maxChars);
        if (static_cast<int>(textLine[0].size()) + d > pane.maxChars || text[i] == U'~') scroll_pane();
    }
    if (endLineBreak) scroll_pane();
    frontend_redraw_pane();
}

void say(const std::string& text) { display_text(1, BLACK, text, font01, true, true); }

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
