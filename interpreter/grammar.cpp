/*
 * Takes a typed line apart into a Command and answers questions about single words, all from the
 * fixed word tables below. parse_command works in a set order: the verb, the words of manner, the
 * particle, the second thing, then the list of things acted on. plain_line and command_line_of
 * write a Command back as text, and that text is what game_command compares with the game's own
 * commands and what readings_in_rule_words offers in the rules' words. The tables are in capitals
 * and matched exactly, so words must reach the lookups in capitals. The sets and maps derived from
 * the tables are built at first use and kept.
 */
#include "interpreter/grammar.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <unordered_map>
#include <string_view>
#include <unordered_set>

#include "interpreter/words.h"
#include "world/model.h"
#include "world/verbs.h"

namespace {

// The verbs and their other words. The first word is the one the rules mostly use; a word of
// several words (PICK UP) is read as one verb when it opens a line.
const VerbWords verbs[] = {
    {"TAKE", {"GET", "COLLECT", "GRAB", "PICK UP", "GATHER", "CARRY", "STEAL"}},
    {"DROP", {"RELEASE", "DISCARD", "PUT DOWN"}},
    {"EXAMINE", {"X", "EXAM", "EX", "INSPECT", "LOOK AT", "SEARCH", "EXPLORE", "CHECK", "STUDY", "OBSERVE", "VIEW",
                 "WATCH", "DESCRIBE"}},
    {"LOOK", {"L", "LOOK AROUND", "WHERE AM I"}},
    {"INVENTORY", {"INV", "I"}},
    {"WAIT", {"Z"}},
    {"GO", {"WALK", "RUN", "HEAD", "TRAVEL", "RACE", "SNEAK", "CREEP", "CRAWL"}},
    {"ENTER", {"GET IN", "GET INTO", "GO IN", "GO INTO", "CLIMB IN", "CLIMB INTO", "BOARD"}, "IN"},
    {"EXIT", {"LEAVE", "GET OUT OF", "GET OUT", "GO OUT OF", "CLIMB OUT OF", "CLIMB OUT"}, "OUT"},
    {"CLIMB", {"ASCEND", "SCALE", "SHIN"}},
    {"CROSS", {}},
    {"KILL", {"ATTACK", "STAB", "HIT", "PUNCH", "KICK", "STRANGLE", "THUMP", "FIGHT", "STRIKE", "SLAY", "MURDER"}},
    {"STAKE", {"IMPALE", "SKEWER"}, "KILL"},
    {"DRIVE", {"PLUNGE", "HAMMER", "THRUST", "JAB", "SINK", "STICK", "RAM"}, "KILL"},
    {"BREAK", {"SMASH", "DESTROY", "FORCE"}},
    {"CLOSE", {"SHUT", "SLAM"}},
    {"GIVE", {"HAND", "PASS", "OFFER", "PRESENT", "FEED"}},
    {"SHOW", {"DISPLAY", "WAVE", "BRANDISH", "HOLD UP", "RAISE", "HOLD", "THRUST OUT"}},
    {"THROW", {"TOSS", "HURL", "FLING"}},
    {"TRADE", {"SWAP", "EXCHANGE", "BARTER"}, "GIVE"},
    {"BUY", {"PURCHASE"}, "GIVE"},
    {"TALK", {"SPEAK", "CHAT", "ENGAGE", "CONVERSE"}},
    {"ASK", {"QUESTION"}, "TALK"},
    {"EAT", {"CONSUME", "SWALLOW", "BITE", "CHEW"}},
    {"DRINK", {"GLUG", "SIP", "QUAFF"}},
    {"POUR", {"SPILL", "EMPTY"}},
    {"TIE", {"ATTACH", "FASTEN", "KNOT", "BIND"}},
    {"UNTIE", {"UNFASTEN", "UNKNOT", "DETACH", "LOOSEN"}},
    {"KNOCK", {"BANG", "TAP", "RAP"}},
    {"PUT", {"PLACE", "INSERT"}},
    {"SMELL", {"SNIFF"}},
    {"LISTEN", {"HEAR"}},
    {"TOUCH", {"FEEL", "RUB", "PAT", "STROKE"}},
    {"SLEEP", {"REST", "NAP", "LIE"}},
    {"JUMP", {"HOP", "LEAP"}},
    {"SING", {"HUM", "WHISTLE"}},
    {"SHOUT", {"YELL", "SCREAM"}},
    {"PUSH", {"PRESS", "SHIFT"}},
    {"PULL", {"DRAG"}, "PUSH"},
    {"ROW", {"PADDLE"}},
    {"SWIM", {"DIVE", "WADE", "BATHE"}},
    {"START", {"BEGIN"}},
    {"CREDITS", {"INFO"}},
    {"HELP", {"WHAT CAN I DO", "I AM STUCK", "WHAT NOW", "WHAT DO I DO"}},
    // Verbs no rule need know: the game answers them plainly, some as another verb is answered.
    {"SIT", {}},
    {"WAKE", {}},
    {"STAND", {}, "WAKE"},
    {"SKIP", {}, "JUMP"},
    {"CALL", {}, "SHOUT"},
    {"HAIL", {}, "SHOUT"},
    {"HELLO", {}, "SHOUT"},
    {"SAY", {}, "SHOUT"},
    {"MOVE", {}, "PUSH"},
    {"LIFT", {}, "PUSH"},
    {"TURN", {}, "PUSH"},
    {"SHAKE", {}, "PUSH"},
    {"SAIL", {}, "ROW"},
    {"DIG", {}},
    {"OPEN", {}},
    {"UNLOCK", {}},
    {"PICK", {}, "UNLOCK"},
    {"LOCK", {}},
    {"CUT", {}, "BREAK"},
    {"BURN", {}, "BREAK"},
    {"TASTE", {}, "EAT"},
    {"LICK", {}, "EAT"},
    {"WISH", {}},
    {"USE", {}},
    {"HIDE", {}, "PUT"},
    {"RING", {}},
    {"CATCH", {}},
    {"REMOVE", {}, "CATCH"},
    {"WEAR", {}},
    {"READ", {}},
    {"PAY", {}, "GIVE"},
    {"GREET", {}, "TALK"},
    {"TELL", {}, "TALK"},
    {"ANSWER", {}, "TALK"},
    {"IN", {}},
    {"INSIDE", {}, "IN"},
    {"OUT", {}},
    {"OUTSIDE", {}, "OUT"},
    {"FOLLOW", {}, "GO"},
    // Words about the game itself.
    {"SCORE", {}},
    {"VERBOSE", {}},
    {"BRIEF", {}, "VERBOSE"},
    {"SUPERBRIEF", {}, "VERBOSE"},
    {"SCRIPT", {}},
    {"UNSCRIPT", {}, "SCRIPT"},
    {"TRANSCRIPT", {}, "SCRIPT"},
    {"VERSION", {}},
    {"ABOUT", {}, "CREDITS"},
};

// Words that stand before a noun and change nothing.
const std::initializer_list<const char*> articles = {"THE", "A", "AN", "SOME"};

// Words that join the second thing to the first, or stand between a verb and its thing.
const std::initializer_list<const char*> prepositions = {
    "WITH",    "TO",   "IN",      "INTO",   "ON",     "ONTO",  "UPON",   "FROM",   "AT",  "ABOUT",
    "FOR",     "UNDER", "UNDERNEATH", "BENEATH", "BEHIND", "INSIDE", "THROUGH", "OVER", "OFF", "ACROSS",
    "AROUND",  "AGAINST", "USING", "UP",     "DOWN",   "OUT",   "BEFORE"};

// Words of politeness and manner: set aside wherever they stand. The phrases go first.
const std::initializer_list<const char*> mannerPhrases = {"RIGHT NOW", "AT ONCE", "WITH GREAT FORCE",
                                                          "WITH ALL MY MIGHT", "WITH FORCE", "IF YOU PLEASE",
                                                          "THANK YOU"};
// These are taken out anywhere after the verb, even from the middle of a name, so a name
// containing HARD would reach the Command without that word.
const std::initializer_list<const char*> mannerWords = {"PLEASE", "NOW", "CAREFULLY", "QUICKLY", "GENTLY",
                                                        "SLOWLY", "KINDLY", "FIRMLY", "HARD", "JUST",
                                                        "QUIETLY", "THANKS"};

// The ways to go and the words for each.
struct WayWords {
    Way way;
    std::initializer_list<const char*> words;
};
const WayWords ways[] = {
    {{N, "North"}, {"N", "NORTH"}},
    {{NE, "North East"}, {"NE", "NORTH EAST", "NORTH-EAST", "NORTHEAST"}},
    {{E, "East"}, {"E", "EAST"}},
    {{SE, "South East"}, {"SE", "SOUTH EAST", "SOUTH-EAST", "SOUTHEAST"}},
    {{S, "South"}, {"S", "SOUTH"}},
    {{SW, "South West"}, {"SW", "SOUTH WEST", "SOUTH-WEST", "SOUTHWEST"}},
    {{W, "West"}, {"W", "WEST"}},
    {{NW, "North West"}, {"NW", "NORTH WEST", "NORTH-WEST", "NORTHWEST"}},
    {{Up, "Up"}, {"U", "UP"}},
    {{Down, "Down"}, {"D", "DOWN"}},
};

// The game's own commands, each in every form it is typed in.
struct GameCommandWords {
    GameCommand command;
    std::initializer_list<const char*> lines;
};
// N stands here for NO and in the ways for NORTH. game_command and way_of each give their own
// reading of it, so the order in which a caller asks them decides what N means.
const GameCommandWords gameCommands[] = {
    {GameCommand::Save, {"SAVE", "SAVE GAME", "SAVE THE GAME"}},
    {GameCommand::Load, {"LOAD", "LOAD GAME", "LOAD SAVED GAME", "LOAD THE SAVED GAME"}},
    {GameCommand::Quit, {"QUIT", "QUIT GAME", "QUIT THE GAME"}},
    {GameCommand::Restart, {"RESTART", "RE-START", "START AGAIN"}},
    {GameCommand::Undo, {"UNDO"}},
    {GameCommand::Hint, {"HINT", "HINTS", "CLUE", "CLUES", "HELP ME"}},
    {GameCommand::Yes, {"Y", "YES"}},
    {GameCommand::No, {"N", "NO"}},
    {GameCommand::MusicOn, {"MUSIC ON", "PLAY MUSIC", "MUSIC PLAY", "PLAY THE MUSIC", "PLAY", "MUSIC"}},
    {GameCommand::MusicOff, {"MUSIC OFF", "STOP MUSIC", "MUSIC STOP", "STOP THE MUSIC", "STOP", "SILENCE"}},
};

// The game's words that are no verb: the little words of the questions, G and AGAIN.
const std::initializer_list<const char*> littleWords = {"OF", "ME", "MY", "HERE", "THERE",
                                                        "G", "AGAIN", "WHILE", "AWHILE"};

// Words after a verb that leave it alone: SIT DOWN, WAKE UP, WAIT A WHILE, LOOK AROUND ME.
const std::initializer_list<const char*> aloneWords = {"DOWN", "UP", "AROUND", "WHILE", "AWHILE", "HERE", "AGAIN", "ME"};
// The words that stand for the thing last acted on.
const std::initializer_list<const char*> pronouns = {"IT", "THEM", "HIM", "HER"};

// What a player types to name more than one thing.
const std::initializer_list<const char*> allWords = {"ALL", "EVERYTHING"};
const std::initializer_list<const char*> exceptWords = {"EXCEPT", "BUT"};
// Within one line THEN only separates things, just as AND does: TAKE ROPE THEN STAKE gives the two
// things ROPE and STAKE.
const std::initializer_list<const char*> andWords = {"AND", "THEN"};

struct WordSetWords {
    WordSet set;
    std::initializer_list<const char*> words;
};
const WordSetWords wordSets[] = {
    {WordSet::TakenFrom, {"FROM", "OFF", "OUT"}},
    {WordSet::GoneThrough, {"IN", "INSIDE", "OUT"}},
    {WordSet::Handing, {"GIVE", "SHOW", "THROW"}},
    {WordSet::Speaking, {"ASK", "TELL", "GREET"}},
    {WordSet::AskingAbout, {"ASK", "TELL"}},
    {WordSet::Questioned, {"SAVE", "QUIT"}},
    {WordSet::Locking, {"OPEN", "UNLOCK", "PICK", "LOCK", "CLOSE"}},
    {WordSet::Modelled, {"OPEN", "UNLOCK", "PICK", "LOCK", "CLOSE", "PUSH", "PULL", "PUT", "GIVE", "TIE"}},
    {WordSet::OnTop, {"ON", "ONTO", "UPON"}},
    {WordSet::Within, {"IN", "INTO", "INSIDE"}},
    {WordSet::TiedTo, {"TO", "ON", "AROUND", "ONTO"}},
    {WordSet::Gendered, {"HIM", "HER"}},
};

// Whether a phrase names one of the things the story lets a player strike with, by the
// names the catalogue gives them.
bool names_weapon(const std::string& phrase)
{
    if (phrase.empty()) return false;
    for (int weapon = 1; weapon < maxObjects; ++weapon) {
        if (!model_of(weapon).weapon) continue;
        // The names come from the starting state and not from the game being played, so a weapon
        // is recognised by name wherever it now is and whatever has happened to it.
        const auto& names = starting_state().object[weapon].name;
        if (std::find(names.begin(), names.end(), phrase) != names.end()) return true;
    }
    return false;
}

bool listed(const std::string& word, std::initializer_list<const char*> list) { return is_one_of(word, list); }

// The lists every word of every line is read against, as sets built once.
using ListedWords = std::unordered_set<std::string_view>;
// The sets hold views of string literals, which last as long as the program, so no view is left
// dangling. Filling one from a temporary std::string would break that.
bool in_list_set(const std::string& word, const ListedWords& set) { return set.contains(std::string_view(word)); }
const ListedWords& article_set()
{
    static const ListedWords set(articles.begin(), articles.end());
    return set;
}
const ListedWords& preposition_set()
{
    static const ListedWords set(prepositions.begin(), prepositions.end());
    return set;
}
const ListedWords& manner_set()
{
    static const ListedWords set(mannerWords.begin(), mannerWords.end());
    return set;
}

// Only leading articles go, and several in a row all go; one further inside a phrase stays. A
// phrase of nothing but articles comes back empty, which callers must allow for.
std::vector<std::string> without_articles(std::vector<std::string> words)
{
    while (!words.empty() && in_list_set(words.front(), article_set())) words.erase(words.begin());
    return words;
}

// Removes a run of words wherever it stands; true if it was there.
bool remove_phrase(std::vector<std::string>& words, const std::vector<std::string>& p)
{
    // The sum is compared, rather than a difference of sizes, because the sizes are unsigned and a
    // phrase longer than the line would wrap round. The phrase must hold at least one word: an
    // empty run matches at once, and parse_command, which repeats the call until it fails, would
    // never finish.
    for (std::size_t i = 0; i + p.size() <= words.size(); ++i) {
        if (!std::equal(p.begin(), p.end(), words.begin() + static_cast<long>(i))) continue;
        words.erase(words.begin() + static_cast<long>(i), words.begin() + static_cast<long>(i + p.size()));
        return true;
    }
    return false;
}

// The tables' phrases split into words once, as every line is read against them.
struct Phrase {
    // For PICK UP the words are PICK and UP, the verb is TAKE and the typed form is PICK UP. Both
    // pointers lead into the verb table.
    std::vector<std::string> words;
    const char* verb;
    const char* typed;
};

const std::vector<Phrase>& verbs_of_several_words()
{
    static const std::vector<Phrase> all = [] {
        std::vector<Phrase> phrases;
        // Only the other words of a row are searched for phrases, so a verb of several words has
        // to be listed there and not as the row's first word.
        for (const VerbWords& v : verbs)
            for (const char* w : v.others)
                if (words_of(w).size() > 1) phrases.push_back({words_of(w), v.verb, w});
        return phrases;
    }();
    return all;
}

const std::vector<std::vector<std::string>>& manner_phrases()
{
    static const std::vector<std::vector<std::string>> all = [] {
        std::vector<std::vector<std::string>> phrases;
        for (const char* p : mannerPhrases) phrases.push_back(words_of(p));
        return phrases;
    }();
    return all;
}

// The verb each word of the vocabulary stands for.
const std::unordered_map<std::string, std::string>& verb_words()
{
    static const std::unordered_map<std::string, std::string> all = [] {
        std::unordered_map<std::string, std::string> map;
        for (const VerbWords& v : verbs) {
            // emplace keeps the entry already there, so a word listed in two rows would belong to
            // the earlier one.
            map.emplace(v.verb, v.verb);
            for (const char* w : v.others) map.emplace(w, v.verb);
        }
        return map;
    }();
    return all;
}

// The longest verb of several words the line opens with, and how many words it takes.
std::size_t opening_verb(const std::vector<std::string>& words, std::string& verb, std::string& typed)
{
    // The longest match has to win whatever the order of the table: GET OUT OF takes three words,
    // and stopping at GET OUT would leave OF at the head of the rest. Between equal lengths the
    // first found stays. When nothing matches, 0 is returned and both output strings are left as
    // they were.
    std::size_t best = 0;
    for (const Phrase& p : verbs_of_several_words()) {
        const std::size_t n = p.words.size();
        if (n <= best || n > words.size() || !std::equal(p.words.begin(), p.words.end(), words.begin())) continue;
        best = n;
        verb = p.verb;
        typed = p.typed;
    }
    return best;
}

}  // namespace

