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
    undo_forget_all();
}

void command_line_key(std::string& inputString, char key)
{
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

bool command_line_enter(const std::string& inputString)
{
    if (inputString.empty()) return false;
    say("**" + inputString + "**");
    parser(inputString);
    return true;
}
