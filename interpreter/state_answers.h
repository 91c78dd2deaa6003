// Answers that must agree with the state of things, for the lines no rule decides alike in
// every state: a gift the player does not carry, a door already locked, a knock while
// someone is already watching, the rope untied from the well.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "interpreter/grammar.h"
#include "world/world.h"

// GIVE, SHOW or THROW of a thing the player could carry but does not: "You are not carrying
// a ruby.", said before any person's refusal. Nothing for another line, for a thing carried,
// or when `deciding` (which gives the rule that would decide the line, or nullptr; asked only
// of GIVE, SHOW and THROW) speaks of the thing itself: one that tells the player they do not
// hold it, or one whose failure ends the game.
std::optional<std::string> not_carried(const Command& c, const std::array<Object, maxObjects>& objects,
                                       const std::function<const Action*()>& deciding);

// "it", or "them" for the things that are many: the flowers, the beads.
std::string it_or_them(int thing);

// LOCK, UNLOCK or PICK (the vocabulary's verb; `thing` as the command read it) of a door with
// a lock that is already as asked, or open: "The door is already locked." Nothing for another
// verb or thing.
std::optional<std::string> lock_state(const std::string& verb, const std::string& thing, int where,
                                      const std::array<Object, maxObjects>& objects);

// KNOCK where someone is already at the door and watching: the Abbot at his slit.
std::optional<std::string> knock_answer(int where, const std::array<Object, maxObjects>& objects);

// OPEN of a thing already open, CLOSE of one already closed: "The door is already open."
// Nothing for another verb or thing.
std::optional<std::string> open_state(const std::string& verb, const std::string& thing, int where,
                                      const std::array<Object, maxObjects>& objects);

// The thing a phrase names that is tied fast (the rope at the well), wherever it is; 0 if none.
int tied_thing(const std::string& thing, const std::array<Object, maxObjects>& objects);

// Taking the rope while it is tied at the well unties it: what the player is told, and the
// rope reads as a plain rope again. Nothing for any other thing, or a rope not tied.
std::optional<std::string> untied_on_taking(Object& taken);
