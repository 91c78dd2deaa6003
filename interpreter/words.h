// The pieces of a command every stage of the interpreter reads alike.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

struct Object;

// Squeezes runs of blanks and drops a trailing blank, as the interpreter sees every line.
std::string normalise(std::string input);

// The split at the first blank: the verb before it, the noun after it (empty if none).
void split_command(const std::string& input, std::string& verb, std::string& noun);

// Carried, or at the player's place and in sight: what EXAMINE and the player's IT can reach.
bool in_reach(const Object& o, int where);

// Whether a word or a whole line is one of the phrases listed.
bool is_one_of(const std::string& text, std::initializer_list<const char*> phrases);

// The words of a text, split at each blank; none for an empty text.
std::vector<std::string> words_of(const std::string& text);
// The words from the one numbered `from` on, joined again with single blanks.
std::string joined(const std::vector<std::string>& words, std::size_t from = 0);
