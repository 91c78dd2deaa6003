#include "interpreter/parser.h"

#include <initializer_list>

#include "interpreter/builtins.h"
#include "interpreter/defaults.h"
#include "interpreter/hints.h"
#include "interpreter/shorthand.h"
#include "interpreter/place_view.h"
#include "interpreter/rules.h"
#include "interpreter/state_answers.h"
#include "interpreter/undo.h"
#include "interpreter/words.h"
#include "persistence/save_game.h"
#include "world/names.h"
#include "world/world.h"

namespace {

// G and AGAIN stand for the last line entered, unless a rule answers them as they are.
bool is_again(Game& g, const std::string& input)
{
    std::string verb;
    std::string noun;
    split_command(input, verb, noun);
    return (input == "G" || input == "AGAIN") && recognised_rule(g, input, verb, noun) == 0;
}

// The rule that would decide the line, if one would.
const Action* deciding_rule(Game& g, const std::string& line)
{
    std::string verb;
    std::string noun;
    split_command(line, verb, noun);
    const int rule = recognised_rule(g, line, verb, noun);
    return rule == 0 ? nullptr : &g.book[rule];
}

bool run_rules(Game& g, const std::string& line)
{
    std::string verb;
    std::string noun;
    split_command(line, verb, noun);
    return evaluate_rules(g, line, verb, noun);
}

// Every stage but the default answers: the rules, the built-in commands, then the rules
// again with the other names of the thing the line names.
bool understood(Game& g, const std::string& line)
{
    if (run_rules(g, line)) return true;
    std::string verb;
    std::string noun;
    split_command(line, verb, noun);
    if (built_in_commands(g, line, verb, noun)) return true;
    for (const std::string& other : other_readings(g, line))
        if (run_rules(g, other)) return true;
    return false;
}

void interpret(Game& g, const std::string& typed);

// TAKE ALL, DROP ALL, and TAKE or DROP or EXAMINE this AND that: each thing in turn, as if
// it were named alone, so a rule that answers one of them still does. False for any other line.
bool each_thing(Game& g, const std::string& line)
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
        std::vector<int> things = taking ? things_to_take(g) : things_carried(g);
        if (things.empty()) g.say(taking ? "There is nothing here to take." : "You are not carrying anything.");
        for (int o : things) {
            if (!run_rules(g, verb + " " + g.object[o].name[0])) taking ? take_object(g, o) : drop_object(g, o);
        }
        return true;
    }
    const std::string::size_type join = noun.find(" AND ");
    if (join == std::string::npos) return false;
    interpret(g, verb + " " + noun.substr(0, join));
    interpret(g, verb + " " + noun.substr(join + 5));
    return true;
}

// A rule that answers the line as typed answers first. Then the player's shorthand is
// spelt out for the rules and the built-in commands; and a line that nobody understood
// is tried once more with the other names of the thing it names, then as the talk or the
// look it means, and last answered by what the game says to a verb it knows.
void interpret(Game& g, const std::string& typed)
{
    const std::string line = shorthand_reading(g, typed);
    note_named_thing(g, typed);
    note_named_thing(g, line);
    if (const auto notCarried = not_carried(line, g.object, deciding_rule(g, typed))) {
        g.say(*notCarried);  // before any person's refusal
        return;
    }
    if (run_rules(g, typed)) return;
    if (line != typed && run_rules(g, line)) return;
    if (each_thing(g, line)) return;
    if (understood(g, line)) return;
    for (const auto& reading : {talk_reading(line), examine_reading(line)})
        if (reading && understood(g, *reading)) return;
    if (default_answer(g, line)) return;
    g.say("I do not understand.");
}

const std::initializer_list<const char*> loadPhrases = {"LOAD", "LOAD GAME", "LOAD SAVED GAME", "LOAD THE SAVED GAME"};

void say_what_is_in_the_way(Narration& narration, const std::filesystem::path& blocker)
{
    if (!blocker.empty()) narration.say(blocker.string() + " is in the way.", true);
}

void load_command(Game& g)
{
    // Whatever goes wrong, the world stays exactly as it was, and the answer says why.
    const LoadResult loaded = load_game(g.state);
    switch (loaded.outcome) {
    case LoadOutcome::Loaded: break;
    case LoadOutcome::NoSavedGame: g.say("There is no saved game to load."); break;
    case LoadOutcome::Damaged: g.say("Your saved game is damaged and cannot be loaded."); break;
    case LoadOutcome::Unreadable: g.say("Your saved game cannot be read."); break;
    case LoadOutcome::Busy: g.say("Another game is using your saved game. Try again in a moment."); break;
    }
    if (loaded.outcome != LoadOutcome::Loaded) {
        say_what_is_in_the_way(g.narration, loaded.inTheWay);
        return;
    }
    g.state = *loaded.state;
    g.say("Your saved game has been loaded.");
    describe_place(g);
}

