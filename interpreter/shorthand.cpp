#include "interpreter/shorthand.h"

#include <algorithm>

#include "interpreter/grammar.h"
#include "interpreter/library.h"
#include "interpreter/rules.h"
#include "interpreter/words.h"
#include "world/scenery.h"
#include "world/world.h"

namespace {

bool object_in_reach_named(Game& g, const std::string& phrase)
{
    for (int i = 1; i < maxObjects; ++i)
        if (in_reach(g.object[i], g.player.location) && std::find(g.object[i].name.begin(), g.object[i].name.end(), phrase) != g.object[i].name.end())
            return true;
    return false;
}

void add_names(std::vector<std::string>& names, const Object& o)
{
    for (const std::string& n : o.name)
        if (!n.empty() && std::find(names.begin(), names.end(), n) == names.end()) names.push_back(n);
}

// What a phrase names here: its words first, then the other names of the thing; empty if nothing.
// With `anywhere`, a thing out of reach counts too.
std::vector<std::string> thing_named(Game& g, const std::string& phrase, bool anywhere = false)
{
    std::vector<std::string> names;
    if (phrase.empty()) return names;
    for (int i = 1; i < maxObjects; ++i) {
        const Object& o = g.object[i];
        if ((!anywhere && !in_reach(o, g.player.location)) || std::find(o.name.begin(), o.name.end(), phrase) == o.name.end()) continue;
        if (names.empty()) names.push_back(phrase);
        add_names(names, o);
    }
    if (!names.empty()) return names;
    if (const Scenery* s = find_scenery(phrase, g.player.location)) {
        names.push_back(phrase);
        if (s->sameAs != 0) add_names(names, g.object[s->sameAs]);
        for (const std::string& n : s->names)
            if (std::find(names.begin(), names.end(), n) == names.end()) names.push_back(n);
    }
    return names;
}

// The thing the end of a noun names, the longest phrase first: in GIVE BEADS TO ABBOT, the Abbot.
// Gives the word where that phrase begins, and the names; no names if the noun names nothing.
std::size_t last_thing_in(Game& g, const std::vector<std::string>& words, std::vector<std::string>& names,
                          bool anywhere = false)
{
    for (std::size_t from = 0; from < words.size(); ++from) {
        names = thing_named(g, joined(words, from), anywhere);
        if (!names.empty()) return from;
    }
    return words.size();
}

}  // namespace

std::string shorthand_reading(Game& g, const std::string& line)
{
    std::string verb;
    std::string noun;
    split_command(line, verb, noun);
    std::vector<std::string> words = words_of(noun);
    const std::vector<std::string>& namedThing = g.talk.namedThing;
    for (std::string& word : words) {
        if (!is_pronoun(word)) continue;
        // HIM and HER: a person, never the thing last taken.
        if (word == "HIM" || word == "HER") {
            if (const int person = person_meant(g, word)) word = g.object[person].name[0];
        } else if (!namedThing.empty()) {
            word = namedThing.front();
        }
    }
    // A name only the scenery knows, for a thing the rules and the objects know by another.
    std::vector<std::string> names;
    const std::size_t from = last_thing_in(g, words, names);
    if (from < words.size()) {
        const std::string phrase = joined(words, from);
        const Scenery* s = find_scenery(phrase, g.player.location);
        if (s != nullptr && s->sameAs != 0 && !object_in_reach_named(g, phrase)) {
            words.resize(from);
            words.push_back(g.object[s->sameAs].name[0]);
        }
    }
    // A name the world gives a thing that its catalogue does not (GEM for the ruby).
    if (from == words.size())
        for (std::size_t at = 0; at < words.size(); ++at)
            if (const int other = thing_by_other_name(g, joined(words, at))) {
                words.resize(at);
                words.push_back(g.object[other].name[0]);
                break;
            }
    noun = joined(words, 0);
    return noun.empty() ? verb : verb + " " + noun;
}

std::vector<std::string> other_readings(Game& g, const std::string& line)
{
    std::string verb;
    std::string noun;
    split_command(line, verb, noun);
    std::vector<std::string> words = words_of(noun);
    std::vector<std::string> names;
    const std::size_t from = last_thing_in(g, words, names);
    std::vector<std::string> readings;
    words.resize(from);
    const std::string before = joined(words, 0);
    for (std::size_t i = 1; i < names.size(); ++i)
        readings.push_back(verb + " " + (before.empty() ? "" : before + " ") + names[i]);
    return readings;
}

void note_named_thing(Game& g, const std::string& line)
{
    std::string verb;
    std::string noun;
    split_command(line, verb, noun);
    std::vector<std::string> names;
    const std::vector<std::string> words = words_of(noun);
    // A thing a rule here answers to counts as named though no list shows it yet, as the
    // flowers on the green before they are picked: X FLOWERS, then TAKE THEM.
    if (last_thing_in(g, words, names) < words.size() ||
        (recognised_rule(g, line, verb, noun) != 0 && last_thing_in(g, words, names, true) < words.size()))
        g.talk.namedThing = names;
}


bool names_something_here(Game& g, const std::string& phrase) { return !thing_named(g, phrase).empty(); }
