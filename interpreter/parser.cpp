#include "interpreter/parser.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <optional>
#include <unordered_set>
#include <utility>

#include "interpreter/builtins.h"
#include "interpreter/defaults.h"
#include "interpreter/grammar.h"
#include "interpreter/hints.h"
#include "interpreter/library.h"
#include "interpreter/shorthand.h"
#include "interpreter/place_view.h"
#include "interpreter/rules.h"
#include "interpreter/state_answers.h"
#include "interpreter/undo.h"
#include "interpreter/words.h"
#include "world/model.h"
#include "world/names.h"
#include "world/scenery.h"
#include "world/world.h"

namespace {

// G and AGAIN stand for the last line entered, unless a rule answers them as they are.
bool is_again(Game& g, const std::string& input)
{
    std::string verb;
    std::string noun;
    split_command(input, verb, noun);
    return is_again_word(input) && recognised_rule(g, input, verb, noun) == 0;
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

bool run_rules(Game& g, const std::string& line, bool asTyped = true)
{
    std::string verb;
    std::string noun;
    split_command(line, verb, noun);
    return evaluate_rules(g, line, verb, noun, asTyped);
}

// Every stage but the default answers: the rules, the built-in commands, then the rules
// again with the other names of the thing the line names.
bool understood(Game& g, const std::string& line, bool asTyped = true)
{
    if (run_rules(g, line, asTyped)) return true;
    if (built_in_commands(g, parse_command(line))) return true;
    for (const std::string& other : other_readings(g, line))
        if (run_rules(g, other)) return true;
    return false;
}

void interpret(Game& g, const std::string& typed);

// The highest-numbered thing in reach a phrase names, as EXAMINE chooses; 0 if none.
int thing_in_reach(Game& g, const std::string& phrase)
{
    int found = 0;
    for (int i = 1; i < maxObjects; ++i) {
        const Object& o = g.object[i];
        if (in_reach(o, g.player.location) && std::find(o.name.begin(), o.name.end(), phrase) != o.name.end()) found = i;
    }
    return found;
}

bool named_by_any(const Object& o, const std::vector<std::string>& phrases)
{
    for (const std::string& p : phrases)
        if (std::find(o.name.begin(), o.name.end(), p) != o.name.end()) return true;
    return false;
}

// TAKE ALL, DROP ALL (EXCEPT or BUT this), and any verb with this AND that: each thing in
// turn, as if it were named alone, so a rule that answers one of them still does. False for
// any other line.
bool each_thing(Game& g, const Command& c)
{
    const bool taking = c.verb == "TAKE";
    const bool dropping = c.verb == "DROP";
    if (c.all && c.things.empty() && (taking || dropping)) {
        std::vector<int> things = taking ? things_to_take(g) : things_carried(g);
        std::erase_if(things, [&](int o) { return named_by_any(g.object[o], c.except); });
        if (things.empty()) g.say(taking ? "There is nothing here to take." : "You are not carrying anything.");
        for (int o : things) {
            if (!run_rules(g, c.typedVerb + " " + g.object[o].name[0])) taking ? take_object(g, o) : drop_object(g, o);
        }
        return true;
    }
    if (c.things.size() < 2 || c.all) return false;
    for (const std::string& thing : c.things) {
        Command one = c;
        one.things = {thing};
        interpret(g, command_line_of(one, c.typedVerb, true, false));
    }
    return true;
}

// Which way a thing leads from here, for CLIMB UP and CLIMB DOWN it and CROSS it: the way
// the particle names, or the one way out over it.
bool go_by_way_of(Game& g, const Command& c)
{
    if (c.thing().empty() || !names_something_here(g, c.thing())) return false;
    const Location& here = g.location[g.player.location];
    if (c.verb == "CLIMB" && (c.particle == "UP" || c.particle == "DOWN")) {
        const Direction way = c.particle == "UP" ? Up : Down;
        if (here.exit[way] == 0) return false;
        go(g, way);
        return true;
    }
    if (c.verb == "CROSS")
        for (const Crossing& crossing : crossings())
            if (crossing.place == g.player.location) {
                go(g, crossing.way);
                return true;
            }
    return false;
}

// CLIMB UP THE ROPE where the only way is down, or CLIMB DOWN where it is up: the rule for
// CLIMB ROPE would take the player the other way, so the way asked for is refused as moving
// refuses it. Where neither way leads anywhere (a tree), the rules answer as they do.
bool climbing_the_wrong_way(Game& g, const Command& c)
{
    if (c.verb != "CLIMB" || (c.particle != "UP" && c.particle != "DOWN") || c.thing().empty()) return false;
    const Location& here = g.location[g.player.location];
    const bool up = c.particle == "UP";
    if (here.exit[up ? Up : Down] != 0 || here.exit[up ? Down : Up] == 0) return false;
    g.say("You cannot go that way.");
    return true;
}

// What a seasoned player types that no rule took in any of its words: TAKE X FROM Y, CLIMB
// UP X, and the questions about the game itself.
bool seasoned_forms(Game& g, const Command& c)
{
    if (c.verb == "TAKE" && in_set(c.preposition, WordSet::TakenFrom) && c.things.size() == 1 && !c.all) {
        const int from = thing_in_reach(g, c.second);
        if (from == 0 && !names_something_here(g, c.second)) {
            g.say("You see no such thing here.");
            return true;
        }
        const int taken = thing_in_reach(g, c.thing());
        // Only what lies in or on that thing, or beside it here.
        if (taken != 0 && g.object[taken].inside != 0 && g.object[taken].inside != from) {
            g.say("That is not there.");
            return true;
        }
        interpret(g, c.typedVerb + " " + c.thing());
        return true;
    }
    return go_by_way_of(g, c);
}

// BUY THE BEADS with their price in hand: the price is given, as the seller's rule for it
// asks, and the thing bought comes into sight. False for any other line, or where no thing
// carried buys it; a rule that answers BUY as written then answers as before.
bool buying(Game& g, const Command& c, const std::string& typed)
{
    if (c.verb != "BUY" || c.things.size() != 1 || !c.preposition.empty()) return false;
    // A rule that sells the thing as typed keeps its answer where it succeeds.
    const Action* asTyped = deciding_rule(g, typed);
    if (asTyped != nullptr && rule_succeeds(g, static_cast<int>(asTyped - g.book.data()))) return false;
    for (int price = 1; price < maxObjects; ++price) {
        if (g.object[price].location != place::carried) continue;
        const std::string giving = "GIVE " + g.object[price].name[0];
        const Action* rule = deciding_rule(g, giving);
        if (rule == nullptr || !rule_succeeds(g, static_cast<int>(rule - g.book.data()))) continue;
        for (int bought : rule->successObjectMakeVisible)
            if (bought != 0 && !g.object[bought].visible && named_by_any(g.object[bought], {c.thing()}))
                return run_rules(g, giving, false);
    }
    return false;
}

const KnownWords& scenery_words()
{
    static const KnownWords known = [] {
        KnownWords words;
        for (const Scenery& s : scenery)
            for (const std::string& n : s.names) words.add(n);
        return words;
    }();
    return known;
}

// Whether `word` is one of the words of `phrase`.
bool has_word(const std::string& phrase, const std::string& word)
{
    for (std::size_t at = phrase.find(word); at != std::string::npos; at = phrase.find(word, at + 1)) {
        const std::size_t end = at + word.size();
        if ((at == 0 || phrase[at - 1] == ' ') && (end == phrase.size() || phrase[end] == ' ')) return true;
    }
    return false;
}

// The first word of a line the game does not know, and the known word it is one typing slip
// from (or empty); nothing when the game knows every word. The things' names are read as
// they stand, since a loaded game brings its own.
std::optional<std::pair<std::string, std::string>> unknown_word(Game& g, const std::string& line)
{
    const std::shared_ptr<const RuleIndex> index = index_of(g.book);
    const KnownWords& book = index->words;
    const auto named_by_a_thing = [&](const std::string& word) {
        for (int i = 1; i < maxObjects; ++i) {
            for (const std::string& n : g.object[i].name)
                if (!n.empty() && has_word(n, word)) return true;
            for (const std::string& n : model_of(i).otherNames)
                if (has_word(n, word)) return true;
        }
        return false;
    };
    const std::vector<std::string> words = words_of(line);
    for (const std::string& word : words) {
        if (is_grammar_word(word) || default_verb(g.book, word) || book.set.contains(word) ||
            scenery_words().set.contains(word) || named_by_a_thing(word))
            continue;
        // The last word of a line the command line cut at its last key may be cut short
        // itself: it is no slip.
        if (line.size() >= commandLineKeys && &word == &words.back()) return std::make_pair(std::string(), std::string());
        std::string meant = one_slip_from(word, book.ordered);
        if (meant.empty()) {
            KnownWords things;
            for (int i = 1; i < maxObjects; ++i)
                for (const std::string& n : g.object[i].name) things.add(n);
            meant = one_slip_from(word, things.ordered);
        }
        if (meant.empty()) meant = one_slip_from(word, scenery_words().ordered);
        return std::make_pair(word, meant);
    }
    return std::nullopt;
}

// A command no stage answered, with the first word the game does not know named, or the
// known word it was one slip from.
void not_understood(Game& g, const std::string& line)
{
    const auto unknown = unknown_word(g, line);
    if (!unknown) {
        g.say("I do not understand.");
        return;
    }
    const auto& [word, meant] = *unknown;
    if (word.empty()) {
        g.say("I do not understand.");
        return;
    }
    g.say("I do not understand.~" +
          (meant.empty() ? "I do not know the word '" + word + "'." : "Did you mean " + meant + "?"));
    // YES runs the line as it was meant.
    if (!meant.empty()) {
        std::vector<std::string> words = words_of(line);
        std::replace(words.begin(), words.end(), word, meant);
        g.talk.offered = joined(words);
    }
}

// IT and THEM: the thing acted on, never the one it was done with. A line that acts on
// nothing named but speaks to someone (TALK TO THE MAN) names them.
void note_acted_on(Game& g, const Command& c, const std::string& typed, const std::string& line)
{
    note_person_named(g, c.thing());
    note_person_named(g, c.second);
    if (!c.thing().empty() && names_something_here(g, c.thing())) {
        note_named_thing(g, c.typedVerb + " " + c.thing());
        return;
    }
    note_named_thing(g, typed);
    note_named_thing(g, line);
    // X FLOWERS names the flowers a rule knows by EXAMINE FLOWERS.
    if (c.verb != c.typedVerb && !c.thing().empty()) note_named_thing(g, c.verb + " " + c.thing());
}

// The line is read once into a command. Only a gift the player does not carry, and BUY with
// the price in hand, come before the rules; then a rule that answers the line as typed
// answers first. Then the player's shorthand is spelt out for the rules; then the rules are
// tried in their own words (the verb's other words, THE dropped or added, the story's acts
// spelt out). Then the things named one by one, the seasoned player's forms, the built-in
// commands on the command; and a line that nobody understood is tried once more with the
// other names of the thing it names, then as the talk or the look it means, and last
// answered by what the game says to a verb it knows, or with the word it does not know.
void interpret(Game& g, const std::string& typed)
{
    // ABBOT, OPEN THE GATE: no rule is written with a comma.
    if (addressed_to_someone(g, typed)) return;
    const std::string line = shorthand_reading(g, typed);
    const Command command = parse_command(line);
    note_acted_on(g, command, typed, line);
    if (const auto notCarried = not_carried(command, g.object, [&] { return deciding_rule(g, typed); })) {
        g.say(*notCarried);  // before any person's refusal
        return;
    }
    if (buying(g, command, typed)) return;
    // A rule for anything at all gives way to what the thing is (the chickens fed) and to a
    // rule before it that names the things by other names (THE GYPSY LEADER as LEADER).
    const Action* typedRule = deciding_rule(g, typed);
    const Action* deciding = typedRule;
    // FEED is GIVE to the rules.
    if (deciding == nullptr && command.verb != command.typedVerb && command.verb == "GIVE")
        deciding = deciding_rule(g, command_line_of(command, command.verb, true, false));
    if (deciding != nullptr && deciding->noun[0] == anyNoun) {
        const int number = static_cast<int>(deciding - g.book.data());
        if (library_before_rules(g, command, number) || rule_by_meaning(g, command, number)) return;
    }
    // The rule that answers the line as typed.
    if (typedRule != nullptr) {
        decide_by_rule(g, static_cast<int>(typedRule - g.book.data()));
        return;
    }
    // A person asked about something answers it before any one speech of theirs.
    if (asked_about(g, line)) return;
    if (line != typed && run_rules(g, line, false)) return;
    if (command.verb == "HELP" && command.typedVerb != "HELP") {
        g.say("Enter 'HELP' for how to play, or 'HINT' for a hint where you stand.");
        return;
    }
    if (climbing_the_wrong_way(g, command)) return;
    const auto rulesKnow = [&](const std::string& verb) { return rules_know_verb(g.book, verb); };
    for (const std::string& reading : readings_in_rule_words(command, line, rulesKnow)) {
        // The story's acts spelt out in another verb act only on what is here: USE THE STAKE ON
        // THE VAMPIRE is not a stake shown to whoever else stands here, nor one not carried.
        const Command read = parse_command(reading);
        if (read.verb != command.verb &&
            ((!read.second.empty() && !names_something_here(g, read.second)) ||
             not_carried(read, g.object, [] { return nullptr; })))
            continue;
        if (run_rules(g, reading, false)) return;
    }
    if (each_thing(g, command)) return;
    if (seasoned_forms(g, command)) return;
    if (understood(g, line, line == typed)) return;
    // The command in plain words: the manner set aside, the vocabulary's own verb.
    const std::string plain = command_line_of(command, command.typedVerb, true, false);
    const std::string own = command_line_of(command, command.verb, true, false);
    if (command.setAside && understood(g, plain, false)) return;
    const bool rulesKnowTheVerb = rules_know_verb(g.book, command.typedVerb);
    if (!rulesKnowTheVerb && own != line && own != plain && understood(g, own, false)) return;
    for (const auto& reading : {talk_reading(command), examine_reading(command)})
        if (reading && understood(g, *reading)) return;
    if (library_answer(g, command, typed)) return;
    // OPEN THE DOOR WITH GREA, a line cut short: the word the game does not know is named
    // rather than a thing said to be missing.
    if (!command.second.empty() && !names_something_here(g, command.second) && unknown_word(g, command.second)) {
        not_understood(g, typed);
        return;
    }
    if (default_answer(g, command)) return;
    not_understood(g, typed);
}

// A thing named alone, just after "What do you want to examine?": the examining of it.
std::string answering_what(Game& g, const std::string& askedFor, const std::string& input)
{
    if (askedFor.empty()) return input;
    std::string verb;
    std::string noun;
    split_command(input, verb, noun);
    const std::vector<std::string> words = words_of(input);
    const bool article = !words.empty() && is_article(words.front());
    const std::string thing = article ? joined(words, 1) : input;
    if (recognised_rule(g, input, verb, noun) != 0) return input;
    if (!article && (default_verb(g.book, verb) || is_grammar_word(verb))) return input;
    if (!names_something_here(g, thing)) return input;
    std::string upper = askedFor;
    for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return upper + " " + input;
}

void say_what_is_in_the_way(Narration& narration, const std::filesystem::path& blocker)
{
    if (!blocker.empty()) narration.say(blocker.string() + " is in the way.", true);
}

void load_command(Game& g)
{
    // Whatever goes wrong, the world stays exactly as it was, and the answer says why.
    const LoadedGame loaded = g.saved.load(g.state);
    switch (loaded.outcome) {
    case SavedGameRead::Loaded: break;
    case SavedGameRead::NoSavedGame: g.say("There is no saved game to load."); break;
    case SavedGameRead::Damaged: g.say("Your saved game is damaged and cannot be loaded."); break;
    case SavedGameRead::Unreadable: g.say("Your saved game cannot be read."); break;
    case SavedGameRead::Busy: g.say("Another game is using your saved game. Try again in a moment."); break;
    }
    if (loaded.outcome != SavedGameRead::Loaded) {
        say_what_is_in_the_way(g.narration, loaded.inTheWay);
        return;
    }
    g.state = *loaded.state;
    g.say("Your saved game has been loaded.");
    describe_place(g);
}

void save_command(Game& g)
{
    Narration& narration = g.narration;
    const std::string saved = g.saved.saved_answer();
    // A failed save must never claim success; the game simply goes on.
    g.saved.save(g.state, [&narration, saved](const SaveAnswer& answer) {
        narration.say(answer.saved ? saved : "Game not saved.", true);
        if (!answer.saved) say_what_is_in_the_way(narration, answer.inTheWay);
    });
}

// SAVE, LOAD, QUIT and the answers to their questions; true when the line was one of them.
bool system_commands(Game& g, GameCommand command)
{
    const bool yes = command == GameCommand::Yes;
    const bool no = command == GameCommand::No;
    Question& asked = g.talk.asked;
    // Asking one question drops the other: a Y or N always answers the question asked last.
    if (command == GameCommand::Save && asked != Question::Save) {
        asked = Question::Save;
        // Only a game saved before is worth a warning.
        g.say(g.saved.exists() ? "This will erase any game you have saved previously. Are you sure (Y/N)?"
                               : "Do you want to save your game (Y/N)?");
    } else if (yes && asked == Question::Save) {
        asked = Question::None;
        save_command(g);
    } else if (no && asked == Question::Save) {
        asked = Question::None;
        g.say("Game not saved.");
    } else if (command == GameCommand::Load) {
        const bool onJournalPage = is_opening_page(g.player.location);
        undo_before_command(g);  // UNDO takes a LOAD back like any other move
        load_command(g);
        if (onJournalPage && !is_opening_page(g.player.location))
            undo_forget_all(g.undo);  // a game loaded on the journal page begins there, as START does
        else
            undo_after_command(g);
    } else if (command == GameCommand::Quit && asked != Question::Quit) {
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
// last move back, starting again, loading, quitting, the music and help act. LOOK shows the
// last page again, as HELP's last line offers.
bool acts_after_the_end(Game& g, const std::string& input, const Command& read, GameCommand command)
{
    const bool answering =
        g.talk.asked != Question::None && (command == GameCommand::Yes || command == GameCommand::No);
    return answering || command == GameCommand::Undo || input == "HELP" || looks_around(read) ||
           command == GameCommand::Quit || command == GameCommand::Restart || command == GameCommand::Load ||
           command == GameCommand::MusicOn || command == GameCommand::MusicOff;
}

bool adventure_over(Game& g) { return ends_the_adventure(g.player.location); }

// A line of several commands: OPEN DRAWER THEN TAKE GARLIC, OPEN DRAWER. TAKE GARLIC, and
// OPEN DRAWER AND TAKE GARLIC where the word after AND is a verb and names no thing. One
// part for a line of one command, or one a rule knows whole.
std::vector<std::string> commands_in(Game& g, const std::string& line)
{
    std::string spaced;
    for (const char c : line) spaced += c == '.' ? std::string(" THEN ") : std::string(1, c);
    const std::vector<std::string> words = words_of(normalise(spaced));
    const auto starts_a_name = [&](const std::string& word) {
        for (int i = 1; i < maxObjects; ++i)
            for (const std::string& n : g.object[i].name)
                if (n == word || n.rfind(word + " ", 0) == 0) return true;
        return false;
    };
    std::vector<std::string> parts;
    std::vector<std::string> part;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const bool then = words[i] == "THEN";
        const bool andVerb = words[i] == "AND" && i + 1 < words.size() && !part.empty() &&
                             default_verb(g.book, words[i + 1]) && !starts_a_name(words[i + 1]);
        if (then || andVerb) {
            if (!part.empty()) parts.push_back(joined(part));
            part.clear();
        } else {
            part.push_back(words[i]);
        }
    }
    if (!part.empty()) parts.push_back(joined(part));
    if (parts.size() > 1 && deciding_rule(g, line) != nullptr) return {line};
    return parts;
}

}  // namespace

TurnResult interpret_line(Game& g, std::string input)
{
    g.outcome = Outcome::GoesOn;
    ++g.undo.commandsEntered;
    const Picture shown = picture_of(g.state, g.player.location);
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
    input = answering_what(g, std::exchange(g.talk.askedFor, std::string()), input);
    // A thing named alone after "Which do you mean, ...?" completes the line asked about.
    if (!g.talk.whichThings.empty()) {
        std::string verb;
        std::string noun;
        split_command(input, verb, noun);
        const std::string meant = recognised_rule(g, input, verb, noun) != 0 ? input : answering_which(g, input);
        g.talk.whichPhrase.clear();
        g.talk.whichThings.clear();
        g.talk.whichLine.clear();
        if (meant != input) lastCommand = input = meant;
    }
    // YES to "Did you mean ...?" runs the line meant.
    const std::string offered = std::exchange(g.talk.offered, std::string());
    if (!offered.empty() && g.talk.asked == Question::None && game_command(input) == GameCommand::Yes) {
        input = offered;
        lastCommand = input;
    }
    // Several commands on one line, each in turn, as if typed one after another; AGAIN
    // repeats them all.
    if (const std::vector<std::string> parts = commands_in(g, input); parts.size() > 1) {
        TurnResult last;
        for (const std::string& part : parts) {
            last = interpret_line(g, part);
            if (last.outcome != Outcome::GoesOn || g.talk.asked != Question::None || adventure_over(g)) break;
        }
        lastCommand = input;
        return last;
    }
    // HINT only speaks; after the end it says how to go on.
    if (hint_command(g, input, previousCommand)) return {};
    // The game's own commands, read from the line once.
    const Command read = parse_command(input);
    const GameCommand command = game_command(read);
    if (adventure_over(g) && !acts_after_the_end(g, input, read, command)) {
        g.say("Your adventure is over. Enter 'UNDO', 'RESTART', 'LOAD', 'QUIT' or 'HELP'.");
        return {};
    }

    g.undo.command = input;  // what UNDO names when it takes this back later
    if (!system_commands(g, command)) {
        if (command == GameCommand::Undo) {
            undo_command(g);
        } else {
            const bool onJournalPage = is_opening_page(g.player.location);
            const bool pressedBefore = pressed(g);
            undo_before_command(g);
            interpret(g, input);
            if (!g.talk.whichThings.empty() && g.talk.whichLine.empty()) g.talk.whichLine = input;
            note_place_seen(g);
            if (!adventure_over(g)) press_on(g, pressedBefore);
            if (onJournalPage && !is_opening_page(g.player.location))
                undo_forget_all(g.undo);  // the story has begun: UNDO never turns back to the journal page
            else
                undo_after_command(g, g.outcome == Outcome::Restart);  // RESTART builds its new world only afterwards
        }
    }
    show_changed_picture(g, shown);
    return {g.outcome};
}
