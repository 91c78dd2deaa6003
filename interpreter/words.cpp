#include "interpreter/words.h"

#include "world/world.h"

std::string normalise(std::string input)
{
    // Passes repeat until nothing more is squeezed; only the blank counts.
    bool deleted = true;
    while (deleted) {
        deleted = false;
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

bool in_reach(const Object& o) { return (o.location == player.location && o.visible) || o.location == -1; }
