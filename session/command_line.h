// The command line's keyboard rules, the same in the window, on the page and at a terminal.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

constexpr std::size_t maxInputString = 36;
// What the command line says beside its caret once it is full, so the keys that no longer
// type are not a mystery.
std::string full_line_note();

// How many earlier commands Up can bring back, in the window, the page and at a terminal.
constexpr std::size_t rememberedCommands = 1000;

// What one key does to the command line, by the game's keyboard rules: a letter becomes
// its capital, a digit stays, a blank (a tab among them) counts only once the line has
// begun, anything else types nothing, and the line never grows past 36 characters.
void command_line_key(std::string& inputString, char key);
// Backspace: the last character goes, if there is one.
void command_line_backspace(std::string& inputString);
// A whole text typed key by key, so every rule of the command line still decides what stays.
std::string typed_line(std::string_view text);

// Where Left, Right, Home and End move the cursor: the place in the line the next character
// goes, which the caret marks.
enum class CursorMove { left, right, home, end };
std::size_t moved_cursor(const std::string& inputString, std::size_t cursor, CursorMove move);
// The line with `text` typed in the place of its characters from `start` to `end`, by the
// keyboard rules: what the keys cannot type is left out, a full line takes nothing more, and
// blanks left at the front of the line go, as Space on an empty line types nothing. Returns
// where the cursor then stands: after what went in.
std::size_t command_line_replace(std::string& inputString, std::size_t start, std::size_t end, std::string_view text);
