// What HINT knows of the story: the goals of the winning game in the order the story sets
// them, each with when it is the next thing to be done and the clues it gives, and the
// warnings given where a careless deed would end the story. HINT tells the first goal whose
// conditions all hold in the world as it stands, so a player who has done things in another
// order is sent to the first that is still undone.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "world/world.h"

// What a condition asks of the world.
enum class HintTest {
    StandsAt,    // the player stands at the place
    Holds,       // the player carries the thing
    Sees,        // the thing is visible
    LiesAt,      // the thing lies at the place `at`
    Locked,      // the thing is locked
    Closed,      // the thing is closed
    WayOpen,     // the way `way` out of the place is open
    LeftBehind,  // the thing was set down, in sight, at a place the player can go back to
};

// One question put to the world. It names one or more subjects (things, or places for
// StandsAt and WayOpen) and holds when any of them answers `is`: "not holding the stake or
// not holding the crucifix" is Holds of both with `is` false.
struct HintCondition {
    HintTest test;
    std::vector<int> subjects;
    bool is = true;
    int at = 0;          // LiesAt: the place
    Direction way = N;   // WayOpen: the direction
};

// The clue for one situation: gentle when first asked for, plainer when asked again at once.
struct HintClue {
    std::string gentle;
    std::string plain;
};

struct HintGoal {
    std::vector<HintCondition> when;  // all must hold
    int where = 0;                    // the place where it is done
    HintClue here{};                  // said there
    HintClue away{};                  // said anywhere else; empty when it is only said there
    // A thing set down that the story still needs: it is done where the thing lies, and told
    // by the clues of fetching (fetchHere, fetchAway) in place of `here` and `away`.
    int fetch = 0;
};

// A word of warning put before the clue where a careless deed would end the story.
struct HintWarning {
    std::vector<HintCondition> when;
    std::string text;
};

// A page on which the clue is the page's own, whatever the world holds.
struct HintPage {
    int place;
    HintClue clue;
};

extern const std::vector<HintPage> hintPages;
extern const std::vector<HintGoal> hintGoals;
extern const std::vector<HintWarning> hintWarnings;
// When no goal is left.
extern const std::string allDoneClue;

// The clues for a thing to be fetched: {thing} stands for its name without its article,
// {place} for where it lies (whereThingsLie).
extern const HintClue fetchHere;
extern const HintClue fetchAway;
// Where a thing lies, by place, as a clue says it; an empty entry is said as somewhereBehind.
extern const std::array<std::string, maxLocations> whereThingsLie;
extern const std::string somewhereBehind;

// The way to a goal elsewhere, after the plainer clue: {way} is one of hintWays.
extern const std::string wayThereBegins;
extern const std::array<std::string, directionCount> hintWays;
