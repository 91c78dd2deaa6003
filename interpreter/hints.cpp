#include "interpreter/hints.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <deque>
#include <optional>

#include "interpreter/grammar.h"
#include "world/hints.h"
#include "world/world.h"

namespace {

// The clues as one game's state gives them.
struct Clues {
    const GameState& g;

    static constexpr int carried = -1;  // a thing's place while the player holds it

    bool held(int t) const { return g.object[t].location == carried; }
    bool standing_at(int p) const { return g.player.location == p; }

    // A thing set down in sight, where the player can go back for it.
    bool left_behind(int t) const
    {
        const Object& o = g.object[t];
        return !held(t) && o.visible && o.canTake && o.location >= 1 && o.location < maxLocations;
    }

    bool answers(const HintCondition& c, int subject) const
    {
        switch (c.test) {
        case HintTest::StandsAt: return standing_at(subject);
        case HintTest::Holds: return held(subject);
        case HintTest::Sees: return g.object[subject].visible;
        case HintTest::LiesAt: return g.object[subject].location == c.at;
        case HintTest::Locked: return g.object[subject].locked == Tri::True;
        case HintTest::Closed: return g.object[subject].closed == Tri::True;
        case HintTest::WayOpen: return g.location[subject].exitStatus[c.way].is_open();
        case HintTest::LeftBehind: return left_behind(subject);
        }
        return false;
    }

    // Every condition holds: each asks whether any of its subjects answers as it says.
    bool holds(const std::vector<HintCondition>& when) const
    {
        // The browser's standard library has no ranges algorithms yet: iterators, then.
        return std::all_of(when.cbegin(), when.cend(), [&](const HintCondition& c) {
            return std::any_of(c.subjects.cbegin(), c.subjects.cend(),
                               [&](int subject) { return answers(c, subject) == c.is; });
        });
    }

    // The first step of the shortest open way from here to `target`, if there is one.
    std::optional<Direction> first_step(int target) const
    {
        std::array<int, maxLocations> firstStep;
        firstStep.fill(-1);
        std::deque<int> queue{g.player.location};
        firstStep[g.player.location] = directionCount;  // the start: no step taken yet
        while (!queue.empty()) {
            const int at = queue.front();
            queue.pop_front();
            if (at == target)
                return firstStep[at] == directionCount ? std::nullopt : std::optional(Direction(firstStep[at]));
            for (int d = 0; d < directionCount; ++d) {
                const int next = g.location[at].exit[d];
                if (next <= 0 || next >= maxLocations || firstStep[next] != -1) continue;
                if (!g.location[at].exitStatus[d].is_open()) continue;
                firstStep[next] = firstStep[at] == directionCount ? d : firstStep[at];
                queue.push_back(next);
            }
        }
        return std::nullopt;
    }

    std::string way_from_here(int target) const
    {
        const auto step = first_step(target);
        return step ? filled(wayThereBegins, "{way}", hintWays[*step]) : std::string();
    }

    // The text with every `slot` in it filled in.
    static std::string filled(std::string text, const std::string& slot, const std::string& with)
    {
        for (auto at = text.find(slot); at != std::string::npos; at = text.find(slot, at + with.size()))
            text.replace(at, slot.size(), with);
        return text;
    }

    // What the lists call a thing, less its article.
    std::string name_of(int t) const { return without_article(g.object[t].descriptionShort); }

    HintClue fetching(const HintClue& clue, int t) const
    {
        const int where = g.object[t].location;
        const std::string& lies = whereThingsLie[where].empty() ? somewhereBehind : whereThingsLie[where];
        auto fill = [&](const std::string& text) { return filled(filled(text, "{thing}", name_of(t)), "{place}", lies); };
        return {fill(clue.gentle), fill(clue.plain)};
    }

    // What a goal says: at its place, or the plainer clue elsewhere, which adds the first
    // step of the way there.
    std::string told(const HintGoal& goal, bool plain) const
    {
        const int where = goal.fetch ? g.object[goal.fetch].location : goal.where;
        const HintClue here = goal.fetch ? fetching(fetchHere, goal.fetch) : goal.here;
        const HintClue away = goal.fetch ? fetching(fetchAway, goal.fetch) : goal.away;
        if (standing_at(where) || away.gentle.empty()) return plain ? here.plain : here.gentle;
        return plain ? away.plain + way_from_here(where) : away.gentle;
    }

    // The clue for the world as it stands: a page's own, or the first goal still undone, after
    // a warning where a careless deed here would be the death of the player.
    std::string hint(bool plain) const
    {
        for (const HintPage& page : hintPages)
            if (standing_at(page.place)) return plain ? page.clue.plain : page.clue.gentle;
        for (const HintGoal& goal : hintGoals) {
            if (!holds(goal.when)) continue;
            for (const HintWarning& warning : hintWarnings)
                if (holds(warning.when)) return warning.text + told(goal, plain);
            return told(goal, plain);
        }
        return allDoneClue;
    }
};

// The few ways a player asks for a clue. HELP keeps its own answer.
bool asks_for_hint(const std::string& input) { return game_command(input) == GameCommand::Hint; }

}  // namespace

bool hint_command(Game& g, const std::string& input, const std::string& previousCommand)
{
    if (!asks_for_hint(input)) return false;
    g.say(Clues{g.state}.hint(asks_for_hint(previousCommand)));
    return true;
}
