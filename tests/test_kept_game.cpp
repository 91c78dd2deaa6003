// The game in progress kept in a file, under the faults a player's machine brings: a disk
// that fails for a while, a game killed while writing, a file that cannot be read, a folder
// that will not let the game go, a second copy of the game started beside the first. Each
// is made as it happens: by the fault hook, by a folder where the file should be, by a
// process that is process 1 every time (a PID namespace), or by a second process.
#include <sys/file.h>
#include <sys/stat.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game_session.h"
#include "native/saved_game_folder.h"
#include "persistence/save_game.h"
#include "native/kept_game.h"
#include "native/settings.h"
#include "terminal/terminal_text.h"

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

const std::string gameName = "terminal-game.txt";

std::string read_text(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void write_text(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

std::vector<std::string> names_in(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The fault hook set for one test, and unset whether it passes or fails.
struct Faults {
    explicit Faults(SaveFault (*hook)(int)) { saveFaultAt = hook; }
    ~Faults() { saveFaultAt = nullptr; }
};
SaveFault every_step_fails(int) { return SaveFault::Error; }

// The terminal edition run on a script of commands with the game kept, its standard error
// caught; `before` goes in front of it (unshare, to run it as process 1).
struct TerminalRun {
    std::string out, err;
};
TerminalRun run_terminal(const fs::path& home, const std::string& commands, const std::string& before = "")
{
    write_text(home / "commands.in", commands);
    const std::string command = "HOME='" + home.string() + "' XDG_STATE_HOME='" + (home / ".local" / "state").string() +
                                "' " + before + " '" + VARNHOLT_TEXT_BINARY + "' --keep-game < '" +
                                (home / "commands.in").string() + "' > '" + (home / "out").string() + "' 2> '" +
                                (home / "err").string() + "'";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return {read_text(home / "out"), read_text(home / "err")};
}

class KeptGame : public ::testing::Test {
public:
    ~KeptGame() override
    {
        game.reset();
        saveFaultAt = nullptr;
    }
    // A copy of the terminal edition, as text_main.cpp makes it, starting up.
    FileKeeping& keeping()
    {
        game.reset();
        file = std::make_unique<FileKeeping>(folder, gameName, err);
        return *file;
    }
    Session& start()
    {
        game.reset();
        game = std::make_unique<Session>(screen, keeping(), savedGames);
        return *game;
    }
    Turn enter(const std::string& line)
    {
        game->set_line(line);
        const Turn turn = game->enter();
        game->keep();
        return turn;
    }
    // A whole game in progress, as the file holds it after a few commands.
    std::string a_kept_game()
    {
        start().begin();
        for (const char* line : {"START", "EXAMINE TABLE"}) enter(line);
        game.reset();
        file.reset();
        return read_text(kept());
    }
    fs::path kept() const { return folder / gameName; }
    std::string said() { return std::exchange(err, std::ostringstream()).str(); }

    TemporaryHome home{"kept"};
    fs::path folder = home.path() / ".local" / "state" / "varnholt";
    std::ostringstream err;
    RecordingScreen screen;
    std::unique_ptr<FileKeeping> file;
    FolderSavedGames savedGames;
    std::unique_ptr<Session> game;
};

// ---- a keep that fails ----

// A disk that fails and is then freed: the player is told once, truly, and the next command
// after the disk is back keeps the game again.
TEST_F(KeptGame, AFailedKeepIsSaidOnceAndTriedAgainAfterTheNextCommand)
{
    struct Case {
        const char* what;
        bool keptBefore;
        const char* says;
    };
    const Case cases[] = {
        {"a game kept before", true, "; the game goes on, and if it is closed now it comes back as it was before the "
                                     "last command."},
        {"nothing kept yet", false, "; the game goes on, but if it is closed now it does not come back."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(folder);
        FileKeeping& keeping = this->keeping();
        if (c.keptBefore) keeping.keep_game("first\n");
        {
            Faults faults(every_step_fails);
            keeping.keep_game("second\n");
            keeping.keep_game("third\n");
        }
        EXPECT_EQ(said(), "Varnholt: cannot keep the game in progress in " + kept().string() + c.says + "\n");
        EXPECT_EQ(fs::exists(kept()), c.keptBefore);
        if (c.keptBefore) { EXPECT_EQ(read_text(kept()), "first\n"); }
        keeping.keep_game("fourth\n");
        EXPECT_EQ(read_text(kept()), "fourth\n");
        EXPECT_EQ(said(), "Varnholt: the game in progress is kept again in " + kept().string() + ".\n");
        EXPECT_THAT(keeping.notices(), testing::SizeIs(2)) << "each said for a pane too";
        EXPECT_THAT(names_in(folder), ElementsAre("terminal-game.lock", gameName)) << "no new file left behind";
    }
}

// ---- what a killed game leaves behind ----

// A game killed between writing its new file and renaming it leaves
// "terminal-game.txt.1-0.new" in a container, where every game is process 1: the next game
// there, process 1 again, keeps its game all the same, and the leftovers are swept at start.
TEST_F(KeptGame, WhatAKilledGameLeftBehindBlocksNoLaterGame)
{
    if (std::system("unshare -pf true 2> /dev/null") != 0)
        GTEST_SKIP() << "no PID namespace here (unshare -pf needs privileges this machine does not give)";
    fs::create_directories(folder);
    // As the kill trials found them: the first names process 1 gives its new files.
    for (const char* name : {"terminal-game.txt.1-0.new", "terminal-game.txt.1-1.new"}) write_text(folder / name, "half");
    const TerminalRun run = run_terminal(home.path(), "START\nEXAMINE TABLE\n", "unshare -pf");
    EXPECT_EQ(run.err, "");
    EXPECT_THAT(names_in(folder), ElementsAre("terminal-game.lock", gameName));
    ASSERT_TRUE(start().begin()) << "the game kept by process 1 comes back";
    EXPECT_THAT(game->history(), ElementsAre("START", "EXAMINE TABLE"));

    // A name held by a game still writing it is not swept: process 1 passes it over.
    game.reset();
    file.reset();
    const fs::path held = folder / "terminal-game.txt.1-0.new";
    write_text(held, "being written");
    const int writing = ::open(held.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(writing, 0);
    ASSERT_EQ(flock(writing, LOCK_EX), 0);
    const std::string before = read_text(kept());
    EXPECT_EQ(run_terminal(home.path(), "LOOK\n", "unshare -pf").err, "");
    ::close(writing);
    EXPECT_TRUE(read_text(kept()) != before) << "LOOK kept";
    EXPECT_THAT(names_in(folder), ElementsAre("terminal-game.lock", gameName, "terminal-game.txt.1-0.new"));
}

// The sweep takes only what no live game is writing: a file another game holds while it
// writes stays, for the kept game and the settings alike.
TEST_F(KeptGame, TheSweepLeavesAFileALiveGameIsWriting)
{
    struct Case {
        const char* file;
        void (*sweep)(KeptGame&);
    };
    const Case cases[] = {
        {gameName.c_str(), [](KeptGame& test) { test.keeping().keep_game("kept\n"); }},
        {settingsFileName, [](KeptGame& test) { read_settings(test.folder, test.err); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        fs::remove_all(folder);
        fs::create_directories(folder);
        const std::string dead = std::string(c.file) + ".4242-0.new", live = std::string(c.file) + ".4243-0.new";
        write_text(folder / dead, "half");
        write_text(folder / live, "being written");
        const int writing = ::open((folder / live).c_str(), O_RDONLY | O_CLOEXEC);
        ASSERT_GE(writing, 0);
        ASSERT_EQ(flock(writing, LOCK_EX), 0);
        c.sweep(*this);
        EXPECT_FALSE(fs::exists(folder / dead));
        EXPECT_TRUE(fs::exists(folder / live));
        ::close(writing);
    }
}

// ---- a file that cannot be read ----

// A kept game the system will not give (a failing disk) or that is no file (a folder in its
// place) is no damaged game: it is left where it is, named in one line, and the new game is
// not kept over it, nor removed by RESTART.
TEST_F(KeptGame, AReadErrorIsNotDamage)
{
    const std::string whole = a_kept_game();
    struct Case {
        const char* what;
        void (*make)(const fs::path& file);
        SaveFault (*fault)(int);
    };
    const Case cases[] = {
        {"a failing disk", nullptr, every_step_fails},
        {"a folder in its place", [](const fs::path& f) { fs::remove(f); fs::create_directories(f / "x"); }, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.make) c.make(kept());
        const auto before = names_in(folder);
        Session& session = start();
        {
            Faults faults(c.fault);
            EXPECT_FALSE(session.begin());
        }
        EXPECT_EQ(said(), "Varnholt: cannot read the game in progress in " + kept().string() +
                              "; it is left as it is, and this new game is not kept.\n");
        for (const char* line : {"START", "LOOK", "RESTART"}) enter(line);
        EXPECT_EQ(said(), "");
        EXPECT_EQ(names_in(folder), before);
        if (!c.make) { EXPECT_TRUE(read_text(kept()) == whole); }
    }
}

// A kept game that is a link to a file elsewhere, as dotfile managers make, comes back.
TEST_F(KeptGame, ALinkToAKeptGameIsReadThrough)
{
    const std::string whole = a_kept_game();
    const fs::path elsewhere = home.path() / "dotfiles" / gameName;
    fs::create_directories(elsewhere.parent_path());
    fs::rename(kept(), elsewhere);
    fs::create_symlink(elsewhere, kept());
    ASSERT_TRUE(start().begin());
    EXPECT_THAT(game->history(), ElementsAre("START", "EXAMINE TABLE"));
    EXPECT_EQ(said(), "");
    enter("LOOK");
    EXPECT_TRUE(read_text(elsewhere) == whole) << "never written through";
}

// ---- a damaged game ----

// Each damaged game is put aside under a name of its own, never over the one before; when
// every such name is taken, it is left as it is and the new game is not kept over it.
TEST_F(KeptGame, ADamagedGameIsSetAsideNeverOverAnEarlierOne)
{
    fs::create_directories(folder);
    for (int n = 1; n <= 9; ++n) {
        const std::string damaged = "damaged game " + std::to_string(n) + "\n";
        write_text(kept(), damaged);
        EXPECT_FALSE(start().begin());
        const std::string aside = gameName + ".damaged" + (n > 1 ? "-" + std::to_string(n) : "");
        EXPECT_EQ(said(), "Varnholt: the game in progress in " + kept().string() + " is damaged; it is kept as " +
                              (folder / aside).string() + ". A new game begins.\n");
        EXPECT_EQ(read_text(folder / aside), damaged);
        EXPECT_FALSE(fs::exists(kept()));
    }
    EXPECT_EQ(read_text(folder / (gameName + ".damaged")), "damaged game 1\n");
    write_text(kept(), "damaged game 10\n");
    EXPECT_FALSE(start().begin());
    EXPECT_EQ(said(), "Varnholt: the game in progress in " + kept().string() +
                          " is damaged, and cannot be put aside; it is left as it is, and the new game that begins "
                          "is not kept.\n");
    enter("START");
    EXPECT_EQ(read_text(kept()), "damaged game 10\n");
}

// ---- RESTART and QUIT ----

// A game that cannot be removed is said to be so, and the window, which begins again in the
// same run, never brings it back.
TEST_F(KeptGame, RestartAndQuitSaySoWhenTheGameCannotBeRemoved)
{
    struct Case {
        std::vector<std::string> lines;
        Turn ends;
    };
    const Case cases[] = {{{"RESTART"}, Turn::Restarted}, {{"QUIT", "Y"}, Turn::Ended}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines.front());
        const std::string whole = a_kept_game();
        ASSERT_TRUE(start().begin());
        for (std::size_t i = 0; i + 1 < c.lines.size(); ++i) enter(c.lines[i]);
        Turn turn = Turn::GoesOn;
        {
            Faults faults(every_step_fails);
            turn = enter(c.lines.back());
        }
        EXPECT_EQ(turn, c.ends);
        EXPECT_EQ(said(), "Varnholt: cannot remove the game in progress in " + kept().string() +
                              "; the game that was ended comes back at the next launch unless a new game is kept "
                              "in its place.\n");
        EXPECT_TRUE(fs::exists(kept()));
        EXPECT_FALSE(game->begin()) << "the same run begins a new game";
        enter("START");
        EXPECT_TRUE(read_text(kept()) != whole) << "the new game kept in its place";
    }
}

// ---- two copies ----

// A second copy of the edition finds the game held by the first: it says so and plays a game
// of its own, keeping nothing, removing nothing, in this process and in another.
TEST_F(KeptGame, ASecondCopyPlaysAGameOfItsOwnAndLeavesTheFirstOnesAlone)
{
    const std::string whole = a_kept_game();
    FileKeeping first(folder, gameName, err);
    ASSERT_TRUE(first.kept_game() == whole);

    EXPECT_FALSE(start().begin());
    const std::string busy = "Varnholt: another copy of the game is playing the game in progress in " +
                             kept().string() + "; this is a new game of its own, and it is not kept.\n";
    EXPECT_EQ(said(), busy);
    for (const char* line : {"START", "LOOK", "RESTART", "START", "QUIT", "Y"}) enter(line);
    EXPECT_TRUE(read_text(kept()) == whole);

    const TerminalRun run = run_terminal(home.path(), "START\nEXAMINE TABLE\nQUIT\nY\n");
    EXPECT_EQ(run.err, busy);
    EXPECT_THAT(run.out, HasSubstr("**EXAMINE TABLE**"));
    EXPECT_TRUE(read_text(kept()) == whole);

    first.keep_game("the first copy's next move\n");
    EXPECT_EQ(read_text(kept()), "the first copy's next move\n");
}

// ---- the folder ----

// XDG asks state to be the player's alone: the folder, and any it had to make above it.
TEST_F(KeptGame, TheStateFolderIsMadeForThePlayerAlone)
{
    keeping().keep_game("kept\n");
    for (const fs::path& made : {folder, folder.parent_path()}) {
        struct stat info{};
        ASSERT_EQ(::stat(made.c_str(), &info), 0) << made;
        EXPECT_EQ(info.st_mode & 0777, 0700u) << made;
    }
}

// ---- the terminal ----

TEST(TerminalText, ControlsAndDirectionTurnsNeverReachTheTerminal)
{
    struct Case {
        std::string text, shown;
    };
    const Case cases[] = {
        {"A room\x1b]0;owned\x07 with\x1b[2J a bed.", "A room]0;owned with[2J a bed."},
        {"DEL\x7f and C1 \xc2\x9b" "2J", "DEL and C1 2J"},
        {"\xe2\x80\xae" "deb a " "\xe2\x80\xaa\xe2\x80\xab\xe2\x80\xac\xe2\x80\xad" "x" "\xe2\x81\xa6\xe2\x81\xa9",
         "deb a x"},
        {"\xe2\x80\x9cquoted\xe2\x80\x9d, \xc2\xa0kept: \xe2\x80\xa9\xe2\x81\xaa",
         "\xe2\x80\x9cquoted\xe2\x80\x9d, \xc2\xa0kept: \xe2\x80\xa9\xe2\x81\xaa"},
        {"cut short \xe2\x80", "cut short \xe2\x80"},
    };
    for (const Case& c : cases) EXPECT_EQ(shown_at_terminal(c.text), c.shown) << c.text;
}

}  // namespace
