// The command interpreter: one entered line in, answers in the text pane out.
#pragma once

#include <string>
#include <vector>

#include "interpreter/words.h"

struct Object;

// Handles one entered line: capitals, digits and blanks, never empty. A RESTART or a
// confirmed QUIT is left for the session to act on (GameInProgress).
void parser(std::string input);

// SAVE's answer, once the saved game is kept or could not be (see GameInProgress).
void say_save_answer(bool saved);

// What a line entered now does with the saved game, for a front end that must fetch the
// saved game from elsewhere before LOAD reads it or SAVE's answer replaces it.
enum class SavedGameUse { None, Read, Write };
SavedGameUse saved_game_use(const std::string& input);

// The rule stage: true when a rule recognised the command (and so answered it).
bool evaluate_rules(const std::string& input, const std::string& verb, const std::string& noun);
// The number of the rule that would decide the command, or 0; nothing is shown or changed.
int recognised_rule(const std::string& input, const std::string& verb, const std::string& noun);
void find_hidden_objects(int insideObject);
void close_hidden_objects(int insideObject);

// The built-in commands and their helpers; false, with nothing shown, when none applies.
bool built_in_commands(const std::string& input, std::string verb, std::string noun);
void moveLocation(const std::string& direction, int exitNumber, const std::string& exitStatus);
extern std::string objectName;
void get_short_object_name(const std::string& string);
// TAKE ALL and DROP ALL: what they act on, and one thing taken or dropped, saying so.
std::vector<int> things_to_take();
std::vector<int> things_carried();
void take_object(int object);
void drop_object(int object);
void find_if_examine(int objectExamined);
