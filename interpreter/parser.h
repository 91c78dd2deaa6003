// The command interpreter: one entered line in, answers in the text pane out.
#pragma once

#include <optional>
#include <string>

struct Object;

// Set by RESTART; the front end's command loop sees it after parser returns and starts afresh.
extern bool restartRequested;

// Handles one entered line: capitals, digits and blanks, never empty.
void parser(std::string input);

// A new game: G has nothing to repeat and IT names nothing.
void forget_last_command();

// The split at the first blank: the verb before it, the noun after it (empty if none).
void split_command(const std::string& input, std::string& verb, std::string& noun);

// SAVE's answer is said once the saved game is kept. The window and the terminal say it as
// soon as the files are written. The browser's page keeps the game in its own storage after
// that, so it sets holdSaveAnswer: the parser then leaves whether the files were written in
// saveAnswerHeld, and the page says the answer with say_save_answer once its write is done.
extern bool holdSaveAnswer;
extern std::optional<bool> saveAnswerHeld;
void say_save_answer(bool saved);

// What a line entered now does with the saved game, for a front end that must fetch the
// saved game from elsewhere before LOAD reads it or SAVE's answer replaces it.
enum class SavedGameUse { None, Read, Write };
SavedGameUse saved_game_use(const std::string& input);

// Squeezes runs of blanks and drops a trailing blank, as the interpreter sees every line.
std::string normalise(std::string input);

// The rule stage: true when a rule recognised the command (and so answered it).
bool evaluate_rules(const std::string& input, const std::string& verb, const std::string& noun);
// The number of the rule that would decide the command, or 0; nothing is shown or changed.
int recognised_rule(const std::string& input, const std::string& verb, const std::string& noun);
void find_hidden_objects(int insideObject);
void close_hidden_objects(int insideObject);

// The built-in commands and their helpers; false, with nothing shown, when none applies.
bool built_in_commands(const std::string& input, std::string verb, std::string noun);
// Carried, or here and in sight: what EXAMINE and the player's IT can reach.
bool in_reach(const Object& o);
void moveLocation(const std::string& direction, int exitNumber, const std::string& exitStatus);
extern std::string objectName;
void get_short_object_name(const std::string& string);
void find_if_examine(int objectExamined);
