// What the game answers from what things are, where the story's rules say nothing: a door
// opened with what opens it, a thing put on a table or in a drawer, an animal fed, a rope
// tied, words spoken to a person, a walk to a place already seen. Every answer is true to
// the world as it stands.
#pragma once

#include <string>
#include <vector>

#include "interpreter/game.h"
#include "interpreter/grammar.h"

// The things a phrase names that the player can reach: carried, or here and in sight; a door
// seen from its other side only when nothing nearer is so named. Lowest number first.
std::vector<int> things_named(Game& g, const std::string& phrase);

// A thing named alone just after "Which do you mean, ...?": the line it was asked for, with
// the thing named so that it means that one alone. The line as typed for anything else.
std::string answering_which(Game& g, const std::string& input);

// The thing a phrase names by one of the other names the world gives it (GEM for the ruby),
// in reach; 0 if none.
int thing_by_other_name(Game& g, const std::string& phrase);

// HIM, HER: the person last named, or the one person of that kind here; 0 if none.
int person_meant(Game& g, const std::string& pronoun);

// Remembers the person a thing is, for a later HIM or HER.
void note_person(Game& g, int thing);
// Remembers the person a phrase names here, if it names one.
void note_person_named(Game& g, const std::string& phrase);

// Lines the world answers before the rules: FEED an animal, or GIVE it something, where
// only a rule for anything at all would answer otherwise. `deciding` is that rule or 0.
bool library_before_rules(Game& g, const Command& c, int deciding);

// The rules' own answer to the line with its things called by the names the rules use:
// OFFER THE RUBY TO THE GYPSY LEADER as OFFER RUBY TO LEADER. Only a rule before `before`
// may answer. True when one did.
bool rule_by_meaning(Game& g, const Command& c, int before);

// The answers from the world, tried after the rules and the built-in commands.
bool library_answer(Game& g, const Command& c, const std::string& typed);

// ABBOT, OPEN THE GATE: words addressed to someone here, answered as that person would.
// `withComma` false: ABBOT OPEN THE GATE, someone named and then a verb. False when the line
// does not open with someone here.
bool addressed_to_someone(Game& g, const std::string& line, bool withComma = true);

// Notes the place the player stands in as seen, for GO TO.
void note_place_seen(Game& g);

// ASK THE ABBOT ABOUT THE BEADS, TELL ABOUT THE CASTLE (whoever is here), SAY RUBY TO THE
// LEADER: the person's own answer about the topic, where the person is in sight. SAY is taken
// only for a topic the person knows, so a greeting stays the rules' own.
bool asked_about(Game& g, const std::string& line);
// Whether someone presses on the player where they stand, and the next of their lines, said
// once a turn spent there with them: `before` is whether they pressed before the turn.
bool pressed(const Game& g);
void press_on(Game& g, bool before);
