#include "interpreter/parser.h"

#include <initializer_list>

#include "interpreter/undo.h"
#include "persistence/save_game.h"
#include "view/frontend.h"
#include "view/location_view.h"
#include "view/text_pane.h"
#include "world/world.h"

bool restartRequested = false;

namespace {

bool is_one_of(const std::string& input, std::initializer_list<const char*> phrases)
{
    for (const char* phrase : phrases)
        if (input == phrase) return true;
    return false;
}

void load_command()
{
    // Whatever goes wrong, the world stays exactly as it was, and the answer says why.
    switch (load_game()) {
    case LoadOutcome::Loaded: break;
    case LoadOutcome::NoSavedGame: say("There is no saved game to load."); return;
    case LoadOutcome::Damaged: say("Your saved game is damaged and cannot be loaded."); return;
    case LoadOutcome::Unreadable: say("Your saved game cannot be read."); return;
    case LoadOutcome::Busy: say("Another game is using your saved game. Try again in a moment."); return;
    }
    // What came before the loaded game belongs to another story: UNDO cannot reach it.
    undo_forget_all();
    say("Your saved game has been loaded.");
    display_location(player.location);
}

// SAVE, LOAD, QUIT and the answers to their questions; true when the line was one of them.
bool system_commands(const std::string& input)
{
    const bool yes = is_one_of(input, {"Y", "YES"});
    const bool no = is_one_of(input, {"N", "NO"});
    // Asking one question drops the other: a Y or N always answers the question asked last.
    if (is_one_of(input, {"SAVE", "SAVE GAME", "SAVE THE GAME"}) && !player.saveCheck) {
        player.saveCheck = true;
        player.quitCheck = false;
        say("This will erase any game you have saved previously. Are you sure (Y/N)?");
    } else if (yes && player.saveCheck) {
        const bool saved = save_game();
        player.saveCheck = false;
        // A failed save must never claim success; the game simply goes on.
        say(saved ? "Your game has been saved." : "Game not saved.");
    } else if (no && player.saveCheck) {
        player.saveCheck = false;
        say("Game not saved.");
    } else if (is_one_of(input, {"LOAD", "LOAD GAME", "LOAD SAVED GAME", "LOAD THE SAVED GAME"})) {
        load_command();
    } else if (is_one_of(input, {"QUIT", "QUIT GAME", "QUIT THE GAME"}) && !player.quitCheck) {
        player.quitCheck = true;
        player.saveCheck = false;
        say("Are you sure you want to quit (Y/N)?");
    } else if (yes && player.quitCheck) {
        frontend_end_game();
    } else if (no && player.quitCheck) {
        player.quitCheck = false;
        say("Ok. The adventure continues...");
    } else {
        return false;
    }
    return true;
}

}  // namespace

std::string normalise(std::string input)
{
    // Passes repeat until nothing more is squeezed; only the blank counts.
    bool deleted = true;
    while (deleted) {
        deleted = false;
        for (std::size_t p = 1; p < input.size(); ++p) {
            if (input[p] == ' ' && input[p - 1] == ' ') {
                input.erase(p - 1, 1);
                deleted = true;
            }
        }
    }
    if (!input.empty() && input.back() == ' ') input.pop_back();
    return input;
}

void parser(std::string input)
{
    input = normalise(input);
    const std::size_t firstSpace = input.find(' ');
    const std::string verb = firstSpace == std::string::npos ? input : input.substr(0, firstSpace);
    const std::string noun = firstSpace == std::string::npos ? std::string() : input.substr(firstSpace + 1);

    if (system_commands(input)) return;
    if (input == "UNDO") {
        undo_command();
        return;
    }
    undo_before_command();
    if (!evaluate_rules(input, verb, noun)) built_in_commands(input, verb, noun);
    undo_after_command();
}
