// The rule engine: the first rule that answers the command and is recognised where the
// player stands decides it alone, succeeding or failing on its criteria.
#include <algorithm>
#include <unordered_set>

#include "interpreter/rules.h"
#include "interpreter/grammar.h"
#include "interpreter/words.h"
#include "interpreter/place_view.h"
#include "world/help.h"
#include "world/names.h"
#include "world/world.h"

namespace {

// Size is deduced, so one helper serves slot arrays of different lengths. The comparison is exact,
// and an empty word matches an unused slot.
template <std::size_t Size>
bool holds(const std::array<std::string, Size>& slots, const std::string& word)
{
    return std::find(slots.begin(), slots.end(), word) != slots.end();
}

// Empty slots take part: a one-word command's empty noun equals every empty noun slot, as
// typed. A line the game reads again in other words (X for EXAMINE) must name what it acts
// on, or X alone would describe whatever a rule of an empty slot describes.
bool answers(const Action& a, const std::string& input, const std::string& verb, const std::string& noun, bool asTyped)
{
    // A whole line listed by the rule answers by itself, whatever the verb, the noun and asTyped
    // say.
    if (holds(a.input, input)) return true;
    // anyNoun counts only in the first noun slot. With asTyped false, an empty noun is not looked
    // up in the slots, though a rule with anyNoun still answers.
    return holds(a.verb, verb) && (a.noun[0] == anyNoun || ((asTyped || !noun.empty()) && holds(a.noun, noun)));
}

bool holds_location(const std::array<int, 10>& slots, int where)
{
    return std::find(slots.begin(), slots.end(), where) != slots.end();
}

// The help page as this edition has it: no word of music or screen modes where there are none.
std::string for_this_edition(const Narration& edition, std::string text)
{
    // Works on the by-value copy, so the rule's own text stays whole for the next time. Only the
    // first occurrence goes, and a text without the part passes unchanged.
    const auto leave_out = [&](const std::string& part) {
        if (const auto at = text.find(part); at != std::string::npos) text.erase(at, part.size());
    };
    if (!edition.plays_music()) leave_out(musicHelpLine);
    // The line stays only where the edition both switches modes and has a key for it.
    if (!edition.switches_screen_mode() || !edition.has_screen_mode_key()) leave_out(screenModeHelpLine);
    return text;
}

// The tests a rule puts to the world, on one game's state.
struct World {
    // player and object are initialised from g, so g must stay declared before them. All three are
    // references: a World sees later changes to the state and must not outlive it.
    const GameState& g;
    const Player& player = g.player;
    const Things& object = g.object;

