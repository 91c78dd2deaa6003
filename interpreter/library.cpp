/*
 * Answers a parsed command from what its things are, by speaking, by changing their state, or by
 * rewording the command and giving it back to the rules. Phrases become object numbers in
 * things_named, and one_thing narrows them to one or asks which is meant. That question waits in
 * g.talk, where answering_which meets it with the next line. Number 0 stands for no thing, so
 * loops over the objects start at 1. An answering function returns true once the command is dealt
 * with and false to leave it to its caller. g.talk also keeps the last person named and the places
 * seen, which pronouns and walking depend on.
 */
#include "interpreter/library.h"

#include <algorithm>
#include <cctype>
#include <array>
#include <deque>
#include <utility>

#include "interpreter/builtins.h"
#include "interpreter/defaults.h"
#include "interpreter/grammar.h"
#include "interpreter/rules.h"
#include "interpreter/words.h"
#include "world/model.h"
#include "world/names.h"
#include "world/topics.h"
#include "world/world.h"

namespace {

bool named(const Object& o, int thing, const std::string& phrase)
{
    // A thing may have empty slots among its names, and an empty phrase would match one of them.
    if (phrase.empty()) return false;
    if (std::find(o.name.begin(), o.name.end(), phrase) != o.name.end()) return true;
    const auto& others = model_of(thing).otherNames;
    return std::find(others.begin(), others.end(), phrase) != others.end();
}

// "the hairpin", "the table": how an answer speaks of a thing.
std::string the(const Game& g, int thing)
{
    const Object& o = g.object[thing];
    std::string name = short_object_name(o.descriptionShort);
    // Only the part before the comma is spoken. If that leaves nothing, the first of the thing's
    // names is used in small letters.
    name = name.substr(0, name.find(','));  // "the wolf, blocking the cave entrance"
    if (name.empty()) {
        for (const char c : o.name[0]) name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (name.rfind("the ", 0) == 0) return name;
    return "the " + name;
}

std::string capitalised(std::string text)
{
    if (!text.empty()) text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    return text;
}

// "The chickens take", "The wolf takes".
std::string verb_for(const Game& g, int thing, const std::string& singular, const std::string& plural)
{
    // A short description beginning with "some " marks the thing as plural: "some chickens" take,
    // "a wolf" takes.
    return g.object[thing].descriptionShort.rfind("some ", 0) == 0 ? plural : singular;
}

bool carried(const Game& g, int thing) { return g.object[thing].location == place::carried; }

// The one thing a phrase names, or 0; asks which is meant where several fit.
int one_thing(Game& g, const std::string& phrase, bool& asked, int preferred = 0)
{
    const std::vector<int> found = things_named(g, phrase);
    if (found.size() <= 1) return found.empty() ? 0 : found.front();
    // The key that fits the door named, among the keys carried.
    if (preferred != 0 && std::find(found.begin(), found.end(), preferred) != found.end()) return preferred;
    // A door and its own lock are one thing to open.
    const int door = door_of(found.front());
    // The test for 0 matters: several things that belong to no door would all agree on 0, and the
    // player would never be asked which one is meant.
    if (door != 0 && std::all_of(found.begin(), found.end(), [&](int t) { return door_of(t) == door; })) return door;
    // Copies of one thing in several states share their names, and only one is in sight.
    std::vector<std::string> spoken;
    // Things are told apart by how they are spoken of, since a question offering the same words
    // twice could not be answered.
    for (int t : found) {
        const std::string name = the(g, t);
        if (std::find(spoken.begin(), spoken.end(), name) == spoken.end()) spoken.push_back(name);
    }
    // things_named lists by rising number, so this is the highest-numbered of the copies.
    if (spoken.size() == 1) return found.back();
    // The phrase and its candidates are kept for answering_which. The line they came from,
    // whichLine, is not set here, and without it answering_which cannot rebuild the command.
    g.talk.whichPhrase = phrase;
    g.talk.whichThings = found;
    std::string question = "Which do you mean, ";
    // Three names come out as "the first, the second or the third": a comma before each middle
    // name and "or" before the last.
    for (std::size_t i = 0; i < spoken.size(); ++i)
        question += (i == 0 ? "" : i + 1 == spoken.size() ? " or " : ", ") + spoken[i];
    g.say(question + "?");
    // The 0 returned here looks just like nothing found, so callers must look at `asked` before
    // they read the number. It is never set back to false here, which lets one flag serve several
    // calls.
    asked = true;
    return 0;
}

bool run_rules_on(Game& g, const std::string& line)
{
    std::string verb;
    std::string noun;
    split_command(line, verb, noun);
    return evaluate_rules(g, line, verb, noun, false);
}

// Gives the number of the rule that recognises the line, or 0. door_answer asks this before
// run_rules_on, so that it can choose another answer where the story has no rule.
int rule_for(Game& g, const std::string& line)
{
    std::string verb;
    std::string noun;
    split_command(line, verb, noun);
    return recognised_rule(g, line, verb, noun, false);
}

// OPEN, UNLOCK, LOCK, CLOSE, PUSH and PULL of a door; `door` is the door itself, `with` what
// the command would open it with, or 0. The story's rules for the door act where they can.
bool door_answer(Game& g, const Command& c, int door, int with)
{
    const ThingModel& m = model_of(door);
    const Object& d = g.object[door];
    const std::string name = d.name[0];
    const std::string& verb = c.verb;
    const bool pushing = verb == "PUSH" || verb == "PULL";
    if (!pushing && !in_set(verb, WordSet::Locking)) return false;
    const std::string otherSide = "That door is opened and closed from its other side.";
    // The place the door's near side faces decides whether a refusal may speak of the other side.
    const bool nearSide = g.player.location == m.near.place;
    if (pushing) {
        // Pushing or pulling is treated as an attempt to open: an open door says so, a rule for
        // OPEN is run if there is one, and otherwise the answer tells why the door stays put.
        if (d.closed == Tri::False) {
            g.say("The door is already open.");
        } else if (rule_for(g, "OPEN " + name) != 0) {
            run_rules_on(g, "OPEN " + name);
        } else {
            g.say(d.locked == Tri::True ? "The door will not move. It is locked." : nearSide ? "Nothing happens." : otherSide);
        }
        return true;
    }
    // With no tool named, only a door worked from its near side alone, tried from elsewhere, is
    // answered here.
    if (with == 0) {
        if (nearSide || !m.nearSideOnly) return false;  // the answers every door gets
        g.say(otherSide);
        return true;
    }
    if (!carried(g, with)) {
        g.say("You are not holding " + the(g, with) + ".");
        return true;
    }
    // A key makes no difference to closing, so the command is left to the answers that follow.
    if (verb == "CLOSE") return false;
    if (m.opensWith == 0 || d.locked == Tri::NotApplicable) {
        g.say("The door has no lock.");
        return true;
    }
    // The rules are asked in the thing's first name, whatever name the player used for it.
    const std::string tool = g.object[with].name[0];
    // A wrong tool is still offered to the rules as a way of picking the lock. With a first name
    // of HAIRPIN, PICK LOCK WITH HAIRPIN is tried first, then UNLOCK LOCK WITH HAIRPIN, and only
    // if neither is recognised does it not fit.
    if (with != m.opensWith) {
        if (verb == "LOCK") return false;
        // The story's own answer to picking this lock with it, where it has one.
        for (const std::string& line : {"PICK LOCK WITH " + tool, "UNLOCK LOCK WITH " + tool})
            if (rule_for(g, line) != 0) return run_rules_on(g, line);
        g.say(capitalised(the(g, with)) + " does not fit the lock.");
        return true;
    }
    // Locking, and a door already unlocked: the rules and the answers every door gets.
    if (verb == "LOCK") return run_rules_on(g, "LOCK " + name + " WITH " + tool);
    // The door is not locked here, so the right key has nothing to turn. OPEN goes on to the plain
    // OPEN rule if the door is closed; UNLOCK, or a door already open, returns false.
    if (d.locked != Tri::True) return verb == "OPEN" && d.closed == Tri::True && run_rules_on(g, "OPEN " + name);
    if (const std::string line = "UNLOCK " + name + " WITH " + tool; rule_for(g, line) != 0) {
        run_rules_on(g, line);
        // Opening with the key takes two steps, and the second waits on the first: the lock is
        // looked at again after the unlocking rule has run, so a rule that left it locked does not
        // lead to an open door.
        if (verb == "OPEN" && g.object[door].locked == Tri::False) run_rules_on(g, "OPEN " + name);
        return true;
    }
    // No unlocking rule was recognised. The other side is blamed only where the door is worked
    // from one side and the player is not on it.
    if (!m.nearSideOnly || nearSide) return false;
    g.say(otherSide);
    return true;
}

bool put_answer(Game& g, const Command& c, int put, int onto)
{
    if (!carried(g, put)) {
        g.say("You are not carrying " + the(g, put) + ".");
        return true;
    }
    const bool on = in_set(c.preposition, WordSet::OnTop);
    const bool in = in_set(c.preposition, WordSet::Within);
    // This comes before the kinds are looked at, or a container put in itself would be recorded as
    // lying inside itself.
    if (put == onto && (on || in)) {
        g.say(std::string("You cannot put something ") + (on ? "on" : "in") + " itself.");
        return true;
    }
    const ThingKind kind = model_of(onto).kind;
    Object& o = g.object[put];
    if (on && kind == ThingKind::Supporter) {
        // The thing now lies in the room itself; which supporter it was put on is only said, not
        // recorded.
        o.location = g.player.location;
        g.say("You put " + the(g, put) + " on " + the(g, onto) + ".");
        return true;
    }
    if (in && kind == ThingKind::Container) {
        if (g.object[onto].closed == Tri::True) {
            g.say(capitalised(the(g, onto)) + " is closed.");
            return true;
        }
        // A thing in a container has both the room as its location and the container's number in
        // `inside`, so both are set together.
        o.location = g.player.location;
        o.inside = onto;
        g.say("You put " + the(g, put) + " in " + the(g, onto) + ".");
        return true;
    }
    // The preposition was understood but the second thing is the wrong kind for it. A preposition
    // from neither set falls through to false, for other answers to try.
    if (on || in) {
        g.say("You cannot put anything " + std::string(on ? "on " : "in ") + the(g, onto) + ".");
        return true;
    }
    return false;
}

// FEED THE CHICKENS (GIVE to the vocabulary), FEED WHEAT TO THE CHICKENS: an animal named, and
// food or nothing else. Anything else given to an animal is answered as any gift is.
bool feeding(Game& g, const Command& c, bool& asked)
{
    // Works out which of the two things named is the animal and which the food, in either order.
    // It returns false when no animal here fits, so an ordinary gift goes on to its own answer.
    // When one_thing has asked a question it returns true, as the turn is already answered.
    if (c.verb != "GIVE" || c.things.size() != 1) return false;
    const int first = one_thing(g, c.thing(), asked);
    const int second = c.second.empty() ? 0 : one_thing(g, c.second, asked);
    if (asked) return true;
    // The animal must be in this very room and visible; things_named alone would also let through
    // one merely seen from here.
    const auto animal_here = [&](int t) {
        return t != 0 && model_of(t).kind == ThingKind::Animal && g.object[t].visible &&
               g.object[t].location == g.player.location;
    };
    int animal = 0;
    int food = 0;
    if (animal_here(first) && c.second.empty()) {
        animal = first;
    } else if (animal_here(second) && first != 0 && model_of(first).food) {
        animal = second;
        food = first;
    } else if (animal_here(first) && second != 0 && model_of(second).food) {
        animal = first;  // FEED THE CHICKENS WITH THE WHEAT
        food = second;
    }
    if (animal == 0) return false;
    // No food was named, so something carried is looked for. The loop does not stop at the first,
    // so the highest-numbered food carried is the one used.
    if (food == 0)
        for (int t = 1; t < maxObjects; ++t)
            if (carried(g, t) && model_of(t).food) food = t;
    if (food == 0) {
        g.say("You have nothing " + the(g, animal) + " would eat.");
    } else if (!carried(g, food)) {
        g.say("You are not carrying " + the(g, food) + ".");
    } else if (model_of(animal).fed.empty()) {
        g.say(capitalised(the(g, animal)) + " " + verb_for(g, animal, "takes", "take") + " no interest in " +
              the(g, food) + ".");
    } else {
        // The model's own line is said and nothing else changes: the food stays with the player.
        g.say(model_of(animal).fed);
    }
    return true;
}

// Tying only speaks: the model's own answer for the thing tied to, or a refusal. Neither thing is
// moved or changed.
bool tie_answer(Game& g, int tied, int to)
{
    if (!carried(g, tied)) {
        g.say("You are not carrying " + the(g, tied) + ".");
        return true;
    }
    const std::string& answer = model_of(to).tieAnswer;
    g.say(!answer.empty() ? answer : "You cannot tie " + the(g, tied) + " to " + the(g, to) + ".");
    return true;
}

// The places named by a phrase: the label under their pictures, without THE, or another name.
std::vector<int> places_named(const Game& g, const std::string& phrase)
{
    // A place can be listed twice, by its label and by another name. The callers only search the
    // list, so that does no harm.
    std::vector<int> found;
    for (int p = 1; p < maxLocations; ++p) {
        std::string label;
        for (const char c : g.location[p].imageLabel) label += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (label == phrase || label == "THE " + phrase) found.push_back(p);
    }
    for (const PlaceNames& n : place_names())
        if (std::find(n.names.begin(), n.names.end(), phrase) != n.names.end()) found.push_back(n.place);
    return found;
}

// GO TO THE CHURCH: the way there through places already seen, a step at a time.
bool walking(Game& g, const Command& c)
{
    if (c.verb != "GO" || c.particle != "TO" || c.things.size() != 1 || !c.second.empty()) return false;
    const std::vector<int> targets = places_named(g, c.thing());
    // A phrase that names no place is left alone, since it may name a thing to go to.
    if (targets.empty()) return false;
    const auto seen = [&](int p) {
        return std::find(g.talk.placesSeen.begin(), g.talk.placesSeen.end(), p) != g.talk.placesSeen.end();
    };
    if (std::find(targets.begin(), targets.end(), g.player.location) != targets.end()) {
        g.say("You are already there.");
        return true;
    }
    // The nearest place so named, over ways open now between places seen.
    std::array<int, maxLocations> cameFrom{};
    std::array<int, maxLocations> wayIn{};
    // Here -1 marks a place not yet reached. The start gets 0 so that it is not entered again; the
    // walk back stops at the start, so that 0 is never followed.
    cameFrom.fill(-1);
    cameFrom[g.player.location] = 0;
    std::deque<int> queue{g.player.location};
    int reached = 0;
    while (!queue.empty() && reached == 0) {
        const int at = queue.front();
        queue.pop_front();
        const Location& l = g.location[at];
        for (int d = 0; d < directionCount; ++d) {
            const int next = l.exit[d];
            if (next <= 0 || next >= maxLocations || cameFrom[next] != -1 || !seen(next)) continue;
            cameFrom[next] = at;
            wayIn[next] = d;
            // The target is looked for before the way is tested for being open, so the last step
            // may lead through a closed way. go then gives that way's own answer instead of a
            // general refusal.
            if (std::find(targets.begin(), targets.end(), next) != targets.end()) {
                reached = next;
                break;
            }
            if (l.exitStatus[d].is_open()) queue.push_back(next);
        }
    }
    // Unseen places are never entered by the search, so a failure has two causes: a target seen
    // before but cut off, or one the player has not visited.
    if (reached == 0) {
        g.say(std::any_of(targets.begin(), targets.end(), seen) ? "You cannot find a way there from here."
                                                                 : "You have not been there yet.");
        return true;
    }
    std::vector<Direction> steps;
    // The steps are gathered from the end. On a path from 3 through 5 to 7, the way into 7 comes
    // first and then the way into 5, so they are turned round before walking.
    for (int p = reached; p != g.player.location; p = cameFrom[p]) steps.push_back(static_cast<Direction>(wayIn[p]));
    std::reverse(steps.begin(), steps.end());
    for (const Direction d : steps) {
        // The place expected is read before go, which moves the player. Ending up anywhere else
        // stops the walk, as the remaining steps were worked out from the expected place.
        const int from = g.player.location;
        const int expected = g.location[from].exit[d];
        go(g, d);
        note_place_seen(g);
        if (g.player.location != expected) break;  // barred: the way's own answer has been given
    }
    return true;
}

}  // namespace

// Reads a line as the answer to "Which do you mean", and gives back the earlier command with the
// thing made plain, or the input untouched. The question is cleared first whatever the outcome, so
// it lasts for one line only.
std::string answering_which(Game& g, const std::string& input)
{
    const std::string phrase = std::exchange(g.talk.whichPhrase, std::string());
    const std::vector<int> things = std::exchange(g.talk.whichThings, {});
    const std::string line = std::exchange(g.talk.whichLine, std::string());
    if (phrase.empty() || line.empty()) return input;
    std::vector<std::string> words = words_of(input);
    if (!words.empty() && is_article(words.front())) words.erase(words.begin());
    const std::string answer = joined(words);
    // THE SMALL KEY, SMALL KEY or SMALL: a name of one of them, or words of what one is called.
    const auto answers = [&](int t) {
        if (named(g.object[t], t, answer)) return true;
        std::string spoken = the(g, t);
        for (char& ch : spoken) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        const std::vector<std::string> called = words_of(spoken);
        // The test for empty words is needed because all_of is true of an empty list, and a bare
        // THE would otherwise fit every candidate.
        return !words.empty() && std::all_of(words.begin(), words.end(), [&](const std::string& w) {
            return !is_article(w) && std::find(called.begin(), called.end(), w) != called.end();
        });
    };
    int meant = 0;
    for (int t : things) {
        if (!answers(t) || meant == t) continue;
        if (meant != 0) return input;  // both fit: the answer is read as a line of its own
        meant = t;
    }
    if (meant == 0) return input;
    // The line again with a name that means that thing alone.
    std::vector<std::string> names(g.object[meant].name.begin(), g.object[meant].name.end());
    names.insert(names.end(), model_of(meant).otherNames.begin(), model_of(meant).otherNames.end());
    for (const std::string& name : names) {
        // The name must lead things_named to this thing and no other, or the rebuilt line would
        // raise the same question again.
        if (name.empty() || things_named(g, name) != std::vector<int>{meant}) continue;
        std::vector<std::string> asked = words_of(line);
        const std::vector<std::string> phraseWords = words_of(phrase);
        const std::size_t n = phraseWords.size();
        // Searches from the end, so the last place the phrase stands is replaced. For TAKE KEY
        // with the phrase KEY, n is 1 and position 1 matches, giving TAKE SMALL KEY if that is the
        // chosen name. The length is tested before std::equal, which would otherwise read past the
        // end.
        for (std::size_t at = asked.size(); at-- > 0;) {
            if (at + n > asked.size() || !std::equal(phraseWords.begin(), phraseWords.end(), asked.begin() + static_cast<long>(at)))
                continue;
            asked.erase(asked.begin() + static_cast<long>(at), asked.begin() + static_cast<long>(at + n));
            asked.insert(asked.begin() + static_cast<long>(at), name);
            return joined(asked);
        }
        return input;
    }
    return input;
}

// Things in reach shut out those only seen from here, so a key at hand is never confused with one
// in the distance. The numbers come in rising order, which one_thing relies on.
std::vector<int> things_named(Game& g, const std::string& phrase)
{
    std::vector<int> near;
    std::vector<int> far;
    for (int i = 1; i < maxObjects; ++i) {
        const Object& o = g.object[i];
        if (!named(o, i, phrase)) continue;
        if (in_reach(o, g.player.location))
            near.push_back(i);
        else if (seen_from(o, i, g.player.location))
            far.push_back(i);
    }
    return near.empty() ? far : near;
}

// Looks at the model's extra names alone, not the object's own, and gives the lowest-numbered
// match in reach, or 0.
int thing_by_other_name(Game& g, const std::string& phrase)
{
    for (int i = 1; i < maxObjects; ++i) {
        const auto& others = model_of(i).otherNames;
        if (in_reach(g.object[i], g.player.location) && std::find(others.begin(), others.end(), phrase) != others.end())
            return i;
    }
    return 0;
}

int person_meant(Game& g, const std::string& pronoun)
{
    const ThingKind kind = pronoun == "HER" ? ThingKind::Woman : ThingKind::Man;
    const int last = g.talk.namedPerson;
    if (last != 0 && model_of(last).kind == kind && in_reach(g.object[last], g.player.location)) return last;
    // Another state of the same person (the old man once dead): one of that kind here.
    int here = 0;
    for (int i = 1; i < maxObjects; ++i)
        if (model_of(i).kind == kind && g.object[i].visible && g.object[i].location == g.player.location) {
            // Two of the kind are here, so the pronoun could mean either, and 0 is given instead
            // of a guess.
            if (here != 0) return 0;
            here = i;
        }
    return here;
}

void note_person(Game& g, int thing)
{
    // Other kinds leave the last person as they were, so HIM still works after an animal has been
    // addressed.
    const ThingKind k = model_of(thing).kind;
    if (k == ThingKind::Man || k == ThingKind::Woman) g.talk.namedPerson = thing;
}

// Asks no question where the name fits several people: the highest-numbered one in reach is
// remembered.
void note_person_named(Game& g, const std::string& phrase)
{
    if (phrase.empty()) return;
    for (int i = 1; i < maxObjects; ++i) {
        const ThingKind k = model_of(i).kind;
        if ((k == ThingKind::Man || k == ThingKind::Woman) && in_reach(g.object[i], g.player.location) &&
            named(g.object[i], i, phrase))
            g.talk.namedPerson = i;
    }
}

bool library_before_rules(Game& g, const Command& c, int deciding)
{
    // A rule written for a noun of its own goes first. Feeding is answered ahead of the rules only
    // when none decides, where `deciding` is 0, or when the deciding one takes any noun.
    if (deciding != 0 && g.book[deciding].noun[0] != anyNoun) return false;
    bool asked = false;
    return feeding(g, c, asked);
}

// Tries the command again under the other names of its things, for rules written with a word the
// player did not use. It never asks which is meant: each phrase must fit exactly one thing.
bool rule_by_meaning(Game& g, const Command& c, int before)
{
    if (c.things.size() != 1 || c.thing().empty()) return false;
    const std::vector<int> first = things_named(g, c.thing());
    // With no second thing, a single 0 stands in, so the size test passes and the inner loop below
    // runs once.
    const std::vector<int> second = c.second.empty() ? std::vector<int>{0} : things_named(g, c.second);
    if (first.size() != 1 || second.size() != 1) return false;
    const auto names_of = [&](int t, const std::string& typed) {
        std::vector<std::string> names{typed};
        if (t == 0) return names;
        for (const std::string& n : g.object[t].name)
            if (!n.empty() && n != typed && n.rfind("THE ", 0) != 0) names.push_back(n);
        return names;
    };
    for (const std::string& a : names_of(first.front(), c.thing()))
        for (const std::string& b : names_of(second.front(), c.second)) {
            const std::string line = c.typedVerb + " " + a + (c.preposition.empty() ? "" : " " + c.preposition + " " + b);
            const int rule = rule_for(g, line);
            // Only a rule numbered below `before` may act. If `before` is 120, a rewording that
            // reaches rule 45 is run, while one that reaches 120 or later is passed over.
            if (rule != 0 && rule < before) return run_rules_on(g, line);
        }
    return false;
}

bool library_answer(Game& g, const Command& c, const std::string& typed)
{
    if (addressed_to_someone(g, typed, false)) return true;
    if (walking(g, c)) return true;
    if (c.things.size() != 1 || c.all) return false;
    const bool storyVerb = std::any_of(story_verbs().begin(), story_verbs().end(), [&](const StoryVerb& v) {
        return std::find(v.verbs.begin(), v.verbs.end(), c.typedVerb) != v.verbs.end();
    });
    // The story's verbs are matched by the word as typed, the modelled ones by the vocabulary's
    // word for it.
    if (!storyVerb && !in_set(c.verb, WordSet::Modelled))
        return false;
    // Both things named must be here before either is asked about; the door's own key is
    // the one meant among the keys carried.
    const std::vector<int> firsts = things_named(g, c.thing());
    // one_thing speaks as soon as it is in doubt, so without this the player could be asked about
    // the first thing when the second is not here at all.
    if (firsts.empty() || (!c.second.empty() && things_named(g, c.second).empty())) return false;
    bool asked = false;
    const int first = one_thing(g, c.thing(), asked);
    if (asked) return true;
    const int door = door_of(first);
    // The first thing has to be settled before this, as it tells which key is preferred: UNLOCK
    // DOOR WITH KEY, with several keys in reach, takes the door's own without asking.
    const int second = c.second.empty() ? 0 : one_thing(g, c.second, asked, door != 0 ? model_of(door).opensWith : 0);
    if (asked) return true;
    // The story's own verbs for one thing: HIT THE BELL rings it.
    for (const StoryVerb& v : story_verbs())
        if (v.thing == first && c.second.empty() &&
            std::find(v.verbs.begin(), v.verbs.end(), c.typedVerb) != v.verbs.end() && run_rules_on(g, v.line))
            return true;
    if (door != 0 && door_answer(g, c, door, second)) return true;
    if (c.verb == "PUT" && second != 0 && put_answer(g, c, first, second)) return true;
    if (feeding(g, c, asked)) return true;
    if (c.verb == "TIE" && second != 0 && in_set(c.preposition, WordSet::TiedTo))
        return tie_answer(g, first, second);
    return false;
}

bool addressed_to_someone(Game& g, const std::string& line, bool withComma)
{
    std::vector<std::string> words;
    if (withComma) {
        const std::size_t comma = line.find(',');
        if (comma == std::string::npos) return false;
        words = words_of(normalise(line.substr(0, comma)));
    } else {
        // ABBOT OPEN THE GATE, typed where a comma cannot be: someone named, then a verb.
        const std::vector<std::string> all = words_of(line);
        // Takes the fewest leading words that name something and are followed by a verb. In ABBOT
        // OPEN THE GATE, n is 1: the next word is OPEN, so ABBOT is the one addressed.
        for (std::size_t n = 1; n < all.size() && words.empty(); ++n)
            if (default_verb(g.book, all[n]) && !things_named(g, joined({all.begin(), all.begin() + static_cast<long>(n)})).empty())
                words.assign(all.begin(), all.begin() + static_cast<long>(n));
        if (words.empty()) return false;
    }
    while (!words.empty() && is_article(words.front())) words.erase(words.begin());
    const std::vector<int> found = things_named(g, joined(words));
    for (const int t : found) {
        const ThingModel& m = model_of(t);
        // Things that cannot be spoken to are passed over, so where a name fits both a person and
        // an object the person answers.
        if (!is_person(m.kind) && m.kind != ThingKind::Animal) continue;
        note_person(g, t);
        g.say(!m.ordered.empty() ? m.ordered : capitalised(the(g, t)) + " " + verb_for(g, t, "does", "do") + " not answer.");
        return true;
    }
    // Something was named, but nobody. Only a comma shows that speech was meant, so without one
    // the line is left to be read as a command.
    if (found.empty() || !withComma) return false;
    g.say("You can only speak to people.");
    return true;
}

void note_place_seen(Game& g)
{
    std::vector<int>& seen = g.talk.placesSeen;
    // Each place is kept once, and walking finds its way only through places on this list.
    if (std::find(seen.begin(), seen.end(), g.player.location) == seen.end()) seen.push_back(g.player.location);
}

bool asked_about(Game& g, const std::string& line)
{
    std::vector<std::string> words = words_of(line);
    std::erase_if(words, [](const std::string& w) { return is_article(w); });
    // The shortest question needs three words once the articles are gone: ASK ABBOT ABOUT is let
    // in here and turned away below, while ASK ABBOT stops at once.
    if (words.size() < 3) return false;
    const std::string verb = verb_of(words.front());
    std::vector<std::string> who;
    std::vector<std::string> topic;
    const bool saying = verb == "SAY";
    if (saying) {
        // The last TO divides the words from the listener, so SAY GO TO CHURCH TO ABBOT tells
        // ABBOT "GO TO CHURCH". Stopping two short of the end keeps SAY and one word of the topic
        // out of the search; the test for three words above makes that step valid.
        const auto to = std::find(words.rbegin(), words.rend() - 2, "TO");
        if (to == words.rend() - 2) return false;
        // The base of a reverse iterator lies one past the word it points at, so one step back
        // gives TO itself.
        const auto at = to.base() - 1;
        topic.assign(words.begin() + 1, at);
        who.assign(at + 1, words.end());
    } else if (in_set(verb, WordSet::AskingAbout)) {
        const auto about = std::find(words.begin() + 1, words.end(), "ABOUT");
        if (about == words.end() || about + 1 == words.end()) return false;
        who.assign(words.begin() + 1, about);
        if (!who.empty() && who.front() == "TO") who.erase(who.begin());
        topic.assign(about + 1, words.end());
    } else {
        return false;
    }
    const int here = g.player.location;
    std::vector<int> candidates;
    // With nobody named, everything is a candidate, and the first one here with something to say
    // on the topic answers.
    if (who.empty()) {
        for (int t = 1; t < maxObjects; ++t) candidates.push_back(t);
    } else if (who.size() == 1 && in_set(who.front(), WordSet::Gendered)) {
        candidates.push_back(person_meant(g, who.front()));
    } else if (who.size() == 1 && who.front() == "THEM") {
        for (int t = 1; t < maxObjects; ++t)
            if (model_of(t).kind == ThingKind::People) candidates.push_back(t);
    } else {
        candidates = things_named(g, joined(who));
    }
    for (const int t : candidates) {
        // Drops the 0 that person_meant gives when it finds nobody, before it is used as an index,
        // and anyone who is only seen from here.
        if (t <= 0 || t >= maxObjects || !g.object[t].visible || g.object[t].location != here) continue;
        // A greeting said to someone stays the rules' own: SAY HELLO TO THE MAN.
        const auto answer = answer_about(t, joined(topic), g.state, saying);
        if (!answer) continue;
        note_person(g, t);
        g.say(*answer);
        return true;
    }
    return false;
}

bool pressed(const Game& g)
{
    return std::any_of(presences().begin(), presences().end(), [&](const Presence& p) {
        return p.place == g.player.location && p.holds(g.state);
    });
}

void press_on(Game& g, bool before)
{
    for (const Presence& p : presences()) {
        if (p.place != g.player.location || !p.holds(g.state) || p.lines.empty()) continue;
        if (!before) continue;
        // The last line repeats once the others are used up: with three lines, counts 0, 1 and 2
        // give each in turn, and a count of 5 still gives the third. Presences with no lines were
        // skipped above, so the subtraction cannot wrap round.
        const std::size_t next = std::min<std::size_t>(static_cast<std::size_t>(g.talk.pressedTurns), p.lines.size() - 1);
        g.say(p.lines[next]);
        ++g.talk.pressedTurns;
        return;
    }
    g.talk.pressedTurns = 0;
}