std::span<const VerbWords> verb_table() { return verbs; }

// A word the table does not have comes back unchanged, so an unknown verb stands for itself.
std::string verb_of(const std::string& word)
{
    const auto found = verb_words().find(word);
    return found == verb_words().end() ? word : found->second;
}

// Any word of a verb will do to ask with: GRAB gives TAKE first, then GET, COLLECT and the rest of
// that row. An unknown word gives a list of itself alone.
std::vector<std::string> words_for_verb(const std::string& verb)
{
    const std::string own = verb_of(verb);
    std::vector<std::string> all{own};
    for (const VerbWords& v : verbs)
        if (own == v.verb)
            for (const char* w : v.others) all.emplace_back(w);
    return all;
}

// Both sides are turned into their main verbs first, so GET means GRAB; two unknown words match
// only when they are the same.
bool means(const std::string& word, const std::string& verb) { return verb_of(word) == verb_of(verb); }

// Only the first word of each row is looked at, so other words must go through verb_of beforehand:
// STAKE gives KILL, but IMPALE comes back as IMPALE. The step is taken once and not followed
// further, so a row should point to a verb that is answered in its own right.
std::string answered_like(const std::string& verb)
{
    for (const VerbWords& v : verbs)
        if (verb == v.verb) return v.answeredLike != nullptr ? v.answeredLike : v.verb;
    return verb;
}