    bool here(int o) const { return object[o].location == player.location; }
    bool carried(int o) const { return object[o].location == place::carried; }
    bool exit_open(int d) const { return g.location[player.location].exitStatus[d].is_open(); }
    // Looks only at the flagged directions, so a rule that flags none passes. With only direction
    // 2 flagged and wantOpen false, the answer is false exactly when exit 2 is open.
    bool directions_hold(const std::array<bool, directionCount>& flags, bool wantOpen) const
    {
        for (int d = 0; d < directionCount; ++d)
            if (flags[d] && exit_open(d) != wantOpen) return false;
        return true;
    }
};

// True when every object slot in use satisfies the test.
template <typename Test>
bool all_objects(const std::array<int, 5>& slots, Test test)
{
    // Object 0 marks an unused slot. It is skipped wherever it stands, and a list of nothing but
    // zeros passes.
    return std::all_of(slots.begin(), slots.end(), [&](int o) { return o == 0 || test(o); });
}

// The silent gate before a rule is chosen: a false here lets the search go on to later rules,
// while a miss in criteria_met ends the turn with the rule's failure text.
bool recognised(const Action& a, const GameState& state, int rule)
{
    const World w{state};
    const auto& object = state.object;
    const auto here = [&](int o) { return w.here(o); };
    const auto carried = [&](int o) { return w.carried(o); };
    // Zero means no limit. With a limit of 1, the first success raises the count to 1, and from
    // then on the rule is passed over so that a later one can answer.
    if (a.recMaxTimesSuccess != 0 && state.timesSuccess[rule] >= a.recMaxTimesSuccess) return false;
    const int where = state.player.location;
    // The first slot alone tells whether the list is in use, so a list must be filled from the
    // front.
    if (a.recLocation[0] != 0 && !holds_location(a.recLocation, where)) return false;
    if (a.recNotLocation[0] != 0 && holds_location(a.recNotLocation, where)) return false;
    // Locks and lids are compared with an exact True or False here, so a thing whose state is
    // neither satisfies neither the locked nor the unlocked test, and neither the open nor the
    // closed one.
    return all_objects(a.recObjectHere, here) && all_objects(a.recObjectNotHere, [&](int o) { return !here(o); }) &&
           all_objects(a.recObjectVisible, [&](int o) { return object[o].visible; }) &&
           all_objects(a.recObjectNotVisible, [&](int o) { return !object[o].visible; }) &&
           all_objects(a.recObjectLocked, [&](int o) { return object[o].locked == Tri::True; }) &&
           all_objects(a.recObjectNotLocked, [&](int o) { return object[o].locked == Tri::False; }) &&
           all_objects(a.recObjectHeld, carried) && all_objects(a.recObjectNotHeld, [&](int o) { return !carried(o); }) &&
           all_objects(a.recObjectOpen, [&](int o) { return object[o].closed == Tri::False; }) &&
           all_objects(a.recObjectClosed, [&](int o) { return object[o].closed == Tri::True; }) &&
           w.directions_hold(a.recDirectionOpen, true) && w.directions_hold(a.recDirectionNotOpen, false);
}

// Every criterion is tested; the rule succeeds only if none fails.
bool criteria_met(const Action& a, const GameState& state, int rule)
{
    const World w{state};
    const auto& object = state.object;
    const auto here = [&](int o) { return w.here(o); };
    const auto carried = [&](int o) { return w.carried(o); };
    // Wider than the test of the same kind in recognised: a carried thing counts as here too.
    bool ok = all_objects(a.criteriaObjectHere, [&](int o) { return here(o) || carried(o); });
    ok &= all_objects(a.criteriaObjectHeld, carried);
    ok &= all_objects(a.criteriaObjectNotHeld, [&](int o) { return !carried(o); });
    // Open and closed are tested by what the thing is not, so one that is neither True nor False
    // passes both. For locks such a thing counts as not locked.
    ok &= all_objects(a.criteriaObjectOpen, [&](int o) { return object[o].closed != Tri::True; });
    ok &= all_objects(a.criteriaObjectClosed, [&](int o) { return object[o].closed != Tri::False; });
    ok &= all_objects(a.criteriaObjectVisible, [&](int o) { return object[o].visible; });
    ok &= all_objects(a.criteriaObjectNotVisible, [&](int o) { return !object[o].visible; });
    ok &= w.directions_hold(a.criteriaDirectionOpen, true);
    ok &= w.directions_hold(a.criteriaDirectionNotOpen, false);
    ok &= all_objects(a.criteriaObjectLocked, [&](int o) { return object[o].locked == Tri::True; });
    ok &= all_objects(a.criteriaObjectNotLocked, [&](int o) { return object[o].locked != Tri::True; });
    // The same counter as in recognised, but a rule that has used up this limit still answers,
    // with its failure text.
    ok &= a.criteriaMaxTimesSuccess == 0 || state.timesSuccess[rule] < a.criteriaMaxTimesSuccess;
    return ok;
}

// One outcome's effects, success or failure, seen through the same shape.
struct Effects {
    // The arrays are references into the Action, so an Effects is only good while that rule
    // exists.
    const std::array<std::string, 5>& changeLocationText;
    const std::array<int, 5>& newLongDescription;
    const std::array<std::string, 5>& newLongDescriptionText;
    const std::array<int, 5>& makeVisible;
    const std::array<int, 5>& makeNotVisible;
    const std::array<int, 5>& dropHere;
    const std::array<int, 5>& makeOpen;
    const std::array<int, 5>& makeClosed;
    const std::array<int, 5>& makeLocked;
    const std::array<int, 5>& makeUnlocked;
    const std::array<int, 5>& taken;
    const std::array<int, 5>& makeList;
    const std::array<std::array<std::optional<ExitStatus>, directionCount>, 5>& changeDirectionStatus;
    bool callListObjects;
    int changePlayerLocation;
};

Effects success_of(const Action& a)
{
    // The values are matched to the members of Effects by position. Many neighbours share one
    // type, so a swapped pair would still compile and apply the wrong effect.
    return {a.successChangeLocationText, a.successObjectNewLongDescription,
            a.successObjectNewLongDescriptionText, a.successObjectMakeVisible, a.successObjectMakeNotVisible,
            a.successObjectDropHere, a.successObjectMakeOpen, a.successObjectMakeClosed,
            a.successObjectMakeLocked, a.successObjectMakeUnlocked, a.successObjectTaken,
            a.successObjectMakeList, a.successChangeDirectionStatus, a.successCallListObjects,
            a.successChangePlayerLocation};
}

Effects failure_of(const Action& a)
{
    return {a.failChangeLocationText, a.failObjectNewLongDescription,
            a.failObjectNewLongDescriptionText, a.failObjectMakeVisible, a.failObjectMakeNotVisible,
            a.failObjectDropHere, a.failObjectMakeOpen, a.failObjectMakeClosed, a.failObjectMakeLocked,
            a.failObjectMakeUnlocked, a.failObjectTaken, a.failObjectMakeList, a.failChangeDirectionStatus,
            a.failCallListObjects, a.failChangePlayerLocation};
}

template <typename Effect>
void each_object(const std::array<int, 5>& slots, Effect effect)
{
    for (int o : slots)
        if (o != 0) effect(o);
}

// The effects in the order players rely on: text first, the move last, so exit and
// description changes land on the place where the command was given.
void apply(Game& g, const Effects& out)
{
    // Notes that something may have come into view. The list is printed only if the rule asks for
    // it as well.
    bool listObjects = false;
    Location& place = g.location[g.player.location];
    for (const std::string& text : out.changeLocationText)
        if (!text.empty()) place.description = text;
    // The two arrays run in step: the text in slot i belongs to the object in slot i, and an empty
    // text is written like any other.
    for (int i = 0; i < 5; ++i)
        if (out.newLongDescription[i] != 0) g.object[out.newLongDescription[i]].descriptionLong = out.newLongDescriptionText[i];
    // The order settles a thing named in two lists: the later effect wins, so one made visible and
    // not visible ends hidden, and one made locked and unlocked ends unlocked.
    each_object(out.makeVisible, [&](int o) { g.object[o].visible = true; listObjects = true; });
    each_object(out.makeNotVisible, [&](int o) { g.object[o].visible = false; });
    each_object(out.dropHere, [&](int o) { g.object[o].location = g.player.location; listObjects = true; });
    // Opening also brings out what lies inside, which must happen before the list is printed
    // below.
    each_object(out.makeOpen, [&](int o) {
        g.object[o].closed = Tri::False;
        find_hidden_objects(g.state, o);
        listObjects = true;
    });
    each_object(out.makeClosed, [&](int o) {
        g.object[o].closed = Tri::True;
        close_hidden_objects(g.state, o);
    });
    each_object(out.makeLocked, [&](int o) { g.object[o].locked = Tri::True; });
    each_object(out.makeUnlocked, [&](int o) { g.object[o].locked = Tri::False; });
    each_object(out.taken, [&](int o) { g.object[o].location = place::carried; });
    each_object(out.makeList, [&](int o) { g.object[o].list = true; listObjects = true; });
    // An unset entry leaves that exit as it is. Where two groups set the same direction, the later
    // one holds.
    for (const auto& group : out.changeDirectionStatus)
        for (int d = 0; d < directionCount; ++d)
            if (group[d]) place.exitStatus[d] = *group[d];
    // Printed before the move, so it shows the place where the command was given.
    if (listObjects && out.callListObjects) list_things(g, g.player.location);
    // Zero means the player stays. Any other number prints the whole place, even if it is the one
    // the player is already in.
    if (out.changePlayerLocation != 0) {
        g.player.location = out.changePlayerLocation;
        describe_place(g);
    }
}

// Whether a rule is written with this verb, or opens one of its whole lines with it.
bool rule_knows_verb(const Action& a, const std::string& verb)
{
    if (std::find(a.verb.begin(), a.verb.end(), verb) != a.verb.end()) return true;
    // The verb must end at a blank or at the end of the line: LOOK opens "LOOK UP" but not
    // "LOOKING".
    for (const std::string& input : a.input)
        if (input.size() >= verb.size() && input.compare(0, verb.size(), verb) == 0 &&
            (input.size() == verb.size() || input[verb.size()] == ' '))
            return true;
    return false;
}

}  // namespace

