/*
 * Settles the replies that hang on whether things are carried, open, locked or tied at this
 * moment. An optional answer is either a finished sentence or nothing, and nothing leaves the line
 * to the caller. The scans of the object table begin at 1, so 0 can stand for no thing at all.
 * Objects are only read here, except that untied_on_taking rewrites the rope's long description,
 * the same text by which tied_thing knows that it is tied.
 */
#include "interpreter/state_answers.h"

#include <algorithm>
#include <vector>

#include "interpreter/words.h"
#include "world/model.h"
#include "world/names.h"
#include "world/rope.h"

namespace {

// The phrase must equal one whole name, letter case included. An empty phrase is refused first,
// since it would otherwise match an empty name slot.
bool named(const Object& o, const std::string& phrase)
{
    return !phrase.empty() && std::find(o.name.begin(), o.name.end(), phrase) != o.name.end();
}

// "a ruby", and "any flowers" where the lists say "some flowers".
std::string any_of(const std::string& shortDescription)
{
    // The blank counts among the five characters, so a description opening with "something" stays
    // as it is.
    if (shortDescription.compare(0, 5, "some ") == 0) return "any " + shortDescription.substr(5);
    return shortDescription;
}

// A rule that tells the player themselves that the thing is not in their hands, or that
// kills them for coming without it, keeps its own answer.
bool speaks_of(const Action& rule, int thing)
{
    if (std::find(rule.criteriaObjectHeld.begin(), rule.criteriaObjectHeld.end(), thing) ==
        rule.criteriaObjectHeld.end())
        return false;
    // The wording is matched exactly, so a rule whose failure text is rephrased without these
    // words loses its answer to the general one. A failure that moves the player counts wherever
    // it leads.
    const std::string& text = rule.failureText;
    return text.find("not holding") != std::string::npos || text.find("not carrying") != std::string::npos ||
           rule.failChangePlayerLocation != 0;
}

std::string the(const Object& o) { return "The " + without_article(o.descriptionShort); }

}  // namespace

std::optional<std::string> not_carried(const Command& c, const std::array<Object, maxObjects>& objects,
                                       const std::function<const Action*()>& deciding)
{
    if (!in_set(c.verb, WordSet::Handing)) return std::nullopt;
    const std::string& thing = c.thing();
    std::vector<int> things;
    for (int i = 1; i < maxObjects; ++i) {
        if (!named(objects[i], thing)) continue;
        if (objects[i].location == place::carried) return std::nullopt;  // one of that name is in hand
        if (objects[i].canTake) things.push_back(i);
    }
    if (things.empty()) return std::nullopt;
    // Asked once, and only when there is a thing to speak of, so other lines never cost a search
    // for the deciding rule.
    const Action* rule = deciding();
    for (int i : things)
        if (rule != nullptr && speaks_of(*rule, i)) return std::nullopt;
    // When several things share the name, no single description fits, so the answer names none of
    // them.
    if (things.size() > 1) return "You are not carrying that.";
    return "You are not carrying " + any_of(objects[things.front()].descriptionShort) + ".";
}

std::string it_or_them(int thing) { return model_of(thing).plural ? "them" : "it"; }

std::optional<std::string> lock_state(const std::string& verb, const std::string& thing, int where,
                                      const std::array<Object, maxObjects>& objects)
{
    const bool locking = verb == "LOCK";
    if (!locking && verb != "UNLOCK" && verb != "PICK") return std::nullopt;
    const std::string& door = thing;
    for (int i = 1; i < maxObjects; ++i) {
        const Object& o = objects[i];
        // Only a door with a lock that a key or a pin works: the bedroom door has none.
        if (o.unlockWith == 0 || o.location != where || !o.visible || !named(o, door)) continue;
        // Being open is tested before the lock, so an open door gets this answer whatever its lock
        // says. PICK is answered as UNLOCK is.
        if (o.closed == Tri::False) return locking ? std::string("You must close the door first.") : the(o) + " is already open.";
        if (locking && o.locked == Tri::True) return the(o) + " is already locked.";
        if (!locking && o.locked == Tri::False) return the(o) + " is already unlocked.";
    }
    return std::nullopt;
}

std::optional<std::string> open_state(const std::string& verb, const std::string& thing, int where,
                                      const std::array<Object, maxObjects>& objects)
{
    const bool opening = verb == "OPEN";
    if (!opening && verb != "CLOSE") return std::nullopt;
    std::optional<std::string> answer;
    // As EXAMINE chooses: the highest-numbered thing in reach of that name decides.
    for (int i = 1; i < maxObjects; ++i) {
        const Object& o = objects[i];
        if (!named(o, thing) || !(o.location == place::carried || (o.location == where && o.visible))) continue;
        // Each later match throws away the answer of the one before, even when it has none itself.
        // If things 4 and 9 share a name, 4 open and 9 closed, OPEN finds an answer at 4, drops it
        // at 9 and returns nothing.
        answer.reset();
        if (opening && o.closed == Tri::False) answer = the(o) + " is already open.";
        if (!opening && o.closed == Tri::True) answer = the(o) + " is already closed.";
    }
    return answer;
}

int tied_thing(const std::string& thing, const std::array<Object, maxObjects>& objects)
{
    for (int i = 1; i < maxObjects; ++i)
        if (named(objects[i], thing) && objects[i].descriptionLong == tiedRopeText) return i;
    return 0;
}

std::optional<std::string> knock_answer(int where, const std::array<Object, maxObjects>& objects)
{
    // The lowest-numbered visible thing here with a knock text answers, and the rest are not
    // looked at.
    for (int i = 1; i < maxObjects; ++i)
        if (!model_of(i).knocked.empty() && objects[i].location == where && objects[i].visible) return model_of(i).knocked;
    return std::nullopt;
}

std::optional<std::string> untied_on_taking(Object& taken)
{
    if (taken.descriptionLong != tiedRopeText) return std::nullopt;
    // Replacing the text is what unties the rope: a second taking no longer matches above and gets
    // no answer. Where the rope lies is not changed here.
    taken.descriptionLong = plainRopeText;
    return "You untie the rope from the well and take it.";
}
