// What the people of Varnholt answer when asked or told about something: ASK THE ABBOT
// ABOUT THE BEADS, TELL THE LEADER ABOUT THE RUBY, SAY CASTLE TO THE WOMAN. And what the
// vampire does while he waits in his open coffin, one line a turn. None of it is saved.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "world/world.h"

// One thing a person can be asked about: the words that name it, and the answer, given
// only where the story stands as `holds` says (nullptr: always). A person's lines are tried
// in order, so an answer for after an event comes before the answer for before it.
struct Topic {
    std::vector<std::string> words;
    bool (*holds)(const GameState&) = nullptr;
    std::string answer;
};

struct Speaker {
    std::vector<int> things;     // the things that are this person (the Carpenter paid and unpaid)
    std::vector<Topic> topics;
    std::string unknown;         // what a topic the person knows nothing of meets
};

const std::vector<Speaker>& speakers();

// What `person` answers about `topic` (any words, articles and all), or nothing when the
// person has no topics at all. A topic they do not know gets their own answer to that, or
// nothing when `knownOnly`.
std::optional<std::string> answer_about(int person, const std::string& topic, const GameState& state,
                                        bool knownOnly = false);

// Someone who will not let the player be while they stand in a place: each turn spent there
// while `holds`, the next of the lines; the last is said again once they run out.
struct Presence {
    int place;
    bool (*holds)(const GameState&);
    std::vector<std::string> lines;
};

const std::vector<Presence>& presences();
