// The terminal edition's command line: one line of the player's typing at a time.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// True when the commands come from a terminal, not from a pipe or a file.
bool standard_input_is_terminal();

// Reads the next line into `line`; false at the end of the input.
// At a terminal the player gets the "> " prompt and, where the build has line editing,
// Left and Right within the line, Up and Down through earlier commands and Ctrl-R to
// search them. From a pipe or a file the lines are read exactly as they come, unprompted,
// so a script of commands plays the same game every time.
bool read_command_line(std::string& line);
// Whether the line just read was longer than the 36 characters the command line reads.
bool last_line_was_cut();

// The commands Up brings back at a terminal, oldest first, in place of those before: a game
// come back brings its own, and a new game starts with none.
void set_earlier_commands(const std::vector<std::string>& commands);


// What Tab offers at a terminal: the words that can finish the last word of the line typed
// so far. Tab finishes the word as far as the words agree; a second Tab lists them all.
using WordsToComplete = std::function<std::vector<std::string>(std::string_view typed)>;
void set_words_to_complete(WordsToComplete words);
