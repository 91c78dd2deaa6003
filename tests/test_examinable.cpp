// Every noun a place's or a thing's text names can be looked at where that text is read: a
// player who reads "the seaweed" types EXAMINE SEAWEED, and must not be told there is no
// such thing. The texts are every description a place or a thing starts with and every one
// a rule can give it. A noun is found as the word a determiner ("the", "a", "his", "the
// man's") leads to, past the describing words listed below; each is examined in the game,
// standing where the text is read, with the thing described in sight.
#include <algorithm>
#include <array>
#include <cctype>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game_session.h"
#include "world/names.h"

namespace {

// The words that lead to a noun.
const std::set<std::string> determiners = {"the", "a", "an", "his", "her", "its", "their", "your", "some", "every",
                                           "each", "these", "those", "this", "my", "our"};

// Words that stand between a determiner and its noun: how a thing looks, how many there are.
const std::set<std::string> describing = {
    "old", "little", "small", "large", "huge", "great", "tall", "dark", "grey", "cold", "wild", "long", "short",
    "few", "other", "same", "only", "first", "last", "second", "one", "two", "three", "many", "whole", "own",
    "wide", "narrow", "thin", "thick", "deep", "high", "low", "heavy", "strong", "solid", "plain", "simple",
    "bare", "faded", "broken", "ruined", "ancient", "ornate", "gaudy", "ragged", "shabby", "dirty", "rough",
    "red", "blue", "black", "white", "golden", "green", "pale", "bright", "strange", "sturdy", "wooden", "iron",
    "stone", "silver", "ripe", "lone", "beaten", "empty", "open", "shut", "closed", "locked", "heavily",
    "very", "most", "main", "far", "near", "distant", "stained", "drunken", "beautiful", "worn", "rotting",
    "dead", "living", "piercing", "sharp", "pointed", "canine", "congealed", "rusty", "dried", "fresh",
    "freshly", "cut", "dusty", "damp", "wet", "soft", "tiny", "lonely", "quiet", "silent", "sacred", "holy",
    "terrible", "faint", "fainter", "foul", "fouler", "bitter", "bitterly", "poor", "clever", "complex",
    "intricate", "steep", "muddy", "sandy", "rocky", "overgrown", "tangled", "thinning", "dense", "slimy",
    "vile", "ramshackle", "friendly", "proud", "grim", "shallow", "more", "less", "brown", "patched", "torn",
    "wrecked", "overturned", "upturned", "tumbledown", "crumbling", "rickety", "derelict", "gnarled", "bent",
    "grimy", "fine", "clear", "half", "slight", "sweet", "secret", "rude", "crude", "chalk", "gypsy",
    "old-fashioned", "well-worn", "middle-aged", "tired", "mad", "wary", "kind", "dim", "flickering",
    "deserted", "inner", "run-down",
};

// Nouns that name no thing to look at, and why each is left.
const std::set<std::string> leftUnexamined = {
    // Time, and the senses and feelings themselves.
    "night", "light", "sight", "sound", "smell", "reek", "touch", "gaze", "eye", "fear", "heart",
    // Where in a thing, not a thing: the bottom of the well, the edge of the forest.
    "bottom", "edge", "end", "middle", "side", "way",
    // Measures and amounts: a few yards, a handful, a hint, a piece of work, the height of a man.
    "yards", "handful", "hint", "piece", "height",
    // Told of, not there: some disturbance, his sins, a weapon the player has yet to find.
    "disturbance", "sins", "weapon",
    // Likenesses and comparisons: it bends like a reed, a little taller than the others.
    "reed", "taller", "others",
    // The player's back and hands: GO BACK is a way, and WAVE HAND a gesture, not a thing.
    "back", "hands",
    // The ways the paths lead.
    "north", "south", "east", "west", "north-east", "north-west", "south-east", "south-west",
};

// Words one text speaks of that are not there to be looked at where it is read.
const std::set<std::pair<std::string, int>> spokenOfOnly = {
    {"lock", thing::largeKey},       // the great lock it belongs to, far away at the castle
    {"key", thing::castleLock},      // the castle's own key, wherever it is
    {"key", thing::churchLock},      // the key it needs
    {"man", thing::vampire},         // he only looks like one
    {"eyes", thing::gate},           // the slit is at the height of a man's eyes: any man's
    {"darkness", thing::message},    // the dead man's prayer
    {"rope", thing::well},           // the rope the player will need
    {"rum", thing::men},             // their rum now, passed from hand to hand out of reach
    {"ruby", thing::gypsyLeader},    // his now, turned over and over in his hands
    {"pool", thing::deadCarpenter},  // his own: EXAMINE CARPENTER tells of it, and the living
                                     // man stands in the same place
};

struct Text {
    std::string whose;  // for the failure message
    int place;          // where it is read
    int thing;          // the thing it describes, set in sight there; 0 for a place
    std::string text;
    std::array<int, 5> shown{};  // the things a rule's text comes with
};

std::vector<std::string> words_of(const std::string& text)
{
    std::vector<std::string> words;
    std::string word;
    auto flush = [&] {
        while (!word.empty() && (word.back() == '\'' || word.back() == '-')) word.pop_back();
        while (!word.empty() && (word.front() == '\'' || word.front() == '-')) word.erase(word.begin());
        if (!word.empty()) words.push_back(word);
        word.clear();
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (std::isalpha(c) || c == '\'' || c == '-') {
            word += static_cast<char>(std::tolower(c));
        } else if (c == 0xE2 && i + 2 < text.size()) {  // the typographic quotes end a word
            flush();
            i += 2;
        } else {
            flush();
            // A stop ends a noun phrase: "the green, but" names the green.
            if (c == ',' || c == '.' || c == ';' || c == ':' || c == '!' || c == '?' || c == '~') words.push_back(",");
        }
    }
    flush();
    return words;
}

bool possessive(const std::string& word) { return word.size() > 2 && word.compare(word.size() - 2, 2, "'s") == 0; }

// One noun of a text: the word a determiner leads to, the word after it (for names of two
// words) and the describing word before it ("the grim stone seems": the stone).
struct Noun {
    std::string word;
    std::string next;
    std::string before;
    bool operator==(const Noun&) const = default;
};

// The nouns of a text. "The old man's eyes" names his eyes; whose they are is told by the
// text of the one they belong to.
std::vector<Noun> nouns_of(const std::string& text)
{
    const std::vector<std::string> words = words_of(text);
    std::vector<Noun> nouns;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (!determiners.count(words[i])) continue;
        std::size_t j = i + 1;
        // "a small, simple key", "a small but strong and complex lock": one noun.
        auto joins = [&](std::size_t k) {
            return (words[k] == "," || words[k] == "and" || words[k] == "but") && k > i + 1 &&
                   describing.count(words[k - 1]) && k + 1 < words.size() && describing.count(words[k + 1]);
        };
        while (j < words.size() && (describing.count(words[j]) || possessive(words[j]) || joins(j))) ++j;
        const std::string before = j > i + 1 ? words[j - 1] : "";
        const std::string word = j < words.size() ? words[j] : ",";
        if (word == "," && before.empty()) continue;
        const std::string next = j + 1 < words.size() && words[j + 1] != "," ? words[j + 1] : "";
        nouns.push_back({word == "," ? before : word, word == "," ? "" : next, word == "," ? "" : before});
    }
    return nouns;
}