// SAVE, LOAD, QUIT and the answers to their questions; true when the line was one of them.
bool system_commands(Game& g, const std::string& input)
{
    const bool yes = is_one_of(input, {"Y", "YES"});
    const bool no = is_one_of(input, {"N", "NO"});
    Question& asked = g.talk.asked;
    // Asking one question drops the other: a Y or N always answers the question asked last.
    if (is_one_of(input, {"SAVE", "SAVE GAME", "SAVE THE GAME"}) && asked != Question::Save) {
        asked = Question::Save;
        g.say("This will erase any game you have saved previously. Are you sure (Y/N)?");
    } else if (yes && asked == Question::Save) {
        const SaveResult saved = save_game(g.state);
        asked = Question::None;
        g.outcome = saved.saved ? Outcome::Saved : Outcome::Refused;
        g.inTheWay = saved.inTheWay;
    } else if (no && asked == Question::Save) {
        asked = Question::None;
        g.say("Game not saved.");
    } else if (is_one_of(input, loadPhrases)) {
        undo_before_command(g);  // UNDO takes a LOAD back like any other move
        load_command(g);
        undo_after_command(g);
    } else if (is_one_of(input, {"QUIT", "QUIT GAME", "QUIT THE GAME"}) && asked != Question::Quit) {
        asked = Question::Quit;
        g.say("Are you sure you want to quit (Y/N)?");
    } else if (yes && asked == Question::Quit) {
        g.outcome = Outcome::Quit;
    } else if (no && asked == Question::Quit) {
        asked = Question::None;
        g.say("Ok. The adventure continues...");
    } else {
        return false;
    }
    return true;
}

// Once the adventure is over, won or lost, the world stays as it ended: only taking the
// last move back, starting again, loading, quitting and help act. LOOK shows the last page
// again, as HELP's last line offers.
bool acts_after_the_end(Game& g, const std::string& input)
{
    const bool answering = g.talk.asked != Question::None && is_one_of(input, {"Y", "YES", "N", "NO"});
    return answering || is_one_of(input, {"UNDO", "HELP", "LOOK", "L", "QUIT", "QUIT GAME", "QUIT THE GAME", "RE-START",
                                          "RESTART", "START AGAIN"}) ||
           is_one_of(input, loadPhrases);
}

bool adventure_over(Game& g) { return g.player.location == place::endFailed || g.player.location == place::endCompleted; }

}  // namespace

void say_save_answer(Narration& narration, bool saved, const std::filesystem::path& inTheWay)
{
    // A failed save must never claim success; the game simply goes on.
    narration.say(saved ? "Your game has been saved." : "Game not saved.", true);
    if (!saved) say_what_is_in_the_way(narration, inTheWay);
}

SavedGameUse saved_game_use(Game& g, const std::string& line)
{
    // The same phrases and the same question as system_commands answers them.
    std::string input = normalise(line);
    // G and AGAIN do what the line they repeat does.
    if (is_again(g, input)) input = g.talk.lastCommand;
    if (g.talk.asked == Question::Save && is_one_of(input, {"Y", "YES"})) return SavedGameUse::Write;
    if (is_one_of(input, loadPhrases)) return SavedGameUse::Read;
    return SavedGameUse::None;
}

TurnResult interpret_line(Game& g, std::string input)
{
    g.outcome = Outcome::GoesOn;
    g.inTheWay.clear();
    input = normalise(input);
    std::string& lastCommand = g.talk.lastCommand;
    if (is_again(g, input)) {
        if (lastCommand.empty()) {
            g.say("You have done nothing yet to do again.");
            return {};
        }
        input = lastCommand;
    }
    const std::string previousCommand = lastCommand;  // HINT asked for again at once speaks plainer
    lastCommand = input;
    // HINT only speaks; after the end it says how to go on.
    if (hint_command(g, input, previousCommand)) return {};
    if (adventure_over(g) && !acts_after_the_end(g, input)) {
        g.say("Your adventure is over. Enter 'UNDO', 'RESTART', 'LOAD', 'QUIT' or 'HELP'.");
        return {};
    }

    if (!system_commands(g, input)) {
        if (input == "UNDO") {
            undo_command(g);
        } else {
            const bool onJournalPage = g.player.location == place::journal;
            undo_before_command(g);
            interpret(g, input);
            if (onJournalPage && g.player.location != place::journal)
                undo_forget_all(g.undo);  // the story has begun: UNDO never turns back to the journal page
            else
                undo_after_command(g, g.outcome == Outcome::Restart);  // RESTART builds its new world only afterwards
        }
    }
    return {g.outcome, g.inTheWay};
}
