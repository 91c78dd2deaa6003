// What the game says to a line that no rule and no built-in command took, when it knows the
// words: the verbs every player of parser games types, the game's own verbs where none of
// their rules answers, and the words players use about the game itself.
#pragma once

#include <optional>
#include <string>

#include "interpreter/game.h"
#include "interpreter/grammar.h"

// ASK MAN ABOUT THE CREATURE and TELL THE ABBOT ABOUT IT are talk: the line for the rules'
// TALK answers ("TALK TO MAN", or "TALK" when nobody is named), or nothing for another verb.
std::optional<std::string> talk_reading(const Command& c);

// LOOK IN, LOOK UNDER, LOOK BEHIND and READ look at the thing: the line as an EXAMINE, or
// nothing for another command.
std::optional<std::string> examine_reading(const Command& c);

// Answers the command if the game knows its verb; false, with nothing shown, if it does not.
bool default_answer(Game& g, const Command& c);
// Whether the default answers or a rule of the book know this verb.
bool default_verb(const Rules& book, const std::string& word);
