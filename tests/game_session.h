// Plays the game in a test as the terminal edition does: keys typed into the command line,
// Enter, and the pane's lines recorded as they scroll into view.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "interpreter/parser.h"
#include "view/text_pane.h"
#include "world/world.h"

struct Reply {
    std::vector<std::string> lines;
    // All printed lines run together, so a quoted game text can be found whatever the wrapping.
    std::string flat() const;
    // The printed text holds this game text ("~" breaks ignored).
    bool says(const std::string& gameText) const;
};

// The game's answer to a line: the printed lines without the echo and the empty lines.
std::vector<std::string> answer(const std::string& line);

// A fresh game on the journal page; returns what the pane printed for it.
Reply new_game();
// Types a line key by key and presses Enter; returns the pane lines it printed.
Reply type(const std::string& line);

// Shows one message in the pane as the interpreter does; returns the lines it printed.
Reply show_message(const std::string& message);
// The pane lines that some other call into the game printed.
Reply printed_by(const std::function<void()>& call);

// One command and a game text its answer must hold.
struct Step {
    std::string command;
    std::string says;
};
// Types each command in turn and checks that its answer holds the step's text.
void play(const std::vector<Step>& steps);

// What the front end was asked for since the last new_game().
extern bool gameEnded;
extern std::vector<std::string> musicCalls;
extern std::vector<int> picturesShown;

// A home folder of the test's own, so that no saved game of the player's is ever touched;
// the HOME it stood in for comes back when it goes. `inMemory` puts it in /dev/shm where
// there is one, for tests that flush to the disk thousands of times.
class TemporaryHome {
public:
    explicit TemporaryHome(const std::string& name, bool inMemory = false);
    ~TemporaryHome();
    TemporaryHome(const TemporaryHome&) = delete;
    TemporaryHome& operator=(const TemporaryHome&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
    std::optional<std::string> oldHome_;
};
