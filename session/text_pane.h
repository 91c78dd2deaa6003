// The scrolling text pane on the left: twenty visible lines, word wrap at 40 characters,
// "~" as a forced line break. Lines are kept as characters, not bytes, so the journal's
// typographic quotes count as one character each.
#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

#include "session/pane_contents.h"

struct Screen;

// Reading back: the lines that have scrolled above the top of the pane are kept, the newest
// paneKeptLines of them, so that a window can show them again and a page reloaded reads back
// as far as it did before: with the twenty shown, enough for a whole evening's play. The
// twenty lines and their wrapping are not touched by this; a new game's pane starts with
// none kept.
constexpr std::size_t paneReadBackLines = 5000;
constexpr std::size_t paneKeptLines = paneReadBackLines - paneMaxLines;
// How many lines are kept above line 20.
std::size_t pane_lines_above(const PaneContents& pane);
// Line k of the pane counting upwards from the line under construction (0) and its lowest
// visible line (1) through line 20 and on into the lines kept above it; empty beyond the
// oldest one kept.
std::u32string pane_line(const PaneContents& pane, int k);
// Every line that has scrolled into the pane and is still kept, oldest first: what a player
// reading back from the top of the pane would find.
std::vector<std::u32string> pane_lines_scrolled_in(const PaneContents& pane);

// An answer taller than the pane is shown from its first line, the echo of its command, and
// read on downwards: how many lines back from the newest the pane then stands, for the answer
// that began when the pane had scrolled `scrollsBefore` times. 0 when the answer fits whole.
int pane_back_to_answer(const PaneContents& pane, std::size_t scrollsBefore);

// The echo of `command`, as the pane and a kept game hold it.
std::string echo_of(const std::string& command);
// What a line of the pane is. The pane keeps an echo as the window draws it, which is also
// how a kept game holds it: this is the one place that tells an echo from the story.
PaneLine pane_line_of(const std::u32string& line);

// A text laid into the pane, wrapped at paneMaxChars with "~" as a forced break; each line
// that scrolls in and the pane's redraw are told to the screen.
void display_text(PaneContents& pane, Screen& screen, const std::string& textToDisplay, bool moveUpLines,
                  bool endLineBreak);

std::u32string utf8_to_u32(const std::string& text);
std::string u32_to_utf8(const std::u32string& text);
