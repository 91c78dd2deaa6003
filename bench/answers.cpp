// Plays every line it is given at every place of the map, once carrying nothing and once
// carrying everything that can be carried, each from a fresh game, and prints each answer
// on a line of its own: "place carrying | line | answer". Two builds' outputs compared
// with diff show every answer a change to the interpreter changed.
// Usage: varnholt-answers lines.txt > answers.txt
// Built against any tree's core: scripts/compare-answers builds it for two trees.
#include <fstream>
#include <iostream>
#include <set>
#include <vector>
#include <string>

#include "interpreter/game.h"
#include "interpreter/parser.h"
#include "world/world.h"

namespace {

// The benches play no SAVE or LOAD that reaches a disk.
NoSavedGames nothingSaved;

struct Heard : Narration {
    std::string text;
    void say(const std::string& t, bool endsLine) override { text += t + (endsLine ? "~" : ""); }
    void show_picture(const Picture& p) override { text += "[" + p.label + "]"; }
    void music(bool on) override { text += on ? "[play]" : "[stop]"; }
    bool plays_music() const override { return true; }
    bool switches_screen_mode() const override { return true; }
    bool has_screen_mode_key() const override { return true; }
};

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " lines.txt\n";
        return 2;
    }
    std::ifstream in(argv[1]);
    std::set<std::string> distinct;
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && distinct.insert(line).second) lines.push_back(line);
    // And the phrases of every rule: its whole commands, its first verb with each of its
    // nouns, and each of its verbs with its first noun.
    const auto add = [&](const std::string& line) {
        if (!line.empty() && distinct.insert(line).second) lines.push_back(line);
    };
    for (const Action& a : rules()) {
        for (const std::string& input : a.input) add(input);
        for (const std::string& noun : a.noun)
            if (!noun.empty() && noun != "ZZZ") add(a.verb[0] + " " + noun);
        for (const std::string& verb : a.verb)
            if (!verb.empty()) add(a.noun[0].empty() || a.noun[0] == "ZZZ" ? verb : verb + " " + a.noun[0]);
    }

    for (int where = 1; where <= 34; ++where) {
        for (const bool everything : {false, true}) {
            GameState start = starting_state();
            start.player.location = where;
            if (everything)
                for (Object& o : start.object)
                    if (o.canTake) {
                        o.location = -1;
                        o.visible = true;
                    }
            for (const std::string& line : lines) {
                GameState state = start;
                Conversation talk;
                UndoSteps undo;
                Heard heard;
                Game g(state, talk, undo, heard, nothingSaved, rules());
                interpret_line(g, line);
                std::cout << where << (everything ? " all" : " none") << " | " << line << " | " << heard.text
                          << '\n';
            }
        }
    }
}
