/*
 * Plays the game for the tests through one session, built on first use and shared by the helpers
 * along with its recording screen, its keeping and its rules. Helpers that act on the game clear
 * the printed lines, make their call and return a copy of what scrolled in. What a test changes
 * through game() or book() lasts until new_game() starts over.
 */
#include "game_session.h"

#include <cstdlib>

#include <unistd.h>

#include <gtest/gtest.h>

#include "native/saved_game_folder.h"
#include "session/text_pane.h"

Turn lastTurn = Turn::GoesOn;

namespace {

RecordingScreen recorder;
MemoryKeeping kept;
FolderSavedGames savedGames;
std::unique_ptr<Session> playing;
// Large: on the heap.
std::unique_ptr<Rules> testBook;
std::vector<std::string>& printed = recorder.printed;

}  // namespace

RecordingScreen& recording_screen() { return recorder; }
MemoryKeeping& memory_keeping() { return kept; }
Rules& book()
{
    if (!testBook) testBook = std::make_unique<Rules>(rules());
    return *testBook;
}

Session& session()
{
    if (!playing) playing = std::make_unique<Session>(recorder, kept, savedGames, book());
    return *playing;
}

GameState& game() { return session().state_for_tests(); }
std::vector<Music>& musicCalls = recorder.musicCalls;
std::vector<int>& picturesShown = recorder.picturesShown;

std::string Reply::flat() const
{
    std::string text;
    for (const std::string& line : lines) text += line;
    return text;
}

// Lines are joined without a separator, so "ab" and "cd" hold "b~c", sought as "bc". An empty text
// is found in any reply.
bool Reply::says(const std::string& gameText) const
{
    std::string wanted;
    for (char c : gameText)
        if (c != '~') wanted += c;
    return flat().find(wanted) != std::string::npos;
}

Reply new_game()
{
    playing.reset();
    book() = rules();
    // Assigned in place, so printed, musicCalls and picturesShown still refer to the live
    // recorder.
    recorder = RecordingScreen{};
    kept = MemoryKeeping{};
    lastTurn = Turn::GoesOn;
    session().new_game();
    return Reply{printed};
}

Reply type(const std::string& line)
{
    printed.clear();
    for (char key : line) session().key(key);
    lastTurn = session().enter();
    return Reply{printed};
}

Reply show_message(const std::string& message)
{
    printed.clear();
    session().say(message);
    return Reply{printed};
}

Reply printed_by(const std::function<void()>& call)
{
    printed.clear();
    session();
    call();
    return Reply{printed};
}

std::vector<std::string> answer(const std::string& line)
{
    std::vector<std::string> out;
    // With position 0, rfind matches only at the start: "**look" is dropped, "a**" stays.
    for (const std::string& l : type(line).lines)
        if (!l.empty() && l.rfind("**", 0) != 0) out.push_back(l);
    return out;
}

void play(const std::vector<Step>& steps)
{
    for (const Step& step : steps) {
        const Reply reply = type(step.command);
        std::string printedText;
        for (const std::string& line : reply.lines) printedText += line + "\n";
        // EXPECT, not ASSERT: a wrong answer is reported and the remaining steps still run.
        EXPECT_TRUE(reply.says(step.says))
            << step.command << " should answer \"" << step.says << "\" but the game printed:\n" << printedText;
    }
}

TemporaryHome::TemporaryHome(const std::string& name, bool inMemory)
{
    namespace fs = std::filesystem;
    const fs::path scratch = inMemory && fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    // The process number keeps test programs running side by side out of each other's folder.
    path_ = scratch / ("varnholt-" + name + "-" + std::to_string(::getpid()));
    fs::remove_all(path_);
    fs::create_directories(path_);
    // Stays empty when HOME was unset, so the destructor unsets it again.
    if (const char* home = std::getenv("HOME")) oldHome_ = home;
    setenv("HOME", path_.c_str(), 1);
}

TemporaryHome::~TemporaryHome()
{
    if (oldHome_)
        setenv("HOME", oldHome_->c_str(), 1);
    else
        unsetenv("HOME");
    // Taking an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}