// Returns the lowest-numbered rule that both answers and is recognised, or 0 for none, which is
// why rules are counted from 1. It changes nothing in the game.
int recognised_rule(const Game& g, const std::string& input, const std::string& verb, const std::string& noun,
                    bool asTyped)
{
    // Both searches below put the same question to a rule, so the index only narrows the
    // candidates and never decides.
    const auto decides = [&](int rule) {
        const Action& a = g.book[rule];
        return answers(a, input, verb, noun, asTyped) && recognised(a, g.state, rule);
    };
    if (!g.book.settled) {
        for (int actionMatch = 1; actionMatch < maxActions; ++actionMatch)
            if (decides(actionMatch)) return actionMatch;
        return 0;
    }
    // Only the rules that hold the line or the verb can answer; they are tried in their order.
    const RuleIndex& index = *index_of(g.book);
    // Static because rules_of returns a reference, which must still be valid after the lambda
    // ends.
    static const std::vector<int> none;
    const auto rules_of = [](const std::unordered_map<std::string, std::vector<int>>& map, const std::string& key) -> const std::vector<int>& {
        const auto found = map.find(key);
        return found == map.end() ? none : found->second;
    };
    // Both lists ascend, so they can be merged into rule order. With 4, 9 by line and 2, 9, 12 by
    // verb, the rules are tried as 2, 4, 9, 12.
    const std::vector<int>& byInput = rules_of(index.byInput, input);
    const std::vector<int>& byVerb = rules_of(index.byVerb, verb);
    auto i = byInput.begin();
    auto v = byVerb.begin();
    while (i != byInput.end() || v != byVerb.end()) {
        int rule = 0;
        if (v == byVerb.end() || (i != byInput.end() && *i < *v)) {
            rule = *i++;
        } else {
            rule = *v;
            // A rule in both lists is stepped over in both, so it is tried once.
            if (i != byInput.end() && *i == *v) ++i;
            ++v;
        }
        if (decides(rule)) return rule;
    }
    return 0;
}