// The word is compared as it stands, without going through verb_of. Where a set lists verbs, it
// should therefore be given the main verb: QUESTION is not in Speaking, but ASK, the verb it
// stands for, is.
bool in_set(const std::string& word, WordSet set)
{
    for (const WordSetWords& w : wordSets)
        if (w.set == set) return listed(word, w.words);
    return false;
}

std::string without_article(const std::string& listed)
{
    const std::size_t space = listed.find(' ');
    if (space == std::string::npos) return listed;
    std::string first = listed.substr(0, space);
    // Only this copy is put in capitals, for the comparison; what is returned keeps its own case,
    // so "The rope" gives "rope". The cast matters because toupper is undefined for negative char
    // values.
    for (char& ch : first) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return is_article(first) ? listed.substr(space + 1) : listed;
}

bool is_article(const std::string& word) { return in_list_set(word, article_set()); }

bool is_preposition(const std::string& word) { return in_list_set(word, preposition_set()); }

bool is_pronoun(const std::string& word) { return listed(word, pronouns); }

bool is_grammar_word(const std::string& word)
{
    static const std::unordered_set<std::string> all = [] {
        std::unordered_set<std::string> words;
        // Phrases are added word by word, so STUCK counts as a grammar word because I AM STUCK is
        // listed under HELP.
        const auto add = [&](const char* phrase) {
            for (const std::string& part : words_of(phrase)) words.insert(part);
        };
        for (const VerbWords& v : verbs) {
            add(v.verb);
            for (const char* w : v.others) add(w);
        }
        for (const auto& list : {mannerPhrases, mannerWords, articles, prepositions, littleWords, allWords, exceptWords,
                                 andWords, pronouns})
            for (const char* w : list) add(w);
        for (const WayWords& w : ways)
            for (const char* phrase : w.words) add(phrase);
        for (const GameCommandWords& c : gameCommands)
            for (const char* phrase : c.lines) add(phrase);
        return words;
    }();
    return all.contains(word);
}

