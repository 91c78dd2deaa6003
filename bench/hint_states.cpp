// Records what HINT says, asked once and asked again at once, in every state of the world
// met along the transcripts' games and along random games with a fixed seed (each begun
// from a point of the winning game), and with each thing carried along the winning game set
// down at every place in turn. Each state is printed once, as the fields a clue can
// read, followed by its two clues, in sorted order, so the output of two builds can be
// compared with diff. A summary goes to stderr.
// Usage: varnholt-hint-states [random games] [steps per game] > clues.txt
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

#include "interpreter/game.h"
#include "interpreter/hints.h"
#include "interpreter/parser.h"
#include "world/names.h"
#include "world/world.h"

namespace fs = std::filesystem;

namespace {

// The benches play no SAVE or LOAD that reaches a disk.
NoSavedGames nothingSaved;

// A narration that keeps what is said and shows nothing.
struct Listener : Narration {
    std::string heard;
    void say(const std::string& text, bool) override { heard += text + "\n"; }
    void show_picture(const Picture&) override {}
    void music(bool) override {}
    bool plays_music() const override { return false; }
    bool switches_screen_mode() const override { return false; }
    bool has_screen_mode_key() const override { return false; }
};

// Everything of the world a clue may depend on, in one line.
std::string state_key(const GameState& s)
{
    auto tri = [](Tri t) { return t == Tri::True ? 'T' : t == Tri::False ? 'F' : '-'; };
    std::string key = "at " + std::to_string(s.player.location) + " |";
    for (int t = 1; t < maxObjects; ++t) {
        const Object& o = s.object[t];
        key += ' ' + std::to_string(o.location) + (o.visible ? "v" : "") + tri(o.locked) + tri(o.closed);
    }
    key += " |";
    for (int p = 1; p < maxLocations; ++p) {
        int barred = 0;
        for (int d = 0; d < directionCount; ++d)
            if (!s.location[p].exitStatus[d].is_open()) barred |= 1 << d;
        if (barred) key += ' ' + std::to_string(p) + ':' + std::to_string(barred);
    }
    return key;
}

// HINT asked for in this state, once and then again at once. The state itself is a copy.
std::pair<std::string, std::string> clues_for(const GameState& s)
{
    GameState copy = s;
    Conversation talk;
    UndoSteps undo;
    Listener listener;
    Game g{copy, talk, undo, listener, nothingSaved, rules()};
    hint_command(g, "HINT", "LOOK");
    std::string first = std::exchange(listener.heard, std::string());
    hint_command(g, "HINT", "HINT");
    return {first, listener.heard};
}

std::vector<std::string> lines_of_file(const fs::path& path)
{
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(line);
    return lines;
}

// Plays lines on one game, noting every state it passes through.
struct Playthrough {
    explicit Playthrough(std::map<std::string, std::pair<std::string, std::string>>& noted) : seen(noted) { note(); }

    GameState state = starting_state();
    Conversation talk;
    UndoSteps undo;
    Listener listener;
    std::map<std::string, std::pair<std::string, std::string>>& seen;
    bool over = false;

    void note()
    {
        const std::string key = state_key(state);
        if (!seen.count(key)) seen[key] = clues_for(state);
    }
    void play(const std::string& line)
    {
        if (over) return;
        Game g{state, talk, undo, listener, nothingSaved, rules()};
        const TurnResult result = interpret_line(g, line);
        listener.heard.clear();
        if (result.outcome == Outcome::Quit) over = true;
        if (result.outcome == Outcome::Restart) state = starting_state();
        note();
    }
};

// The lines random play chooses from: the ways, the rules' own phrases, the built-in
// commands on every thing's first name, and UNDO.
std::vector<std::string> command_pool()
{
    std::set<std::string> pool = {"N", "NE", "E", "SE", "S", "SW", "W", "NW", "U", "D", "UNDO", "LOOK", "I"};
    for (int r = 1; r < maxActions; ++r) {
        const Action& a = rules()[r];
        for (const std::string& v : a.verb) {
            if (v.empty()) continue;
            if (a.noun[0] == "ZZZ") pool.insert(v);
            for (const std::string& n : a.noun)
                if (!n.empty() && n != "ZZZ") pool.insert(v + " " + n);
        }
        for (const std::string& i : a.input)
            if (!i.empty()) pool.insert(i);
    }
    for (int t = 1; t <= lastThing; ++t) {
        const std::string& name = starting_state().object[t].name[0];
        if (name.empty()) continue;
        for (const char* verb : {"TAKE ", "DROP ", "EXAMINE ", "OPEN ", "CLOSE "}) pool.insert(verb + name);
    }
    for (const char* unsafe : {"SAVE", "LOAD", "QUIT", "RESTART"}) pool.erase(unsafe);
    return {pool.begin(), pool.end()};
}

}  // namespace

