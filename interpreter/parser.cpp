#include "interpreter/parser.h"

#include <filesystem>
#include <initializer_list>

#include "interpreter/undo.h"
#include "persistence/save_game.h"
#include "view/frontend.h"
#include "view/location_view.h"
#include "view/text_pane.h"
#include "world/world.h"

bool restartRequested = false;
bool holdSaveAnswer = false;
std::optional<bool> saveAnswerHeld;

namespace {

bool is_one_of(const std::string& input, std::initializer_list<const char*> phrases)
{
    for (const char* phrase : phrases)
        if (input == phrase) return true;
    return false;
}

const std::initializer_list<const char*> loadPhrases = {"LOAD", "LOAD GAME", "LOAD SAVED GAME", "LOAD THE SAVED GAME"};

void load_command()
{
    // A saved game that is missing a file or does not read back cleanly is treated
    // as no saved game at all, and the world stays exactly as it was.
    std::error_code error;
    if (!std::filesystem::is_directory(save_folder(), error) || !load_game()) {
        say("There is no saved game to load.");
        return;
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
    if (is_one_of(input, {"SAVE", "SAVE GAME", "SAVE THE GAME"}) && !player.saveCheck) {
        player.saveCheck = true;
        say("This will erase any game you have saved previously. Are you sure (Y/N)?");
    } else if (yes && player.saveCheck) {
        const bool saved = save_game();
        player.saveCheck = false;
        if (holdSaveAnswer) saveAnswerHeld = saved;
        else say_save_answer(saved);
    } else if (no && player.saveCheck) {
        player.saveCheck = false;
        say("Game not saved.");
    } else if (is_one_of(input, loadPhrases)) {
        load_command();
    } else if (is_one_of(input, {"QUIT", "QUIT GAME", "QUIT THE GAME"}) && !player.quitCheck) {
        player.quitCheck = true;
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

void say_save_answer(bool saved)
{
    saveAnswerHeld.reset();
    // A failed save must never claim success; the game simply goes on.
    say(saved ? "Your game has been saved." : "Game not saved.");
}

SavedGameUse saved_game_use(const std::string& line)
{
    // The same phrases and the same question as system_commands answers them.
    const std::string input = normalise(line);
    if (player.saveCheck && is_one_of(input, {"Y", "YES"})) return SavedGameUse::Write;
    if (is_one_of(input, loadPhrases)) return SavedGameUse::Read;
    return SavedGameUse::None;
}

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