// Each step works on what the one before it left, so their order matters. GIVE THE GARLIC TO THE
// MAN PLEASE: GIVE goes as the verb, PLEASE as manner, TO splits off MAN as the second thing, and
// GARLIC is left as the one thing. An empty line gives an empty Command.
Command parse_command(const std::string& line)
{
    Command c;
    std::vector<std::string> words = words_of(line);
    std::string verb;
    std::string typed;
    // Verbs of several words are tried before single ones, as PICK is a verb of its own: read word
    // by word, PICK UP ROPE would become PICK with the particle UP instead of TAKE.
    const std::size_t verbLength = opening_verb(words, verb, typed);
    if (verbLength > 0) {
        c.typedVerb = typed;
        c.verb = verb;
        words.erase(words.begin(), words.begin() + static_cast<long>(verbLength));
    } else if (!words.empty()) {
        // The first word is taken as the verb whether or not it is known. NORTH EAST thus becomes
        // the verb NORTH with the thing EAST, which way_of puts together again.
        c.typedVerb = words.front();
        c.verb = verb_of(words.front());
        words.erase(words.begin());
    }
    // Politeness and manner, wherever they stand: OPEN DOOR PLEASE, RIGHT NOW.
    for (const std::vector<std::string>& phrase : manner_phrases())
        while (remove_phrase(words, phrase)) c.setAside = true;
    // The phrases must be gone by now: removing NOW first would leave the RIGHT of RIGHT NOW
    // behind as part of a name. Manner also goes before the prepositions are looked for, or the
    // WITH of WITH FORCE would seem to bring in a second thing.
    for (std::size_t i = 0; i < words.size();) {
        if (in_list_set(words[i], manner_set())) {
            // The index stays put after an erase, as the next word has just moved into this place.
            words.erase(words.begin() + static_cast<long>(i));
            c.setAside = true;
        } else {
            ++i;
        }
    }
    // A word straight after the verb that says where or which way: CLIMB UP ROPE, KNOCK ON DOOR.
    if (!words.empty() && is_preposition(words.front()) && words.size() > 1) {
        // This needs a further word after the preposition. In SIT DOWN the DOWN is the last word,
        // so it stays and becomes the thing, which is where acts_alone looks for it.
        c.particle = words.front();
        words.erase(words.begin());
        if (!words.empty() && words.front() == "OF" && c.particle == "OUT") words.erase(words.begin());
    }
    // The second thing follows the first preposition after the things acted on.
    const auto join = std::find_if(words.begin(), words.end(), [](const std::string& w) {
        // UP and DOWN do not join two things, so they stay among the words: GO UP keeps UP as its
        // thing for way_of to read.
        return is_preposition(w) && w != "UP" && w != "DOWN";
    });
    if (join != words.end()) {
        c.preposition = *join;
        std::vector<std::string> second(join + 1, words.end());
        // TAKE ROPE OUT OF THE WELL gives the preposition OUT and the second thing WELL. OF has to
        // go before the articles are stripped, since it stands in front of THE.
        if (c.preposition == "OUT" && !second.empty() && second.front() == "OF") second.erase(second.begin());
        c.second = joined(without_articles(second));
        // The cut comes last because it makes join invalid, and both the preposition and the
        // second thing are copied through it.
        words.erase(join, words.end());
    }
    // ALL, ALL EXCEPT THE ROPE, THIS AND THAT.
    std::vector<std::string>* into = &c.things;
    std::vector<std::string> phrase;
    // Ends the phrase gathered so far and files it as one thing, in things or in except, whichever
    // is being filled. An empty phrase adds nothing, so two separators in a row leave no blank
    // entry.
    const auto close = [&] {
        phrase = without_articles(phrase);
        if (!phrase.empty()) into->push_back(joined(phrase));
        phrase.clear();
    };
    for (const std::string& w : words) {
        // TAKE ALL EXCEPT THE ROPE AND THE STAKE: ALL sets the flag, EXCEPT turns the filing over
        // to the exceptions, AND closes ROPE, and STAKE is closed after the loop. ALL counts only
        // at the start of a phrase and before any EXCEPT. Without an ALL before it, EXCEPT or BUT
        // is an ordinary word of a name.
        if (listed(w, allWords) && into == &c.things && phrase.empty()) {
            c.all = true;
        } else if (listed(w, exceptWords) && c.all) {
            close();
            into = &c.except;
        } else if (listed(w, andWords) || (w == "OF" && c.all && phrase.empty())) {
            close();
        } else {
            phrase.push_back(w);
        }
    }
    // The last phrase has no separator after it, so it is filed here.
    close();
    return c;
}

