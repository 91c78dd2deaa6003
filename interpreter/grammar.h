// The game's one grammar: the words it knows besides the names of things, and a line read
// once into the command it gives. Every stage of the interpreter asks here; none keeps a
// word list of its own for verbs, prepositions, articles or the words that change nothing.
#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "world/world.h"

// A verb as the game's rules mostly write it, and the other words players type for it.
struct VerbWords {
    const char* verb;
    std::initializer_list<const char*> others;
    const char* answeredLike = nullptr;  // where no rule answers it, the verb it is answered as
};

// Every verb the game knows by more than one word.
std::span<const VerbWords> verb_table();

// The verb a word stands for (TAKE for GET, EXAMINE for X), or the word itself.
std::string verb_of(const std::string& word);
// A verb and all its other words, the verb first; the word alone when it has none.
std::vector<std::string> words_for_verb(const std::string& verb);
// Whether `word` is `verb` or one of its other words.
bool means(const std::string& word, const std::string& verb);
// The verb whose plain answer answers this one where nothing else does: PUSH for LIFT, KILL for
// STAKE; the verb itself for most.
std::string answered_like(const std::string& verb);

// The sets of words the stages read a command by, each said once in the vocabulary.
enum class WordSet {
    TakenFrom,    // TAKE THE KEY FROM, OFF or OUT OF the thing
    GoneThrough,  // GO IN, INSIDE or OUT
    Handing,      // GIVE, SHOW and THROW: what is handed must be carried
    Speaking,     // ASK, TELL and GREET someone: talking to them
    AskingAbout,  // ASK or TELL someone about a thing
    Questioned,   // the game's own commands that ask a question before they act
    Locking,      // OPEN, UNLOCK, PICK, LOCK, CLOSE a door
    Modelled,     // the verbs answered from what a thing is where no rule answers
    OnTop,        // PUT a thing ON a supporter
    Within,       // PUT a thing IN a container
    TiedTo,       // TIE the rope TO a thing
    Gendered,     // HIM and HER: a person only
};
bool in_set(const std::string& word, WordSet set);
// A name as the lists give it, less its article: "the rope" is "rope".
std::string without_article(const std::string& listed);

bool is_article(const std::string& word);
bool is_preposition(const std::string& word);
// IT, THEM, HIM and HER: the thing last acted on.
bool is_pronoun(const std::string& word);
// Every word of the grammar itself: verbs, their other words, prepositions, articles, the
// words of politeness and manner, and the little words of the questions a player asks.
bool is_grammar_word(const std::string& word);

// A line read once. "TIE THE ROPE TO THE WELL PLEASE" gives the verb TIE, the thing ROPE,
// the preposition TO and the second thing WELL.
struct Command {
    std::string typedVerb{};           // the verb's word as typed, PICK UP and LOOK AT in one word
    std::string verb{};              // the vocabulary's own word for it
    std::string particle{};            // a word between the verb and the thing: UP in CLIMB UP ROPE
    std::vector<std::string> things{}; // the things acted on, each without its articles
    bool all = false;                // ALL or EVERYTHING
    std::vector<std::string> except{}; // after EXCEPT or BUT
    std::string preposition{};         // WITH, TO, IN, INTO, ON, FROM, AT, ABOUT, ...
    std::string second{};              // the thing after it, without its articles
    bool setAside = false;           // words of politeness or manner were left out

    // The first thing acted on, or empty.
    std::string thing() const { return things.empty() ? std::string() : things.front(); }
    bool operator==(const Command&) const = default;
};

Command parse_command(const std::string& line);

// The command in plain words: the verb as typed, its particle and things, the preposition and
// the second thing, with no articles and the words of manner set aside.
std::string plain_line(const Command& c);

// Whether the verb stands alone: nothing after it, or only words that leave it alone (SIT
// DOWN, WAIT A WHILE, SMELL AROUND).
bool acts_alone(const Command& c);
// LOOK, LOOK AROUND ME, WHERE AM I: the place itself looked at.
bool looks_around(const Command& c);

// A way to go, as the game names it when the player goes ("You go North East.").
struct Way {
    Direction direction;
    const char* spoken;
};
// The way a command goes: N, NORTH EAST, GO NE, HEAD TO THE NORTHEAST, MOVE SOUTH, CLIMB UP;
// nothing for any other command.
std::optional<Way> way_of(const Command& c);
// The way that goes in this direction.
Way way_towards(Direction direction);
// Every word a player types for the way in this direction: N, NORTH; NE, NORTH EAST, ...
std::vector<std::string> words_for_way(Direction direction);

// The game's own commands, typed as whole lines.
enum class GameCommand { None, Save, Load, Quit, Restart, Undo, Hint, Yes, No, MusicOn, MusicOff };
GameCommand game_command(const std::string& line);
GameCommand game_command(const Command& c);
// Every form the game's own command is typed in: SAVE, SAVE GAME, SAVE THE GAME.
std::vector<std::string> forms_of(GameCommand command);
// G and AGAIN: the last line again.
bool is_again_word(const std::string& line);

// The line again in plain words, with `verb` for the verb and THE before the things where
// `articles` says so.
std::string command_line_of(const Command& c, const std::string& verb, bool withParticle, bool articles);

// The readings of a command in the words the rules may be written in: each of the verb's
// other words, with and without its particle, with and without THE, and the story's own acts
// spelt out (STAKE VAMPIRE is KILL VAMPIRE WITH STAKE). The line as typed is not among them.
// Only readings whose verb `rulesKnow` are given.
std::vector<std::string> readings_in_rule_words(const Command& c, const std::string& typed,
                                                const std::function<bool(const std::string&)>& rulesKnow);

// The known word a single typing slip away from `word` (a letter wrong, missing, extra or
// two swapped), among `known`; empty if none.
std::string one_slip_from(const std::string& word, const std::vector<std::string>& known);