std::string upper(std::string s)
{
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// Every text a place or a thing can show, with where it is read.
std::vector<Text> every_text()
{
    const GameState& start = starting_state();
    std::vector<Text> texts;
    for (int p = 1; p <= lastPlace; ++p) {
        if (p == place::endFailed || p == place::endCompleted || p == place::journal) continue;
        texts.push_back({"place " + std::to_string(p), p, 0, start.location[p].description});
    }
    // A thing is read where it starts, or where it is found or handed over: out of play,
    // it is carried to the place it comes from.
    auto home = [&](int thing) {
        const int at = start.object[thing].location;
        return at >= 1 && at <= lastPlace ? at : place::villageSquare;
    };
    for (int t = 1; t <= lastThing; ++t)
        texts.push_back({"thing " + std::to_string(t), home(t), t, start.object[t].descriptionLong});
    // A rule's text is read where the rule is played, with what it brings into sight.
    for (int r = 1; r < maxActions; ++r) {
        const Action& a = rules()[r];
        const std::string rule = "rule " + std::to_string(r);
        auto where = [&](int thing) { return a.recLocation[0] != 0 ? a.recLocation[0] : home(thing); };
        for (int i = 0; i < 5; ++i) {
            if (const int t = a.successObjectNewLongDescription[i])
                texts.push_back({rule + " on thing " + std::to_string(t), where(t), t,
                                 a.successObjectNewLongDescriptionText[i], a.successObjectMakeVisible});
            if (const int t = a.failObjectNewLongDescription[i])
                texts.push_back({rule + " on thing " + std::to_string(t), where(t), t,
                                 a.failObjectNewLongDescriptionText[i], a.failObjectMakeVisible});
            if (const int p = a.successChangeLocation[i])
                texts.push_back({rule + " on place " + std::to_string(p), p, 0, a.successChangeLocationText[i],
                                 a.successObjectMakeVisible});
            if (const int p = a.failChangeLocation[i])
                texts.push_back({rule + " on place " + std::to_string(p), p, 0, a.failChangeLocationText[i],
                                 a.failObjectMakeVisible});
        }
    }
    return texts;
}

bool answers(const std::string& phrase)
{
    const Reply reply = type("EXAMINE " + upper(phrase));
    return !reply.says("You see no such thing here.") && !reply.says("You see nothing special.") &&
           !reply.says("I do not understand.");
}

// The nouns of one text that nothing answers where it is read.
std::vector<std::string> unexamined_in(const Text& t)
{
    new_game();
    type("START");
    game().player.location = t.place;
    if (t.thing != 0) {
        Object& o = game().object[t.thing];
        if (o.location != t.place) o.location = place::carried;
        o.visible = true;
    }
    // What the rule that gives the text brings into sight with it.
    for (int shown : t.shown)
        if (shown != 0) game().object[shown].visible = true;
    std::vector<std::string> missing;
    for (const Noun& n : nouns_of(t.text)) {
        if (leftUnexamined.count(n.word) || spokenOfOnly.count({n.word, t.thing})) continue;
        if (answers(n.word) || (!n.next.empty() && answers(n.word + " " + n.next)) ||
            (!n.before.empty() && (answers(n.before + " " + n.word) || answers(n.before))))
            continue;
        if (std::find(missing.begin(), missing.end(), n.word) == missing.end()) missing.push_back(n.word);
    }
    return missing;
}

}  // namespace

