#include "interpreter/defaults.h"

#ifndef VARNHOLT_VERSION
#error "VARNHOLT_VERSION is set by the build from the project's version"
#endif

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <optional>
#include <vector>

#include "interpreter/builtins.h"
#include "interpreter/grammar.h"
#include "interpreter/place_view.h"
#include "interpreter/rules.h"
#include "interpreter/shorthand.h"
#include "interpreter/state_answers.h"
#include "interpreter/words.h"
#include "world/model.h"
#include "world/names.h"
#include "world/senses.h"
#include "world/world.h"

namespace {

// What a command speaks of: the thing acted on, and the one it is given, shown or thrown
// to (GIVE GARLIC TO MAN), or used with (KILL WOLF WITH STAKE).
struct Nouns {
    std::string direct;
    std::string other;
};

// The highest-numbered object in reach that the phrase names, as EXAMINE chooses; 0 if none.
int object_in_reach(Game& g, const std::string& phrase)
{
    int found = 0;
    for (int i = 1; i < maxObjects; ++i)
        if (in_reach(g.object[i], g.player.location) && std::find(g.object[i].name.begin(), g.object[i].name.end(), phrase) != g.object[i].name.end())
            found = i;
    return found;
}

// Whom the game's people are spoken of as, for the answers that name no one.
struct Person {
    int thing;
    const char* pronoun;
    bool plural;
};

std::optional<Person> person(Game& g, int o)
{
    if (o <= 0 || o >= maxObjects || !model_of(o).heeds) return std::nullopt;
    if (g.object[o].location != g.player.location || !g.object[o].visible) return std::nullopt;
    switch (model_of(o).kind) {
    case ThingKind::Man: return Person{o, "He", false};
    case ThingKind::Woman: return Person{o, "She", false};
    case ThingKind::People: return Person{o, "They", true};
    default: return Person{o, "It", false};
    }
}

std::optional<Person> anyone_here(Game& g)
{
    for (int o = 1; o < maxObjects; ++o)
        if (const auto here = person(g, o)) return here;
    return std::nullopt;
}

// "He does not want it." and "They do not want it." from one answer.
std::string of(const Person& p, const std::string& singular, const std::string& plural)
{
    return std::string(p.pronoun) + " " + (p.plural ? plural : singular);
}

// How a verb is answered once it is known what it is said of.
enum class Kind {
    Plain,     // the same answer for any thing here
    Anything,  // the same answer whatever follows the verb, here or not
    Give,      // something carried, to someone here
    Show,
    Throw,
    Talk,      // someone here
    WayIn,     // the one way in from here
    WayOut,
    Meta,      // a word about the game itself, typed alone
};

struct DefaultVerb {
    const char* verb;  // as the vocabulary names it; the verbs it names answered like it answer alike
    Kind kind;
    const char* alone;  // the answer to the verb by itself; nullptr: ask what it should act on
    const char* thing;  // the answer for a thing that is here
};

// The verbs every player of parser games types, and the game's own verbs where no rule of
// theirs answers. Rules and the built-in commands are tried first, so none of these ever
// takes a line a rule knows.
// Each row is a verb as the vocabulary names it; its other words, and the verbs the vocabulary
// answers like it, answer as it does.
const DefaultVerb defaultVerbs[] = {
    {"LISTEN", Kind::Anything, "You listen for a while. You hear nothing out of the ordinary.", nullptr},
    {"SMELL", Kind::Anything, "You smell nothing out of the ordinary.", nullptr},
    {"TOUCH", Kind::Plain, nullptr, "You feel nothing out of the ordinary."},
    {"SLEEP", Kind::Plain, "You rest a moment, but you are far too uneasy to sleep.",
     "You rest a moment, but you are far too uneasy to sleep."},
    {"SIT", Kind::Plain, "You sit a while, then get up again. Nothing has changed.",
     "You sit a while, then get up again. Nothing has changed."},
    {"WAKE", Kind::Anything, "You are wide awake, and on your feet.", nullptr},
    {"JUMP", Kind::Anything, "You jump on the spot. Nothing happens.", nullptr},
    {"SING", Kind::Anything, "You sing a few notes. The silence swallows them.", nullptr},
    {"SHOUT", Kind::Anything, "You call out. Nobody answers.", nullptr},
    {"PUSH", Kind::Plain, nullptr, "Nothing happens."},
    {"CLIMB", Kind::Plain, "There is nothing here to climb.", "You cannot climb that."},
    {"KNOCK", Kind::Plain, "You knock. Nobody answers.", "You knock. Nobody answers."},
    {"ROW", Kind::Plain, "There is nothing here to row.", "It will not carry you anywhere."},
    {"SWIM", Kind::Anything, "This is no place for a swim.", nullptr},
    {"DIG", Kind::Anything, "The ground is too hard to dig with your bare hands.", nullptr},
    {"OPEN", Kind::Plain, nullptr, "You cannot open that."},
    {"CLOSE", Kind::Plain, nullptr, "You cannot close that."},
    {"UNLOCK", Kind::Plain, nullptr, "You cannot unlock that."},
    {"LOCK", Kind::Plain, nullptr, "You cannot lock that."},
    {"KILL", Kind::Plain, nullptr, "You think better of it."},
    {"BREAK", Kind::Plain, nullptr, "You cannot break that."},
    {"EAT", Kind::Plain, nullptr, "That is not something you can eat."},
    {"DRINK", Kind::Plain, nullptr, "That is not something you can drink."},
    {"POUR", Kind::Plain, nullptr, "You cannot pour that."},
    {"TIE", Kind::Plain, nullptr, "There is nothing here to tie it to."},
    {"UNTIE", Kind::Plain, nullptr, "It is not tied to anything."},
    {"CROSS", Kind::Plain, nullptr, "You cannot cross that."},
    {"WISH", Kind::Anything, "You make a wish. Nothing seems to change.", nullptr},
    {"USE", Kind::Plain, nullptr, "You cannot use that here."},
    {"PUT", Kind::Plain, nullptr, "That would do no good."},
    {"RING", Kind::Plain, nullptr, "Nothing happens."},
    {"CATCH", Kind::Plain, nullptr, "You cannot take that."},
    {"WEAR", Kind::Plain, nullptr, "You cannot wear that."},
    {"READ", Kind::Plain, nullptr, "There is nothing written on it."},
    {"LOOK", Kind::Plain, "What do you want to look at?", "It is right here."},
    {"GIVE", Kind::Give, nullptr, nullptr},
    {"SHOW", Kind::Show, nullptr, nullptr},
    {"THROW", Kind::Throw, nullptr, nullptr},
    {"TALK", Kind::Talk, nullptr, nullptr},
    {"IN", Kind::WayIn, nullptr, nullptr},
    {"OUT", Kind::WayOut, nullptr, nullptr},
    {"GO", Kind::Anything, "Which way? Give a direction, such as N or SE.", nullptr},
    {"START", Kind::Anything, "Your adventure is already under way.", nullptr},
    {"SCORE", Kind::Meta, "This adventure keeps no score. It ends when Varnholt is free, or when you are dead.",
     nullptr},
    {"VERBOSE", Kind::Meta,
     "Every place is described in full each time you arrive. Enter 'LOOK' to read it again.", nullptr},
    {"SCRIPT", Kind::Meta, "This game cannot write a transcript of your play.", nullptr},
    {"VERSION", Kind::Meta, "This is Varnholt, version " VARNHOLT_VERSION ".", nullptr},
    {"CREDITS", Kind::Meta,
     "'Varnholt' is a text adventure of a village fallen silent. Enter 'HELP' for how to play.",
     nullptr},
};

const DefaultVerb* row_for(const std::string& verb)
{
    const std::string like = answered_like(verb);
    for (const DefaultVerb& d : defaultVerbs)
        if (like == d.verb) return &d;
    return nullptr;
}

// Goes the way that leads from here to `to`, as the movement commands would.
void go_towards(Game& g, int to)
{
    const Location& here = g.location[g.player.location];
    for (int d = 0; d < directionCount; ++d) {
        if (here.exit[d] != to) continue;
        go(g, static_cast<Direction>(d));
        return;
    }
}

bool go_through_doorway(Game& g, bool in)
{
    for (const Doorway& d : doorways()) {
        if (g.player.location == (in ? d.outside : d.inside)) {
            go_towards(g, in ? d.inside : d.outside);
            return true;
        }
    }
    // A room with a single way out, such as the bedroom at the inn: OUT takes it.
    const Location& here = g.location[g.player.location];
    if (in || std::count_if(here.exit.begin(), here.exit.end(), [&](int to) { return to != 0; }) != 1) return false;
    go_towards(g, *std::find_if(here.exit.begin(), here.exit.end(), [&](int to) { return to != 0; }));
    return true;
}

std::string lower(std::string word)
{
    for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return word;
}

// The answer to GIVE, SHOW or THROW: what is given must be carried, and whom it goes to here.
std::string handing_answer(Game& g, Kind kind, const Nouns& t)
{
    const int given = object_in_reach(g, t.direct);
    if (given == 0 || g.object[given].location != place::carried)
        return given == 0 && !names_something_here(g, t.direct) ? "You see no such thing here." : "You are not carrying that.";
    std::optional<Person> to;
    if (!t.other.empty()) {
        if (!names_something_here(g, t.other)) return "You see no such thing here.";
        to = person(g, object_in_reach(g, t.other));
    } else {
        to = anyone_here(g);
    }
    const std::string it = it_or_them(given);
    if (kind == Kind::Throw) return "You think better of it, and keep hold of " + it + ".";
    if (kind == Kind::Show) return to ? of(*to, "takes no notice.", "take no notice.") : "Nothing happens.";
    if (to) return of(*to, "does not want " + it + ".", "do not want " + it + ".");
    return t.other.empty() ? "There is nobody here to give " + it + " to." : "That would do no good.";
}

std::string talk_answer(Game& g, const Nouns& t)
{
    // ASK MAN ABOUT WOLF and TELL ABBOT ABOUT IT speak to the man and the Abbot.
    std::optional<Person> to;
    if (!t.direct.empty()) {
        if (!names_something_here(g, t.direct)) return "You see no such thing here.";
        to = person(g, object_in_reach(g, t.direct));
        if (!to) return "There is no answer.";
    } else {
        to = anyone_here(g);
    }
    if (!to) return "There is nothing here to talk to.";
    return of(*to, "does not answer.", "do not answer.");
}

}  // namespace