// The line in a settled form for comparing: the verb stays as typed, while articles and words of
// manner are gone because parse_command dropped them. TAKE ALL EXCEPT THE ROPE AND THE STAKE
// PLEASE becomes TAKE ALL EXCEPT ROPE AND STAKE. The exceptions are added here, as command_line_of
// leaves them out.
std::string plain_line(const Command& c)
{
    std::string text = command_line_of(c, c.typedVerb, true, false);
    for (std::size_t i = 0; i < c.except.size(); ++i) text += (i == 0 ? " EXCEPT " : " AND ") + c.except[i];
    return text;
}

bool acts_alone(const Command& c)
{
    // A preposition with nothing after it does not count against the verb: JUMP OFF has the
    // preposition OFF but no second thing, so it still acts alone.
    if (c.all || !c.particle.empty() || !c.second.empty()) return false;
    return c.things.empty() || (c.things.size() == 1 && listed(c.thing(), aloneWords));
}

bool looks_around(const Command& c)
{
    // This is stricter than acts_alone about prepositions: LOOK UNDER, with nothing named, is no
    // look around.
    return c.verb == "LOOK" && c.typedVerb != "LOOK AT" && c.particle.empty() && c.preposition.empty() && !c.all &&
           (c.things.empty() || is_one_of(c.thing(), {"AROUND", "ME", "HERE", "AROUND ME"}));
}