TEST(Examinable, TheCheckFindsTheNounsOfAText)
{
    using Nouns = std::vector<Noun>;
    EXPECT_EQ(nouns_of("You see the old man's piercing blue eyes."), (Nouns{{"eyes", "", "blue"}}));
    EXPECT_EQ(nouns_of("A lone scarecrow stands in a field of wheat."),
              (Nouns{{"scarecrow", "stands", "lone"}, {"field", "of", ""}}));
    EXPECT_EQ(nouns_of("It smells of \xE2\x80\x98the sea\xE2\x80\x99."), (Nouns{{"sea", "", ""}}));
    EXPECT_EQ(nouns_of("It lies on the green, by the well."), (Nouns{{"green", "", ""}, {"well", "", ""}}));
}

// A noun nothing answers shows up here; naming one in a new text fails this test.
TEST(Examinable, EveryNounThePlacesAndThingsNameCanBeExamined)
{
    for (const Text& t : every_text()) {
        const std::vector<std::string> missing = unexamined_in(t);
        std::string list;
        for (const std::string& noun : missing) list += (list.empty() ? "" : ", ") + noun;
        EXPECT_TRUE(missing.empty()) << t.whose << " at place " << t.place << " names what cannot be examined: "
                                     << list << "\n  in: " << t.text;
    }
}

// And one that is known to fail: the check is not blind.
TEST(Examinable, ANounNothingAnswersIsFound)
{
    const Text invented{"an invented text", place::beach, 0, "A walrus sleeps on the sand beside the boat.", {}};
    EXPECT_EQ(unexamined_in(invented), (std::vector<std::string>{"walrus"}));
}
