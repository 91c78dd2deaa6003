// The parts of start-up and of the command line that every front end shares.
#pragma once

#include <string>

// Start-up steps that build the world: a fresh player, map, objects and rules.
// Run at first start and again on every RESTART.
void initialise_world();

constexpr std::size_t maxInputString = 36;

// How many earlier commands Up can bring back, in the window and at a terminal alike.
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