// set drops repeats, and ordered keeps the words in the order they were first added. The order of
// the calls therefore sets which word comes first.
void KnownWords::add(const std::string& phrase)
{
    for (const std::string& w : words_of(phrase))
        if (set.insert(w).second) ordered.push_back(w);
}

namespace {

RuleIndex gather(const Rules& book)
{
    RuleIndex index;
    for (int rule = 1; rule < maxActions; ++rule) {
        // Several slots of one rule can hold the same key, such as the empty string. Rules come in
        // ascending order, so a look at the last entry is enough to prevent a repeat.
        const auto add = [rule](std::vector<int>& rules) {
            if (rules.empty() || rules.back() != rule) rules.push_back(rule);
        };
        // Empty slots are indexed too, so that an empty verb finds the same rules here as in the
        // plain search through the book.
        for (const std::string& input : book[rule].input) add(index.byInput[input]);
        for (const std::string& verb : book[rule].verb) add(index.byVerb[verb]);
    }
    for (const Action& a : book) {
        for (const std::string& v : a.verb)
            if (!v.empty()) index.verbs.insert(v);
        // Stores each beginning of the line that ends at a blank, then the whole line: "TURN ON
        // LAMP" gives TURN, TURN ON and TURN ON LAMP. These are the beginnings that
        // rule_knows_verb accepts.
        for (const std::string& input : a.input)
            for (std::size_t end = input.find(' '); !input.empty(); end = input.find(' ', end + 1)) {
                index.verbs.insert(input.substr(0, end));
                if (end == std::string::npos) break;
            }
    }
    // The vocabulary's verbs first, so a slip is read as a verb before a thing, then the
    // words of the book's rules.
    KnownWords& known = index.words;
    for (const VerbWords& v : verb_table()) {
        known.add(v.verb);
        for (const char* w : v.others) known.add(w);
    }
    // A separate pass from the nouns and lines, so that a word used as a verb in a late rule still
    // comes before the nouns of an early one.
    for (const Action& a : book)
        for (const std::string& v : a.verb) known.add(v);
    for (const Action& a : book) {
        for (const std::string& n : a.noun) known.add(n);
        for (const std::string& i : a.input) known.add(i);
    }
    return index;
}

}  // namespace

