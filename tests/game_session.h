// Plays the game in a test as every edition does, through a session: keys typed into the
// command line, Enter, the pane's lines recorded as they scroll into view by a recording
// front end, and the game in progress kept in memory.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "interpreter/parser.h"
#include "session/session.h"
#include "session/text_pane.h"
#include "world/world.h"

// A front end that draws nothing and notes everything it is asked for.
struct RecordingScreen : Screen {
    std::vector<std::string> printed;
    std::vector<Music> musicCalls;
    // Every line as it reached the screen, with its kind.
    std::vector<PaneLine> lines;
    std::vector<int> picturesShown;
    int paneRedraws = 0;
    void line_scrolled_in(const PaneLine& line) override
    {
        printed.push_back(line.drawn());
        lines.push_back(line);
    }
    void redraw_pane(const PaneContents&) override { ++paneRedraws; }
    void display_picture(const Picture& picture) override { picturesShown.push_back(picture.image); }
    void music(Music wanted) override { musicCalls.push_back(wanted); }
    // false: an edition with no music and no screen modes, as the terminal is.
    bool windowed = true;
    bool plays_music() const override { return windowed; }
    bool switches_screen_mode() const override { return windowed; }
    // false: a page on a phone, which has a full-screen button but no F12.
    bool screenModeKey = true;
    bool has_screen_mode_key() const override { return screenModeKey; }
};

// The game in progress kept in memory, as a file or the browser's storage would keep it.
struct MemoryKeeping : Keeping {
    std::optional<std::string> game;
    int refusals = 0;
    std::optional<std::string> kept_game() override { return game; }
    void keep_game(const std::string& snapshot) override { game = snapshot; }
    void forget_game() override { game.reset(); }
    void kept_game_refused() override { ++refusals; }
};

// The helpers' front end and keeping, and the session they play in; new_game() empties the
// first two and starts another session.
RecordingScreen& recording_screen();
MemoryKeeping& memory_keeping();
Session& session();
// What the last Enter did.
extern Turn lastTurn;
// The helpers' game as it stands, to look at and to set a scene up in.
GameState& game();
// The rules the helpers' session plays by: the game's own, copied afresh by every
// new_game(), for a test to change before it types.
Rules& book();

struct Reply {
    std::vector<std::string> lines;
    // All printed lines run together, so a quoted game text can be found whatever the wrapping.
    std::string flat() const;
    // The printed text holds this game text ("~" breaks ignored).
    bool says(const std::string& gameText) const;
};

// The game's answer to a line: the printed lines without the echo and the empty lines.
std::vector<std::string> answer(const std::string& line);

// A fresh game on the journal page, in a session of its own; returns what the pane printed.
Reply new_game();
// Types a line key by key and presses Enter; returns the pane lines it printed. (Keeping the
// game after it is left to the tests of keeping: SessionTest.)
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
extern std::vector<Music>& musicCalls;
extern std::vector<int>& picturesShown;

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