namespace {

std::optional<Way> way_named(const std::string& words)
{
    for (const WayWords& w : ways)
        if (listed(words, w.words)) return w.way;
    return std::nullopt;
}

}  // namespace

std::optional<Way> way_of(const Command& c)
{
    // A line with a second thing, a list or ALL is not a way. GO IN stops here too, as IN has
    // become its preposition.
    if (c.all || !c.preposition.empty() || c.things.size() > 1) return std::nullopt;
    // NORTH, NE, NORTH EAST: the way alone.
    if (c.particle.empty())
        if (const auto way = way_named(c.things.empty() ? c.typedVerb : c.typedVerb + " " + c.thing())) return way;
    // GO NORTH, HEAD TO THE NORTHEAST, MOVE S; CLIMB only up or down.
    const bool going = c.verb == "GO" || c.typedVerb == "MOVE";
    // MOVE is tested as typed because it is a verb of its own, not a word for GO. TO is the one
    // particle let through: CLIMB UP ROPE has the particle UP and is left as climbing the rope,
    // while CLIMB UP has UP as its thing and goes on.
    if ((!going && c.verb != "CLIMB") || (!c.particle.empty() && c.particle != "TO") || c.things.empty())
        return std::nullopt;
    const auto way = way_named(c.thing());
    if (!way || (!going && way->direction != Up && way->direction != Down)) return std::nullopt;
    return way;
}

