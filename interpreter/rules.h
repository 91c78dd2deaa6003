// The rule stage of the interpreter: the catalogue's rules, tried in order.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "interpreter/game.h"

// The rule stage: true when a rule recognised the command (and so answered it).
// `asTyped` false: the line is the game's reading of what was typed, and a verb alone no
// longer matches a rule's empty noun slots.
bool evaluate_rules(Game& g, const std::string& input, const std::string& verb, const std::string& noun,
                    bool asTyped = true);
// Rule number `rule` decides the command: its success or its failure, and their effects.
void decide_by_rule(Game& g, int rule);
// The number of the rule that would decide the command, or 0; nothing is shown or changed.
int recognised_rule(const Game& g, const std::string& input, const std::string& verb, const std::string& noun,
                    bool asTyped = true);
// Whether some rule of the book is written with this verb, or opens one of its whole lines
// with it (PICK UP for "PICK UP THE GARLIC").
bool rules_know_verb(const Rules& book, const std::string& verb);
// Whether rule number `rule` would succeed if it decided now; nothing is shown or changed.
bool rule_succeeds(const Game& g, int rule);
// Opening or closing a thing shows or hides what lies inside it at the player's place.
void find_hidden_objects(GameState& state, int insideObject);
void close_hidden_objects(GameState& state, int insideObject);

// Words the game knows, in the order a slip is looked up in: the first found wins.
struct KnownWords {
    std::vector<std::string> ordered;
    std::unordered_set<std::string> set;
    void add(const std::string& phrase);
};

// What the interpreter gathers from a book: the verbs its rules are written with (and the
// first words of their whole lines), and every word it knows, the vocabulary's verbs first.
struct RuleIndex {
    std::unordered_set<std::string> verbs;
    KnownWords words;
    // The rules each whole line and each verb slot holds, by number in rising order: only
    // these can answer a command of that line or verb.
    std::unordered_map<std::string, std::vector<int>> byInput;
    std::unordered_map<std::string, std::vector<int>> byVerb;
};
// A settled book's index, gathered once and kept with it; any other book's, gathered afresh.
std::shared_ptr<const RuleIndex> index_of(const Rules& book);
