/*
 * Holds the rules for editing the command line as plain functions on a string the caller owns. A
 * typed character passes through key_typed and then command_line_key, which decides whether it may
 * stay; typed_line repeats that over a whole text, and command_line_replace uses it to rebuild the
 * line after an edit in the middle.
 */
#include "session/command_line.h"

#include <algorithm>

namespace {

// What a key puts on the line: a capital, a digit or a blank, or nothing (0). A tab, vertical
// tab or form feed from a paste or a pipe parts words as a blank does.
char key_typed(char key)
{
    if (key == '\t' || key == '\v' || key == '\f') return ' ';
    if (key >= 'a' && key <= 'z') return static_cast<char>(key - 'a' + 'A');
    if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9') || key == ' ') return key;
    return 0;
}

}  // namespace

std::string full_line_note() { return "The line is full: it holds " + std::to_string(maxInputString) + " letters."; }

void command_line_key(std::string& inputString, char key)
{
    key = key_typed(key);
    // The character goes on first and comes off again just below if it was the 37th.
    if (key != 0 && (key != ' ' || !inputString.empty())) inputString += key;
    if (inputString.size() > maxInputString) inputString.pop_back();
}

void command_line_backspace(std::string& inputString)
{
    if (!inputString.empty()) inputString.pop_back();
}

std::string typed_line(std::string_view text)
{
    std::string line;
    for (char key : text) command_line_key(line, key);
    return line;
}

std::size_t moved_cursor(const std::string& inputString, std::size_t cursor, CursorMove move)
{
    switch (move) {
    case CursorMove::left: return cursor > 0 ? std::min(cursor, inputString.size()) - 1 : 0;
    case CursorMove::right: return std::min(cursor + 1, inputString.size());
    case CursorMove::home: return 0;
    case CursorMove::end: return inputString.size();
    }
    return cursor;
}

std::size_t command_line_replace(std::string& inputString, std::size_t start, std::size_t end, std::string_view text)
{
    end = std::min(end, inputString.size());
    start = std::min(start, end);
    std::string typed;
    for (char key : text)
        if (const char typedKey = key_typed(key)) typed += typedKey;
    // A full line of 36 with 2 characters replaced leaves room for 2. The inner min keeps the
    // unsigned subtraction from wrapping.
    const std::size_t room = maxInputString - std::min(maxInputString, inputString.size() - (end - start));
    typed.resize(std::min(typed.size(), room));
    const std::string wanted = inputString.substr(0, start) + typed + inputString.substr(end);
    inputString = typed_line(wanted);
    const std::size_t ahead = start + typed.size();
    // Blanks lost from the front pull the cursor back: " A" typed on an empty line puts 2 ahead,
    // drops 1 and returns 1.
    const std::size_t dropped = wanted.size() - inputString.size();
    return ahead - std::min(dropped, ahead);
}