std::optional<std::string> talk_reading(const Command& c)
{
    if (!in_set(c.verb, WordSet::Speaking)) return std::nullopt;
    // ASK ABOUT THE WOLF names no one: whoever is here is asked.
    const bool named = !c.thing().empty() && c.particle != "ABOUT";
    return named ? "TALK TO " + c.thing() : std::string("TALK");
}

std::optional<std::string> examine_reading(const Command& c)
{
    // LOOK IN, LOOK UNDER, LOOK THROUGH: any word of where to look, then the thing.
    const bool lookInto = c.typedVerb == "LOOK" && !c.particle.empty();
    if ((!lookInto && c.verb != "READ") || c.thing().empty()) return std::nullopt;
    return "EXAMINE " + c.thing();
}

bool default_answer(Game& g, const Command& c)
{
    std::string verb = c.verb;
    Nouns t{c.thing(), c.second};
    // GO IN and GO OUT are IN and OUT.
    if (verb == "GO" && c.things.empty() && c.second.empty() && in_set(c.preposition, WordSet::GoneThrough)) {
        verb = c.preposition;
    } else if (verb == "GO" && c.thing() == "OUTSIDE" && c.second.empty()) {
        verb = c.thing();
        t = {};
    }
    // SAVE or QUIT again while its question waits; a YES or NO when nothing was asked.
    const GameCommand own = game_command(c);
    if (g.talk.asked != Question::None && in_set(verb, WordSet::Questioned)) {
        g.say("Please answer the question first (Y/N).");
        return true;
    }
    if (own == GameCommand::Yes || own == GameCommand::No) {
        g.say("Nobody has asked you anything.");
        return true;
    }
    // SIT DOWN, WAKE UP, WAIT A WHILE: the verb alone.
    const bool alone = acts_alone(c);
    if (alone) t = {};
    // What the place and its things smell and sound like; a door already as asked; a knock
    // where someone already watches.
    std::optional<std::string> known;
    if (verb == "SMELL" || verb == "LISTEN")
        known = sensed(verb == "SMELL" ? Sense::Smell : Sense::Hearing, t.direct, g.player.location, g.object);
    if (!known) known = lock_state(verb, t.direct, g.player.location, g.object);
    if (!known) known = open_state(verb, t.direct, g.player.location, g.object);
    if (!known && verb == "KNOCK") known = knock_answer(g.player.location, g.object);
    if (known) {
        g.say(*known);
        return true;
    }
    // UNTIE THE ROPE at the well takes it, as TAKE does; from below, the knot is out of reach.
    if (const int tied = verb == "UNTIE" ? tied_thing(t.direct, g.object) : 0) {
        if (in_reach(g.object[tied], g.player.location))
            take_object(g, tied);
        else
            g.say("The knot is at the top of the well, out of your reach.");
        return true;
    }
    const DefaultVerb* row = row_for(verb);
    if (row == nullptr) {
        if (!rules_know_verb(g.book, c.typedVerb) && !rules_know_verb(g.book, verb)) return false;
        g.say("You cannot do that here.");
        return true;
    }
    switch (row->kind) {
    case Kind::Meta:
        if (!alone) return false;
        g.say(row->alone);
        return true;
    case Kind::Anything:
        g.say(row->alone);
        return true;
    case Kind::WayIn:
    case Kind::WayOut:
        // GET IN THE BOAT where there is no boat goes nowhere.
        if (!t.direct.empty() && !names_something_here(g, t.direct)) {
            g.say("You see no such thing here.");
            return true;
        }
        if (!go_through_doorway(g, row->kind == Kind::WayIn))
            g.say(row->kind == Kind::WayIn ? "There is no one way in from here. Give a direction, such as N or SE."
                                         : "There is no one way out from here. Give a direction, such as N or SE.");
        return true;
    case Kind::Talk:
        // ASK ABOUT THE WOLF asks whoever is here.
        g.say(talk_answer(g, c.particle == "ABOUT" ? Nouns{} : t));
        return true;
    default:
        break;
    }
    if (t.direct.empty() && t.other.empty()) {
        if (row->alone == nullptr) g.talk.askedFor = c.typedVerb;
        g.say(row->alone != nullptr ? std::string(row->alone) : "What do you want to " + lower(c.typedVerb) + "?");
        return true;
    }
    if (row->kind != Kind::Plain) {
        g.say(handing_answer(g, row->kind, t));
        return true;
    }
    // OPEN THE DOOR WITH THE GRE...: a second thing that is not here is not here either.
    const bool here = names_something_here(g, t.direct.empty() ? t.other : t.direct) &&
                      (t.other.empty() || names_something_here(g, t.other));
    g.say(here ? row->thing : "You see no such thing here.");
    return true;
}

bool default_verb(const Rules& book, const std::string& word)
{
    return row_for(verb_of(word)) != nullptr || rules_know_verb(book, word);
}