int main(int argc, char** argv)
{
    const int games = argc > 1 ? std::atoi(argv[1]) : 600;
    const int steps = argc > 2 ? std::atoi(argv[2]) : 60;

    // SAVE and LOAD in a transcript write to a home of this run's own.
    const fs::path home = fs::temp_directory_path() / ("varnholt-hint-states-" + std::to_string(::getpid()));
    fs::create_directories(home);
    ::setenv("HOME", home.c_str(), 1);

    std::map<std::string, std::pair<std::string, std::string>> seen;
    const fs::path transcripts = fs::path(VARNHOLT_SOURCE_DIR) / "tests" / "transcripts";
    std::vector<fs::path> inputs;
    for (const auto& entry : fs::directory_iterator(transcripts))
        if (entry.path().extension() == ".in") inputs.push_back(entry.path());
    std::sort(inputs.begin(), inputs.end());
    // Besides the transcripts: out of the bedroom without a look at the table.
    for (const std::vector<std::string>& lines : std::vector<std::vector<std::string>>{{"START", "OPEN DOOR", "S", "N"}}) {
        Playthrough p(seen);
        for (const std::string& line : lines) p.play(line);
    }
    for (const fs::path& input : inputs) {
        Playthrough p(seen);
        for (const std::string& line : lines_of_file(input)) p.play(line);
    }
    const std::size_t fromTranscripts = seen.size();

    // Along the winning game, each thing carried is also set down at every place in turn, as
    // a player might leave it anywhere.
    const std::vector<std::string> winning = lines_of_file(transcripts / "winning-path.in");
    {
        Playthrough p(seen);
        for (const std::string& line : winning) {
            p.play(line);
            for (int t = 1; t < maxObjects; ++t) {
                if (p.state.object[t].location != place::carried) continue;
                for (int at = 1; at < maxLocations; ++at) {
                    GameState left = p.state;
                    left.object[t].location = at;
                    const std::string key = state_key(left);
                    if (!seen.count(key)) seen[key] = clues_for(left);
                }
            }
        }
    }
    const std::size_t withThingsLeft = seen.size();

    const std::vector<std::string> pool = command_pool();
    std::mt19937 random(41);
    for (int game = 0; game < games; ++game) {
        Playthrough p(seen);
        const std::size_t prefix = std::uniform_int_distribution<std::size_t>(0, winning.size())(random);
        for (std::size_t i = 0; i < prefix; ++i) p.play(winning[i]);
        for (int step = 0; step < steps; ++step) {
            // Half the time a way to go, else anything from the pool.
            static const std::vector<std::string> ways = {"N", "NE", "E", "SE", "S", "SW", "W", "NW", "U", "D"};
            if (random() % 2) p.play(ways[random() % ways.size()]);
            else p.play(pool[random() % pool.size()]);
        }
    }

    std::set<std::string> gentle;
    std::set<std::string> plain;
    for (const auto& [key, clues] : seen) {
        std::cout << "state " << key << "\n  first: " << clues.first << "  again: " << clues.second;
        gentle.insert(clues.first);
        plain.insert(clues.second);
    }
    std::cerr << seen.size() << " states (" << fromTranscripts << " from the transcripts, "
              << withThingsLeft - fromTranscripts << " with a thing left elsewhere), " << gentle.size()
              << " different first clues, " << plain.size() << " different second clues\n";
    fs::remove_all(home);
    return 0;
}
