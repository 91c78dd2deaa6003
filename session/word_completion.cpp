#include "session/word_completion.h"

#include <algorithm>
#include <set>

#include "interpreter/grammar.h"
#include "interpreter/words.h"
#include "session/session.h"

namespace {

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; }

// The words of a text in capitals, split at any run of blanks.
std::vector<std::string> capital_words(std::string_view text)
{
    std::vector<std::string> words;
    std::string word;
    for (const char c : text) {
        if (is_blank(c)) {
            if (!word.empty()) words.push_back(word);
            word.clear();
        } else {
            word += static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
        }
    }
    if (!word.empty()) words.push_back(word);
    return words;
}

// A word worth offering: one the command line can type, longer than a letter (X, I and N
// are quicker typed than finished), and no article.
bool worth_offering(const std::string& word)
{
    if (word.size() < 2 || is_article(word)) return false;
    return std::all_of(word.begin(), word.end(), [](char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); });
}

// What opens a line: every verb and its other words, the verbs of the rule book, and the
// forms of the game's own commands (Y and N only while a question waits for them).
std::vector<std::vector<std::string>> line_openings(const Session& session)
{
    std::vector<std::vector<std::string>> openings;
    for (const VerbWords& v : verb_table()) {
        openings.push_back(words_of(v.verb));
        for (const char* other : v.others) openings.push_back(words_of(other));
    }
    std::set<std::string> ruleVerbs;
    for (const Action& rule : rules())
        for (const std::string& verb : rule.verb)
            if (!verb.empty()) ruleVerbs.insert(verb);
    for (const std::string& verb : ruleVerbs) openings.push_back({verb});
    std::vector<GameCommand> commands = {GameCommand::Save,    GameCommand::Load, GameCommand::Quit,
                                         GameCommand::Restart, GameCommand::Undo, GameCommand::Hint,
                                         GameCommand::MusicOn, GameCommand::MusicOff};
    if (session.conversation().asked != Question::None) commands.insert(commands.end(), {GameCommand::Yes, GameCommand::No});
    for (const GameCommand command : commands)
        for (const std::string& form : forms_of(command)) openings.push_back(words_of(form));
    return openings;
}

}  // namespace

std::vector<std::string> words_to_complete(const Session& session, std::string_view typed)
{
    std::size_t partialStart = typed.size();
    while (partialStart > 0 && !is_blank(typed[partialStart - 1])) --partialStart;
    const std::vector<std::string> before = capital_words(typed.substr(0, partialStart));
    const std::vector<std::string> partialWords = capital_words(typed.substr(partialStart));
    const std::string partial = partialWords.empty() ? std::string() : partialWords.front();

    std::set<std::string> offered;
    const auto offer = [&](const std::string& word) {
        if (word.compare(0, partial.size(), partial) == 0 && worth_offering(word)) offered.insert(word);
    };
    // A verb or command of several words goes on with its next word: PICK then UP.
    for (const std::vector<std::string>& opening : line_openings(session))
        if (before.size() < opening.size() && std::equal(before.begin(), before.end(), opening.begin()))
            offer(opening[before.size()]);

    const GameState& state = session.state();
    const int here = state.player.location;
    // The ways that are open from here: alone at the start of a line, or after GO.
    if (here > 0 && here < maxLocations) {
        const Location& place = state.location[here];
        for (int d = 0; d < directionCount; ++d) {
            if (place.exit[d] == 0 || !place.exitStatus[d].is_open()) continue;
            for (const std::string& way : words_for_way(static_cast<Direction>(d))) {
                const std::vector<std::string> words = words_of(way);
                if (before.empty()) offer(words.front());
                else
                    for (const std::string& word : words) offer(word);
            }
        }
    }
    // The things in sight or carried, by every word of every name they have.
    if (!before.empty()) {
        for (int i = 1; i < maxObjects; ++i) {
            const Object& thing = state.object[i];
            if (!in_reach(thing, here)) continue;
            for (const std::string& name : thing.name)
                for (const std::string& word : words_of(name)) offer(word);
        }
    }
    return {offered.begin(), offered.end()};
}
