/*
 * Cuts a command line into verb, noun and words, and joins words again. Only the blank separates,
 * and letter case is left alone. The splitters do not squeeze blanks themselves, so lines should
 * pass through normalise first.
 */
#include "interpreter/words.h"

#include <algorithm>

#include "world/names.h"
#include "world/world.h"

std::string normalise(std::string input)
{
    // Passes repeat until nothing more is squeezed; only the blank counts.
    bool deleted = true;
    while (deleted) {
        deleted = false;
        // After an erase, p steps past the pair that slid down, so one pass can leave blanks: four
        // become two, then one on the next pass. A single leading blank stays.
        for (std::size_t p = 1; p < input.size(); ++p) {
            if (input[p] == ' ' && input[p - 1] == ' ') {
                input.erase(p - 1, 1);
                deleted = true;
            }
        }
    }
    if (!input.empty() && input.back() == ' ') input.pop_back();
    return input;
}

void split_command(const std::string& input, std::string& verb, std::string& noun)
{
    const std::size_t firstSpace = input.find(' ');
    verb = firstSpace == std::string::npos ? input : input.substr(0, firstSpace);
    noun = firstSpace == std::string::npos ? std::string() : input.substr(firstSpace + 1);
}

bool in_reach(const Object& o, int where) { return (o.location == where && o.visible) || o.location == place::carried; }

std::vector<std::string> words_of(const std::string& text)
{
    std::vector<std::string> words;
    std::size_t start = 0;
    // The test allows start to equal the size, so "A " gives "A" and an empty word. An empty text
    // gives no words.
    while (start <= text.size() && !text.empty()) {
        const std::size_t end = std::min(text.find(' ', start), text.size());
        words.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

std::string joined(const std::vector<std::string>& words, std::size_t from)
{
    std::string text;
    // Empty words at the front add no blank, and a `from` past the end gives an empty text.
    for (std::size_t i = from; i < words.size(); ++i) text += (text.empty() ? "" : " ") + words[i];
    return text;
}

bool is_one_of(const std::string& text, std::initializer_list<const char*> phrases)
{
    for (const char* phrase : phrases)
        if (text == phrase) return true;
    return false;
}
