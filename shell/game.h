// The parts of start-up and of the command line that every front end shares.
#pragma once

#include <string>
#include <vector>

// Start-up steps that build the world: a fresh player, map, objects and rules.
// Run at first start and again on every RESTART; while restartRequested is still set, UNDO
// keeps its steps, so the game thrown away can be brought back.
void initialise_world();

constexpr std::size_t maxInputString = 36;

// How many earlier commands Up can bring back, in the window, the page and at a terminal.
constexpr std::size_t rememberedCommands = 1000;

// What one key does to the command line, by the game's keyboard rules: a letter becomes
// its capital, a digit stays, a blank counts only once the line has begun, anything else
// types nothing, and the line never grows past 36 characters.
void command_line_key(std::string& inputString, char key);
// Backspace: the last character goes, if there is one.
void command_line_backspace(std::string& inputString);

// Enter: echo a non-empty line into the pane and hand it to the interpreter.
// Returns false for an empty line, which does nothing.
bool command_line_enter(const std::string& inputString);

// Up and Down on a command line of the game's own (the window's, the page's): the commands
// entered, oldest first; a command repeated straight after itself is kept once.
void remember_command(const std::string& line);
// Up (-1) or Down (+1) through the commands entered: the command line becomes the one before
// or after, typed again key by key so it keeps every rule of the command line. Past the
// newest comes back the line that was being typed when Up was first pressed.
void recall_command(std::string& inputString, int step);
void forget_commands();
const std::vector<std::string>& remembered_commands();