Way way_towards(Direction direction)
{
    for (const WayWords& w : ways)
        if (w.way.direction == direction) return w.way;
    // A direction missing from the table still gives a Way, with an empty name.
    return {direction, ""};
}

std::vector<std::string> words_for_way(Direction direction)
{
    for (const WayWords& w : ways)
        if (w.way.direction == direction) return {w.words.begin(), w.words.end()};
    return {};
}

std::vector<std::string> forms_of(GameCommand command)
{
    for (const GameCommandWords& c : gameCommands)
        if (c.command == command) return {c.lines.begin(), c.lines.end()};
    return {};
}

GameCommand game_command(const std::string& line)
{
    return line.empty() ? GameCommand::None : game_command(parse_command(line));
}

GameCommand game_command(const Command& c)
{
    // Each form read as a line is read, so SAVE THE GAME PLEASE is SAVE GAME.
    static const std::vector<std::pair<std::string, GameCommand>> forms = [] {
        std::vector<std::pair<std::string, GameCommand>> all;
        for (const GameCommandWords& c : gameCommands)
            for (const char* form : c.lines) all.emplace_back(plain_line(parse_command(form)), c.command);
        return all;
    }();
    // The typed verb is part of the text, so other words for it do not match: START AGAIN is
    // RESTART, but BEGIN AGAIN is no game command.
    const std::string plain = plain_line(c);
    for (const auto& [form, command] : forms)
        if (form == plain) return command;
    return GameCommand::None;
}

bool is_again_word(const std::string& line) { return line == "G" || line == "AGAIN"; }

// Empty parts add neither a word nor a space. The second thing is written only when there is a
// preposition to join it. With articles, GIVE GARLIC TO MAN becomes GIVE THE GARLIC TO THE MAN.
std::string command_line_of(const Command& c, const std::string& verb, bool withParticle, bool articles)
{
    std::string text = verb;
    const auto add = [&](const std::string& part) {
        if (!part.empty()) text += " " + part;
    };
    if (withParticle) add(c.particle);
    if (c.all) add("ALL");
    for (std::size_t i = 0; i < c.things.size(); ++i) {
        if (i > 0) add("AND");
        if (articles) add("THE");
        add(c.things[i]);
    }
    if (!c.preposition.empty()) {
        add(c.preposition);
        if (articles && !c.second.empty()) add("THE");
        add(c.second);
    }
    return text;
}

