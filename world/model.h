// What each thing of the story is, beyond the record a saved game keeps of it: a person or
// an animal, a door between two places, something that holds or bears other things, a part
// of another thing; the other words players call it by; and the story's own verbs for
// things (HIT THE BELL rings it). None of this changes in play, so none of it is saved.
#pragma once

#include <string>
#include <vector>

#include "world/world.h"

enum class ThingKind {
    Thing,
    Man,      // HIM
    Woman,    // HER
    People,   // THEM: a band of men, the gypsies
    Animal,
    Door,
    Container,
    Supporter,
    Part,     // a part of another thing: a door's lock, the bell's plinth
};

// One side of a door: the place, and the way through the door from there.
struct DoorSide {
    int place = 0;
    Direction way = N;
};

struct ThingModel {
    ThingKind kind = ThingKind::Thing;
    int partOf = 0;                       // Part: the thing it belongs to
    DoorSide near{};                      // Door: the side it is seen from at first
    DoorSide far{};                       //   and the other side
    int opensWith = 0;                    // Door: what unlocks it; 0 = no lock, or none that opens
    bool nearSideOnly = false;            // Door: opened, closed and locked from its near side alone
    std::vector<std::string> otherNames;  // names the catalogue does not give: GEM for the ruby
    std::string tieAnswer;                // what tying the rope to it meets; empty: you cannot
    bool heeds = false;                   // someone alive and awake, who may be given, shown or told things
    std::string ordered;                  // what a person or animal answers to being told to do a thing
    std::string fed;                      // Animal: what it does with food held out to it
    std::string knocked;                  // what a knock meets while this one is here and in sight
    bool plural = false;                  // spoken of as THEM: the flowers, the beads
    bool food = false;                    // what an animal eats
    bool weapon = false;                  // what the player may strike with
};

// What a thing is; a plain thing for any number the story does not use.
const ThingModel& model_of(int thing);

bool is_person(ThingKind k);
// Whether the thing can be seen from `where`: it lies there, or it is a door with a side there.
bool seen_from(const Object& o, int thing, int where);
// The thing the door stands in, or the door itself, for a lock or other part of one.
int door_of(int thing);

// A verb the story reads as another for one thing: HIT, STRIKE and PULL the bell are RING.
struct StoryVerb {
    std::vector<std::string> verbs;  // as the vocabulary names them
    int thing;                       // the thing acted on
    std::string line;                // the line the rules know the deed by
};
const std::vector<StoryVerb>& story_verbs();

// The ways through a thing that lies across a way: the bridge crossed east, and back west
// from the castle.
struct Crossing {
    int place;
    Direction way;
};
const std::vector<Crossing>& crossings();

// The places with one way in and the place it leads to: IN and OUT take it.
struct Doorway {
    int outside;
    int inside;
};
const std::vector<Doorway>& doorways();

// The names a place is walked to by (GO TO THE CHURCH) besides the label under its picture.
struct PlaceNames {
    int place;
    std::vector<std::string> names;
};
const std::vector<PlaceNames>& place_names();

// The places a game ends on, won or lost, and the page every game begins on.
bool ends_the_adventure(int place);
bool is_opening_page(int place);
