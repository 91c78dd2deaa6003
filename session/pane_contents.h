// What the text pane holds, as a game in progress keeps it.
#pragma once

#include <array>
#include <cstddef>
#include <deque>
#include <string>

constexpr int paneMaxLines = 20;
// The pane wraps its lines at 40 characters.
constexpr int paneMaxChars = 40;

// The whole pane, as a game in progress holds it: line 0 (under construction; index 1 is the
// lowest visible line, 20 the highest), the lines kept above, and how many lines have
// scrolled in since the pane was emptied (the first twenty push out only its empty lines).
struct PaneContents {
    std::array<std::u32string, paneMaxLines + 1> lines;
    std::deque<std::u32string> above;
    std::size_t scrolls = 0;
    bool operator==(const PaneContents&) const = default;
};

// A line of the pane as it reaches a front end: the game's own words, or the echo of a command
// entered. The window and the terminal draw an echo as "**" + command + "**"; the page draws
// it in a style of its own.
struct PaneLine {
    enum class Kind { story, echo };
    Kind kind = Kind::story;
    // The words of the line; for an echo, the command alone.
    std::string text;
    // The line as the window and the terminal show it.
    std::string drawn() const { return kind == Kind::echo ? "**" + text + "**" : text; }
    bool operator==(const PaneLine&) const = default;
};