// The readings come closest first: the player's own words, then the story's deeds, then the looser
// readings of USE and SHOW. A caller that takes the first one answered depends on that order.
std::vector<std::string> readings_in_rule_words(const Command& c, const std::string& typed,
                                                const std::function<bool(const std::string&)>& rulesKnow)
{
    std::vector<std::string> readings;
    // Only the verbs some rule is written with: nothing else could answer.
    const auto known = [&](std::vector<std::string> verbWords) {
        std::erase_if(verbWords, [&](const std::string& v) { return !rulesKnow(v); });
        return verbWords;
    };
    const auto add = [&](const std::string& line) {
        // The line as typed is not offered back, and a reading reached by two routes is kept once,
        // at its earlier place.
        if (line != typed && std::find(readings.begin(), readings.end(), line) == readings.end())
            readings.push_back(line);
    };
    const auto every_form = [&](const Command& command, const std::vector<std::string>& allVerbWords) {
        const std::vector<std::string> verbWords = known(allVerbWords);
        for (const bool articles : {false, true})
            for (const bool particle : {true, false}) {
                // With no particle to drop, the second pass would only repeat the first. For CLIMB
                // UP ROPE the forms are CLIMB UP ROPE, CLIMB ROPE, CLIMB UP THE ROPE and CLIMB THE
                // ROPE, in that order.
                if (!particle && command.particle.empty()) continue;
                for (const std::string& v : verbWords) add(command_line_of(command, v, particle, articles));
            }
    };
    // A verb the rules are written with keeps to the rules that list it: they chose their
    // words (FORCE DOOR is not SMASH DOOR). Any other word of a verb reaches its verb's rules.
    std::vector<std::string> verbWords{c.typedVerb};
    if (!rulesKnow(c.typedVerb))
        for (const std::string& v : words_for_verb(c.verb))
            if (v != c.typedVerb) verbWords.push_back(v);
    every_form(c, verbWords);

    // The story's own deeds in the words its rules use.
    const auto among = [](const std::string& word, const std::vector<std::string>& list) {
        return std::find(list.begin(), list.end(), word) != list.end();
    };
    for (const DeedReading& r : deed_readings()) {
        // A deed applies when the verb is in its list and every further condition it sets is met.
        // An empty list of prepositions sets none, so the line may then have any preposition or no
        // preposition at all.
        if (!among(c.verb, r.verbs) || (r.needsThing && c.thing().empty()) || (r.needsSecond && c.second.empty()) ||
            (!r.prepositions.empty() && !among(c.preposition, r.prepositions)) ||
            (r.weaponFirst && !names_weapon(c.thing())))
            continue;
        // The deed chooses where each of its two parts comes from, so the things may change
        // places, or a name fixed by the deed may stand in for what the player left unsaid.
        const auto part = [&](FromCommand from) {
            switch (from) {
            case FromCommand::Thing: return c.thing();
            case FromCommand::Second: return c.second;
            case FromCommand::Named: return r.named;
            case FromCommand::Nothing: break;
            }
            return std::string();
        };
        // The typed verb and the particle are left empty: every_form is handed its verb words
        // separately, and without a particle it makes one form with articles and one without.
        Command deed{.verb = r.verb, .things = {part(r.thing)}, .preposition = r.preposition, .second = part(r.second)};
        every_form(deed, r.everyWord ? words_for_verb(r.verb) : std::vector<std::string>{r.verb});
    }
    const bool into = is_one_of(c.preposition, {"INTO", "IN", "THROUGH", "ON", "AGAINST", "AT"});
    // USE GARLIC ON WOLF is tried as SHOW GARLIC TO WOLF and then as plain USE GARLIC, each also
    // with articles, as far as the rules know SHOW and USE.
    if (c.verb == "USE" && into && !c.second.empty()) {
        Command show;
        show.things = {c.thing()};
        show.preposition = "TO";
        show.second = c.second;
        every_form(show, {"SHOW"});
        every_form(Command{.typedVerb = "USE", .verb = "USE", .things = {c.thing()}}, {"USE"});
    }
    // RAISE THE CRUCIFIX AT HER: shown to her.
    if (c.verb == "SHOW" && !c.second.empty() && c.preposition != "TO") {
        Command show = c;
        show.preposition = "TO";
        every_form(show, words_for_verb("SHOW"));
        // The loosest form comes last, with nobody named: RAISE CRUCIFIX AT HER is tried as SHOW
        // CRUCIFIX TO HER before SHOW CRUCIFIX.
        show.preposition.clear();
        show.second.clear();
        every_form(show, words_for_verb("SHOW"));
    }
    return readings;
}

// Gives the first known word that differs by one letter changed, added or left out, or by two
// neighbours swapped; empty if there is none. Where several are equally near, the order of the
// list decides. Known words under four letters, prepositions and articles are never suggested.
std::string one_slip_from(const std::string& word, const std::vector<std::string>& known)
{
    // Short words are too often one slip from another short word to guess at.
    if (word.size() < 4) return {};
    const auto one_slip = [&](const std::string& k) {
        if (k == word) return false;
        const std::size_t a = word.size();
        const std::size_t b = k.size();
        if (a == b) {
            std::vector<std::size_t> differ;
            for (std::size_t i = 0; i < a; ++i)
                if (word[i] != k[i]) differ.push_back(i);
            if (differ.size() == 1) return true;
            return differ.size() == 2 && differ[1] == differ[0] + 1 && word[differ[0]] == k[differ[1]] &&
                   word[differ[1]] == k[differ[0]];
        }
        const std::string& longer = a > b ? word : k;
        const std::string& shorter = a > b ? k : word;
        // One extra letter is found by leaving out each letter of the longer word in turn: ROPPE
        // without its third letter is ROPE. A greater difference in length is more than one slip.
        if (longer.size() != shorter.size() + 1) return false;
        for (std::size_t skip = 0; skip < longer.size(); ++skip)
            if (longer.substr(0, skip) + longer.substr(skip + 1) == shorter) return true;
        return false;
    };
    for (const std::string& k : known)
        if (k.size() >= 4 && !is_preposition(k) && !is_article(k) && one_slip(k)) return k;
    return {};
}
