#include "interpreter/parser.h"

#include <initializer_list>

#include "interpreter/defaults.h"
#include "interpreter/hints.h"
#include "interpreter/shorthand.h"
#include "interpreter/rules.h"
#include "interpreter/state_answers.h"
#include "interpreter/undo.h"
#include "interpreter/words.h"
#include "persistence/save_game.h"
#include "session/in_progress.h"
#include "session/location_view.h"
#include "session/text_pane.h"
#include "world/names.h"
#include "world/world.h"

namespace {

// G and AGAIN stand for the last line entered, unless a rule answers them as they are.
bool is_again(const std::string& input)
{
    std::string verb;
    std::string noun;
    split_command(input, verb, noun);
    return (input == "G" || input == "AGAIN") && recognised_rule(input, verb, noun) == 0;
}

// The rule that would decide the line, if one would.
const Action* deciding_rule(const std::string& line)
{
    std::string verb;
    std::string noun;
    split_command(line, verb, noun);
    const int rule = recognised_rule(line, verb, noun);
    return rule == 0 ? nullptr : &action[rule];
}

bool run_rules(const std::string& line)
{
    std::string verb;
    std::string noun;
    split_command(line, verb, noun);
    return evaluate_rules(line, verb, noun);
}

// Every stage but the default answers: the rules, the built-in commands, then the rules
// again with the other names of the thing the line names.
bool understood(const std::string& line)
{
    if (run_rules(line)) return true;
    std::string verb;
    std::string noun;
    split_command(line, verb, noun);
    if (built_in_commands(line, verb, noun)) return true;
    for (const std::string& other : other_readings(line))
        if (run_rules(other)) return true;
    return false;
}

void interpret(const std::string& typed);

// TAKE ALL, DROP ALL, and TAKE or DROP or EXAMINE this AND that: each thing in turn, as if
// it were named alone, so a rule that answers one of them still does. False for any other line.
bool each_thing(const std::string& line)
{
    std::string verb;
    std::string noun;
    split_command(line, verb, noun);
    if (line.compare(0, 8, "PICK UP ") == 0) {
        verb = "TAKE";
        noun = line.substr(8);
    }
    const bool taking = is_one_of(verb, {"TAKE", "GET", "COLLECT", "GRAB"});
    const bool dropping = is_one_of(verb, {"DROP", "RELEASE", "DISCARD"});
    const bool looking = is_one_of(verb, {"EXAMINE", "EXAM", "EX", "INSPECT"});
    if (!taking && !dropping && !looking) return false;
    if (is_one_of(noun, {"ALL", "EVERYTHING", "ALL OF IT", "THE LOT"}) && !looking) {
        std::vector<int> things = taking ? things_to_take() : things_carried();
        if (things.empty()) say(taking ? "There is nothing here to take." : "You are not carrying anything.");
        for (int o : things) {
            if (!run_rules(verb + " " + object[o].name[0])) taking ? take_object(o) : drop_object(o);
        }
        return true;
    }
    const std::string::size_type join = noun.find(" AND ");
    if (join == std::string::npos) return false;
    interpret(verb + " " + noun.substr(0, join));
    interpret(verb + " " + noun.substr(join + 5));
    return true;
}

// A rule that answers the line as typed answers first. Then the player's shorthand is
// spelt out for the rules and the built-in commands; and a line that nobody understood
// is tried once more with the other names of the thing it names, then as the talk or the
// look it means, and last answered by what the game says to a verb it knows.
void interpret(const std::string& typed)
{
    const std::string line = shorthand_reading(typed);
    note_named_thing(typed);
    note_named_thing(line);
    if (const auto notCarried = not_carried(line, object, deciding_rule(typed))) {
        say(*notCarried);  // before any person's refusal
        return;
    }
    if (run_rules(typed)) return;
    if (line != typed && run_rules(line)) return;
    if (each_thing(line)) return;
    if (understood(line)) return;
    for (const auto& reading : {talk_reading(line), examine_reading(line)})
        if (reading && understood(*reading)) return;
    if (default_answer(line)) return;
    say("I do not understand.");
}

const std::initializer_list<const char*> loadPhrases = {"LOAD", "LOAD GAME", "LOAD SAVED GAME", "LOAD THE SAVED GAME"};

// A folder or a link where the saved game needs a file of its own stops every SAVE or LOAD
// until it is moved, so the player is told where it is.
void say_what_is_in_the_way()
{
    const std::filesystem::path blocker = saved_game_in_the_way();
    if (!blocker.empty()) say(blocker.string() + " is in the way.");
}

void load_command()
{
    // Whatever goes wrong, the world stays exactly as it was, and the answer says why.
    const LoadOutcome outcome = load_game();
    switch (outcome) {
    case LoadOutcome::Loaded: break;
    case LoadOutcome::NoSavedGame: say("There is no saved game to load."); break;
    case LoadOutcome::Damaged: say("Your saved game is damaged and cannot be loaded."); break;
    case LoadOutcome::Unreadable: say("Your saved game cannot be read."); break;
    case LoadOutcome::Busy: say("Another game is using your saved game. Try again in a moment."); break;
    }
    if (outcome != LoadOutcome::Loaded) {
        say_what_is_in_the_way();
        return;
    }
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
        if (in_progress().holdSaveAnswer) in_progress().saveAnswerHeld = saved;
        else say_save_answer(saved);
    } else if (no && player.saveCheck) {
        player.saveCheck = false;
        say("Game not saved.");
    } else if (is_one_of(input, loadPhrases)) {
        undo_before_command();  // UNDO takes a LOAD back like any other move
        load_command();
        undo_after_command();
    } else if (is_one_of(input, {"QUIT", "QUIT GAME", "QUIT THE GAME"}) && !player.quitCheck) {
        player.quitCheck = true;
        player.saveCheck = false;
        say("Are you sure you want to quit (Y/N)?");
    } else if (yes && player.quitCheck) {
        in_progress().ended = true;
    } else if (no && player.quitCheck) {
        player.quitCheck = false;
        say("Ok. The adventure continues...");
    } else {
        return false;
    }
    return true;
}