std::shared_ptr<const RuleIndex> index_of(const Rules& book)
{
    // This index is not kept: it lives only as long as the caller holds the pointer, and each call
    // gathers it again.
    if (!book.settled) return std::make_shared<const RuleIndex>(gather(book));
    // Gathered on the first request and then kept by the book, which also keeps references into it
    // valid. The rules must not change once settled is set, or the index would no longer match
    // them.
    if (!book.index) book.index = std::make_shared<const RuleIndex>(gather(book));
    return book.index;
}

// A book that may change is read through, as it stands now.
bool rules_know_verb(const Rules& book, const std::string& verb)
{
    // An empty verb would match the unused slots in the read-through below, while the index leaves
    // empty verbs out.
    if (verb.empty()) return false;
    if (book.settled) return index_of(book)->verbs.contains(verb);
    return std::any_of(book.begin(), book.end(), [&](const Action& a) { return rule_knows_verb(a, verb); });
}

// Asks how the rule would turn out without saying or changing anything. It does not ask whether
// the rule is recognised.
bool rule_succeeds(const Game& g, int rule) { return criteria_met(g.book[rule], g.state, rule); }

// True means that a rule took the command, even if it failed on its criteria. On false nothing has
// been said or changed.
bool evaluate_rules(Game& g, const std::string& input, const std::string& verb, const std::string& noun, bool asTyped)
{
    const int actionMatch = recognised_rule(g, input, verb, noun, asTyped);
    if (actionMatch == 0) return false;
    decide_by_rule(g, actionMatch);
    return true;
}

void decide_by_rule(Game& g, int actionMatch)
{
    const Action& a = g.book[actionMatch];
    // The criteria are settled once, before any effect, so the rule's own changes cannot alter its
    // outcome.
    if (criteria_met(a, g.state, actionMatch)) {
        g.say(for_this_edition(g.narration, a.successText));
        // Only successes count towards the two limits; a failure can be repeated without using
        // them up.
        ++g.state.timesSuccess[actionMatch];
        apply(g, success_of(a));
    } else {
        g.say(for_this_edition(g.narration, a.failureText));
        // A failure has effects of its own and can even move the player.
        apply(g, failure_of(a));
    }
}

// Goes one level deep: a thing inside something that has just come to light stays hidden until
// that is opened in turn. Both flags are set because list_things needs both.
void find_hidden_objects(GameState& g, int insideObject)
{
    for (int i = 1; i < maxObjects; ++i) {
        Object& o = g.object[i];
        if (o.location == g.player.location && !o.visible && o.inside == insideObject) {
            o.visible = true;
            o.list = true;
        }
    }
}

// The reverse of find_hidden_objects, with the same limit to the player's place: a thing taken out
// and carried has another location, so shutting the container does not hide it.
void close_hidden_objects(GameState& g, int insideObject)
{
    for (int i = 1; i < maxObjects; ++i) {
        Object& o = g.object[i];
        if (o.location == g.player.location && o.visible && o.inside == insideObject) {
            o.visible = false;
            o.list = false;
        }
    }
}
