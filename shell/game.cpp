/*
 * Sets up the world for a game, edits the command line key by key, and keeps the earlier commands
 * that Up and Down step through. Typed and recalled characters pass the same filter, so the line
 * gains only capitals, digits and blanks, never a leading blank. Remembering a command ends any
 * stepping back.
 */
#include "shell/game.h"

#include "interpreter/parser.h"
#include "interpreter/undo.h"
#include "view/text_pane.h"
#include "world/world.h"

void initialise_world()
{
    initialise_player();
    initialise_locations();
    initialise_objects();
    initialise_actions();
    // After a RESTART, UNDO can still bring back the game that was thrown away.
    if (!restartRequested) {
        undo_forget_all();
        forget_last_command();
    }
}

void command_line_key(std::string& inputString, char key)
{
    if (key >= 'a' && key <= 'z') key = static_cast<char>(key - 'a' + 'A');
    if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9') || (key == ' ' && !inputString.empty())) {
        inputString += key;
    }
    // One call adds at most one character, so removing one is enough to keep the limit.
    if (inputString.size() > maxInputString) inputString.pop_back();
}

void command_line_backspace(std::string& inputString)
{
    if (!inputString.empty()) inputString.pop_back();
}

bool command_line_enter(const std::string& inputString)
{
    if (inputString.empty()) return false;
    say("**" + inputString + "**");
    parser(inputString);
    return true;
}

namespace {

std::vector<std::string> commandHistory;
// Where Up and Down have got to: commandHistory.size() is the line being typed, kept in
// lineBeforeRecall while an earlier command stands in its place.
std::size_t historyAt = 0;
std::string lineBeforeRecall;

}  // namespace

void remember_command(const std::string& line)
{
    // Only a repeat straight after itself is dropped: A, A keeps one, A, B, A keeps three.
    if (commandHistory.empty() || commandHistory.back() != line) commandHistory.push_back(line);
    if (commandHistory.size() > rememberedCommands) commandHistory.erase(commandHistory.begin());
    // Set after the trim, since an index from before it would be one too high.
    historyAt = commandHistory.size();
    lineBeforeRecall.clear();
}

void recall_command(std::string& inputString, int step)
{
    if (step < 0 && historyAt == 0) return;
    if (step > 0 && historyAt >= commandHistory.size()) return;
    // Must come before the index moves, or the unfinished line is lost. With three commands kept,
    // Up goes from 3 to 2, the newest.
    if (historyAt == commandHistory.size()) lineBeforeRecall = inputString;
    historyAt = step < 0 ? historyAt - 1 : historyAt + 1;
    const std::string& recalled = historyAt == commandHistory.size() ? lineBeforeRecall : commandHistory[historyAt];
    inputString.clear();
    for (char c : recalled) command_line_key(inputString, c);
}

void forget_commands()
{
    commandHistory.clear();
    historyAt = 0;
    lineBeforeRecall.clear();
}

const std::vector<std::string>& remembered_commands() { return commandHistory; }
