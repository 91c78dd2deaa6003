#include "session/command_line.h"

void command_line_key(std::string& inputString, char key)
{
    // A tab, vertical tab or form feed from a paste or a pipe parts words as a blank does.
    if (key == '\t' || key == '\v' || key == '\f') key = ' ';
    if (key >= 'a' && key <= 'z') key = static_cast<char>(key - 'a' + 'A');
    if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9') || (key == ' ' && !inputString.empty())) {
        inputString += key;
    }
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
