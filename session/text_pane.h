// The scrolling text pane on the left: twenty visible lines, word wrap at 40 characters,
// "~" as a forced line break. Lines are kept as characters, not bytes, so the journal's
// typographic quotes count as one character each.
#pragma once

#include <array>
#include <cstddef>
#include <deque>
#include <string>
#include <vector>

#include "session/pane_contents.h"

struct TextArea {
    int xLeft = 0;
    int yBottom = 0;
    int maxChars = 0;
    int maxLines = 0;
    int lineGap = 0;
};

struct Colour {
    unsigned char r = 0, g = 0, b = 0;
};
constexpr Colour BLACK{0, 0, 0};
// The prompt and the command line: black too, whatever the name says.
constexpr Colour GREY{0, 0, 0};

// Every caller draws the pane in font01; the id is kept so the calls read as they always have.
enum FontId { font01 = 1, font02, font03, font04 };

constexpr int maxTextAreas = 1;

// Where pane 1 stands on the screen and how it wraps; entry 0 is never used.
inline constexpr std::array<TextArea, maxTextAreas + 1> textArea{TextArea{}, TextArea{130, 900 - 148, 40, paneMaxLines, 33}};

// The pane of the game being played, emptied: a new game's pane, with nothing kept above it.
void initialise_text_area();

// Reading back: the lines that have scrolled above the top of the pane are kept, the newest
// paneKeptLines of them, so that a window can show them again and a page reloaded reads back
// as far as it did before: with the twenty shown, enough for a whole evening's play. The
// twenty lines and their wrapping are not touched by this; a new game's pane starts with
// none kept.
constexpr std::size_t paneReadBackLines = 5000;
constexpr std::size_t paneKeptLines = paneReadBackLines - paneMaxLines;
// How many lines are kept above line 20.
std::size_t pane_lines_above();
// Line k of the pane counting upwards from the line under construction (0) and its lowest
// visible line (1) through line 20 and on into the lines kept above it; empty beyond the
// oldest one kept.
std::u32string pane_line(int k);
const PaneContents& pane_contents();
// Every line that has scrolled into the pane and is still kept, oldest first: what a player
// reading back from the top of the pane would find.
std::vector<std::u32string> pane_lines_scrolled_in();

void display_text(int textAreaNumber, Colour colour, const std::string& textToDisplay, FontId fontToUse,
                  bool moveUpLines, bool endLineBreak);

// The ordinary form in which the interpreter says something.
void say(const std::string& text);

std::u32string utf8_to_u32(const std::string& text);
std::string u32_to_utf8(const std::u32string& text);