// Once the adventure is over, won or lost, the world stays as it ended: only taking the
// last move back, starting again, loading, quitting and help act. LOOK shows the last page
// again, as HELP's last line offers.
bool acts_after_the_end(const std::string& input)
{
    const bool answering = (player.saveCheck || player.quitCheck) && is_one_of(input, {"Y", "YES", "N", "NO"});
    return answering || is_one_of(input, {"UNDO", "HELP", "LOOK", "L", "QUIT", "QUIT GAME", "QUIT THE GAME", "RE-START",
                                          "RESTART", "START AGAIN"}) ||
           is_one_of(input, loadPhrases);
}

bool adventure_over() { return player.location == place::endFailed || player.location == place::endCompleted; }

}  // namespace

void say_save_answer(bool saved)
{
    in_progress().saveAnswerHeld.reset();
    // A failed save must never claim success; the game simply goes on.
    say(saved ? "Your game has been saved." : "Game not saved.");
    if (!saved) say_what_is_in_the_way();
}

SavedGameUse saved_game_use(const std::string& line)
{
    // The same phrases and the same question as system_commands answers them.
    std::string input = normalise(line);
    // G and AGAIN do what the line they repeat does.
    if (is_again(input)) input = in_progress().lastCommand;
    if (player.saveCheck && is_one_of(input, {"Y", "YES"})) return SavedGameUse::Write;
    if (is_one_of(input, loadPhrases)) return SavedGameUse::Read;
    return SavedGameUse::None;
}


void parser(std::string input)
{
    input = normalise(input);
    std::string& lastCommand = in_progress().lastCommand;
    if (is_again(input)) {
        if (lastCommand.empty()) {
            say("You have done nothing yet to do again.");
            return;
        }
        input = lastCommand;
    }
    const std::string previousCommand = lastCommand;  // HINT asked for again at once speaks plainer
    lastCommand = input;
    // HINT only speaks; after the end it says how to go on.
    if (hint_command(input, previousCommand)) return;
    if (adventure_over() && !acts_after_the_end(input)) {
        say("Your adventure is over. Enter 'UNDO', 'RESTART', 'LOAD', 'QUIT' or 'HELP'.");
        return;
    }

    if (system_commands(input)) return;
    if (input == "UNDO") {
        undo_command();
        return;
    }
    const bool onJournalPage = player.location == place::journal;
    undo_before_command();
    interpret(input);
    if (onJournalPage && player.location != place::journal)
        undo_forget_all();  // the story has begun: UNDO never turns back to the journal page
    else
        undo_after_command(in_progress().restartRequested);  // RESTART builds its new world only afterwards
}
