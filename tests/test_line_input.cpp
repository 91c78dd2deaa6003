// The terminal edition played at a terminal: a pseudo-terminal stands in for the player's,
// and the keys are the escape sequences a terminal sends for the arrows and Ctrl-R.
#include <gtest/gtest.h>

#ifdef VARNHOLT_LINE_EDITING
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>
#endif

namespace {

#ifdef VARNHOLT_LINE_EDITING

const std::string up = "\x1b[A", down = "\x1b[B", left = "\x1b[D", searchBack = "\x12";

class AtATerminal : public ::testing::Test {
protected:
    void SetUp() override
    {
        home = std::filesystem::temp_directory_path() / ("varnholt-tty-" + std::to_string(::getpid()));
        std::filesystem::create_directories(home);
        launch();
    }
    // The terminal edition started at the terminal, in the test's own home, where it keeps
    // its game in progress.
    void launch()
    {
        winsize size{};
        size.ws_row = 40;
        size.ws_col = 80;
        child = forkpty(&terminal, nullptr, nullptr, &size);
        ASSERT_GE(child, 0);
        if (child == 0) {
            setenv("HOME", home.c_str(), 1);
            unsetenv("XDG_STATE_HOME");
            setenv("TERM", "xterm", 1);
            // Started from the test's own folder, where a test may leave files of its own.
            if (chdir(home.c_str()) != 0) _exit(126);
            execl(VARNHOLT_TEXT_BINARY, VARNHOLT_TEXT_BINARY, static_cast<char*>(nullptr));
            _exit(127);
        }
        ASSERT_TRUE(prompt_after(0)) << output;
    }
    // Ctrl-D at the prompt, as a player leaves: the game ends by itself, and is gone.
    void leave()
    {
        ASSERT_TRUE(editor_has_terminal());
        ASSERT_EQ(write(terminal, "\x04", 1), 1);
        int status = -1;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        child = -1;
        close(terminal);
        terminal = -1;
        output.clear();
    }
    void TearDown() override
    {
        if (child > 0) {
            kill(child, SIGKILL);
            waitpid(child, nullptr, 0);
        }
        if (terminal >= 0) close(terminal);
        std::filesystem::remove_all(home);
    }

    // Reads what the game writes until `done` holds, for at most ten seconds.
    template <class Done>
    bool read_until(Done done)
    {
        for (int waited = 0; !done(); waited += 100) {
            if (waited >= 10000) return false;
            pollfd ready{terminal, POLLIN, 0};
            if (poll(&ready, 1, 100) <= 0) continue;
            char buffer[4096];
            const ssize_t n = read(terminal, buffer, sizeof buffer);
            if (n <= 0) return done();
            output.append(buffer, static_cast<std::size_t>(n));
        }
        return true;
    }

    // The prompt came back after position `from`: the game is waiting for the next line.
    bool prompt_after(std::size_t from)
    {
        return read_until([&] { return output.find("> ", from) != std::string::npos; });
    }

    // The game's side of the terminal has left line mode: the line editor reads each key.
    bool editor_has_terminal()
    {
        for (int waited = 0; waited < 10000; waited += 10) {
            termios mode{};
            if (tcgetattr(terminal, &mode) == 0 && !(mode.c_lflag & ICANON)) return true;
            usleep(10000);
        }
        return false;
    }

    // Types keys as the player would, then waits for the echo of the line the game was
    // handed and the prompt after its answer. Returns how often that echo has been shown.
    int enter(const std::string& keys, const std::string& echo)
    {
        const std::size_t from = output.size();
        // The prompt is shown a moment before the line editor takes the terminal out of
        // line mode; keys typed in between would reach the terminal's own line discipline.
        EXPECT_TRUE(editor_has_terminal()) << "the line editor never took the terminal";
        EXPECT_EQ(write(terminal, keys.data(), keys.size()), static_cast<ssize_t>(keys.size()));
        const bool echoed = read_until([&] { return output.find(echo, from) != std::string::npos; });
        EXPECT_TRUE(echoed) << "no " << echo << " after typing; the terminal shows:\n" << output.substr(from);
        if (!echoed) return 0;
        EXPECT_TRUE(prompt_after(output.find(echo, from)));
        int times = 0;
        for (std::size_t at = output.find(echo); at != std::string::npos; at = output.find(echo, at + 1)) ++times;
        return times;
    }

    // Writes keys faster than anyone types, reading what the game writes meanwhile so that
    // neither side waits on the other; false when the game stopped taking them for a minute.
    bool paste(const std::string& keys)
    {
        fcntl(terminal, F_SETFL, fcntl(terminal, F_GETFL) | O_NONBLOCK);
        std::size_t sent = 0;
        int idle = 0;
        while (sent < keys.size() && idle < 600) {
            pollfd ready{terminal, POLLIN | POLLOUT, 0};
            if (poll(&ready, 1, 100) <= 0) {
                ++idle;
                continue;
            }
            idle = 0;
            char buffer[65536];
            if (ready.revents & POLLIN) {
                const ssize_t n = read(terminal, buffer, sizeof buffer);
                if (n > 0) output.append(buffer, static_cast<std::size_t>(n));
            }
            if (ready.revents & POLLOUT) {
                const ssize_t n = write(terminal, keys.data() + sent, std::min<std::size_t>(keys.size() - sent, 4096));
                if (n > 0) sent += static_cast<std::size_t>(n);
            }
        }
        fcntl(terminal, F_SETFL, fcntl(terminal, F_GETFL) & ~O_NONBLOCK);
        return sent == keys.size();
    }

    std::filesystem::path home;
    pid_t child = -1;
    int terminal = -1;
    std::string output;
};

TEST_F(AtATerminal, ArrowsAndSearchRecallAndEditEarlierCommands)
{
    struct Step {
        std::string keys;
        std::string echo;
        int timesShown;
    };
    const std::vector<Step> steps = {
        {"inventory\r", "**INVENTORY**", 1},
        {"lok" + left + "o\r", "**LOOK**", 1},         // Left, and a letter put in mid-line
        {up + up + "\r", "**INVENTORY**", 2},           // Up twice: the command before last
        {searchBack + "inv\r", "**INVENTORY**", 3},     // Ctrl-R finds it by a part of it
        {"dro" + up + up + down + down + "\r", "**DRO**", 1},  // Down comes back to the half-typed line
        {up + "p\r", "**DROP**", 1},                    // and a recalled line can be changed
    };
    for (const Step& step : steps) EXPECT_EQ(enter(step.keys, step.echo), step.timesShown) << step.echo;
    // The search says what it does in words, never the line editor's own "bck:".
    EXPECT_NE(output.find("Search earlier commands: INV -> inventory"), std::string::npos) << output;
    EXPECT_EQ(output.find("bck:"), std::string::npos);
}

// Ctrl-R again looks further back, and Escape leaves what it found on the line to change.
TEST_F(AtATerminal, SearchLooksFurtherBackAndLeavesTheFindToChange)
{
    EXPECT_EQ(enter("take bed\r", "**TAKE BED**"), 1);
    EXPECT_EQ(enter("take table\r", "**TAKE TABLE**"), 1);
    EXPECT_EQ(enter(searchBack + "take" + searchBack + "\x1b" + "s\r", "**TAKE BEDS**"), 1);
    EXPECT_EQ(enter(searchBack + "zzz\r" + "look\r", "**LOOK**"), 1);  // nothing found: no command played
    EXPECT_NE(output.find("Search earlier commands: ZZZ (none found)"), std::string::npos) << output;
}

// A player who leaves the terminal edition finds the game where it was at the next start:
// the pane's last lines, the commands Up brings back, and G, IT and UNDO as they were.
TEST_F(AtATerminal, TheGameComesBackWhereItWasLeft)
{
    EXPECT_EQ(enter("start\r", "**START**"), 1);
    EXPECT_EQ(enter("examine table\r", "**EXAMINE TABLE**"), 1);
    EXPECT_EQ(enter("examine hairpin\r", "**EXAMINE HAIRPIN**"), 1);
    leave();
    ASSERT_TRUE(std::filesystem::exists(home / ".local" / "state" / "varnholt" / "terminal-game.txt"));

    launch();
    EXPECT_NE(output.find("**EXAMINE HAIRPIN**"), std::string::npos) << "the pane as it was:\n" << output;
    EXPECT_EQ(enter(up + "\r", "**EXAMINE HAIRPIN**"), 2);  // Up brings back the last command
    EXPECT_EQ(enter("take it\r", "**TAKE IT**"), 1);
    EXPECT_NE(output.find("You take the hairpin."), std::string::npos) << output;
    EXPECT_EQ(enter("undo\r", "**UNDO**"), 1);
    EXPECT_NE(output.find("You shiver, and the moment is undone."), std::string::npos) << output;

    // RESTART ends that game: the next start is a new one, with nothing to bring back.
    EXPECT_EQ(enter("restart\r", "**RESTART**"), 1);
    leave();
    launch();
    EXPECT_NE(output.find("From my journal."), std::string::npos) << output;
    EXPECT_EQ(enter("undo\r", "**UNDO**"), 1);
    EXPECT_NE(output.find("You have nothing to take back."), std::string::npos) << output;
}

// Ten megabytes pasted into one line: the editor holds a few thousand keys of it, the line
// reads as the command line would read it, and the next line is the next command.
TEST_F(AtATerminal, AnOverlongLineIsReadAsTheCommandLineWould)
{
    ASSERT_TRUE(editor_has_terminal());
    const std::size_t from = output.size();
    ASSERT_TRUE(paste("look" + std::string(10 << 20, '!') + "\r" + "i\r")) << "the game stopped reading";
    EXPECT_TRUE(read_until([&] { return output.find("You are not carrying anything.", from) != std::string::npos; }))
        << output.substr(from, 2000);
    EXPECT_NE(output.find("**LOOK**", from), std::string::npos);
    EXPECT_NE(output.find("**I**", from), std::string::npos);
    // The editor shows what it holds: a few thousand of the ten million keys, not all of them.
    EXPECT_LT(std::count(output.begin() + from, output.end(), '!'), 1 << 16);
}

// A Ctrl-D typed while the game is still answering, before the editor has the terminal back,
// ends the game as one typed at the prompt does. The game is held still (SIGSTOP) once it
// has handed the terminal back to its line mode, so the key lands there every time.
TEST_F(AtATerminal, ACtrlDTypedWhileTheGameAnswersEndsTheGame)
{
    // On a busy machine the game may answer before it is held: another command, then.
    bool inLineMode = false;
    for (int tries = 0; !inLineMode && tries < 20; ++tries) {
        ASSERT_TRUE(editor_has_terminal());
        const std::size_t from = output.size();
        ASSERT_EQ(write(terminal, "look\r", 5), 5);
        ASSERT_TRUE(read_until([&] { return output.find("**LOOK**", from) != std::string::npos; })) << output;
        ASSERT_EQ(kill(child, SIGSTOP), 0);
        termios mode{};
        ASSERT_EQ(tcgetattr(terminal, &mode), 0);
        inLineMode = (mode.c_lflag & ICANON) != 0;
        if (inLineMode) { ASSERT_EQ(write(terminal, "\x04", 1), 1); }
        ASSERT_EQ(kill(child, SIGCONT), 0);
        if (!inLineMode) { ASSERT_TRUE(prompt_after(output.find("**LOOK**", from))); }
    }
    if (!inLineMode) GTEST_SKIP() << "the editor had the terminal back each time before the game could be held";
    int status = -1;
    bool ended = false;
    for (int waited = 0; !ended && waited < 10000; waited += 100) {
        ended = waitpid(child, &status, WNOHANG) == child;
        pollfd ready{terminal, POLLIN, 0};
        char buffer[4096];
        // Output is drained as it comes; once the game has closed its terminal the read fails,
        // and its exit has no descriptor to wait on, so waitpid is asked again every millisecond
        // until the deadline.
        if (!ended && poll(&ready, 1, 100) > 0 && read(terminal, buffer, sizeof buffer) < 0) usleep(1000);
    }
    ASSERT_TRUE(ended) << "the game never ended";
    child = -1;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

// Tab finishes a word of the game, a second Tab lists the game's words in one line, and no
// file of the folder the game was started from is ever offered, however its name begins.
TEST_F(AtATerminal, TabOffersTheGamesWordsAndNeverAFileName)
{
    for (const char* name : {"README.md", "TABLECLOTH.txt", "EXAMINE-notes", ".secret"}) std::ofstream(home / name) << "x";
    EXPECT_EQ(enter("start\r", "**START**"), 1);
    EXPECT_EQ(enter("exami\tTA\t\r", "**EXAMINE TABLE**"), 1);  // each word finished, its blank typed after it
    EXPECT_EQ(enter("EXAMINE RE\t\t\r", "**EXAMINE RE**"), 1);  // nothing of the game begins so: left as typed
    // Two Tabs after a verb: the things here in one line; then the line is emptied (Ctrl-U).
    const std::size_t from = output.size();
    EXPECT_EQ(enter("examine \t\t\x15look\r", "**LOOK**"), 1);
    const std::string shown = output.substr(from, output.find("**LOOK**", from) - from);
    EXPECT_NE(shown.find("BED"), std::string::npos) << shown;
    EXPECT_NE(shown.find("TABLE"), std::string::npos) << shown;
    for (const char* notGame : {"README", "TABLECLOTH", "notes", "secret", ".md", ".txt"})
        EXPECT_EQ(shown.find(notGame), std::string::npos) << notGame << " shown:\n" << shown;
}

// Meta-X (Escape, X) would open the line editor's own command line, from which a key could be
// bound to run a program: here it does nothing, and what follows is a command to the game.
TEST_F(AtATerminal, TheEditorsCommandLineIsOutOfReach)
{
    EXPECT_EQ(enter("\x1bxbind -v\r", "**BIND V**"), 1);
    EXPECT_EQ(enter("\x1bXlook\r", "**LOOK**"), 1);
}

// The player's own ~/.editrc is read: a key bound there to the editor's completion finishes
// the game's words too, and never a file name.
TEST_F(AtATerminal, ACompletionKeyOfThePlayersOwnFindsOnlyTheGamesWords)
{
    leave();
    std::ofstream(home / ".editrc") << "bind ^O rl_complete\n";
    launch();
    EXPECT_EQ(enter("start\r", "**START**"), 1);
    EXPECT_EQ(enter("exami\x0f\r", "**EXAMINE**"), 1);
    std::ofstream(home / "README.md") << "x";
    EXPECT_EQ(enter("EXAMINE RE\x0f\x0f\r", "**EXAMINE RE**"), 1);
    EXPECT_EQ(output.find("README"), std::string::npos) << output;
}

// A tab typed as itself (Ctrl-V, Tab) or pasted parts words as a blank does.
TEST_F(AtATerminal, ATabInTheLineIsABlank)
{
    EXPECT_EQ(enter("start\r", "**START**"), 1);
    EXPECT_EQ(enter("examine\x16\ttable\r", "**EXAMINE TABLE**"), 1);
}

#else

TEST(AtATerminal, ArrowsAndSearchRecallAndEditEarlierCommands)
{
    GTEST_SKIP() << "built without libedit: the terminal edition reads plain lines";
}

#endif

}  // namespace
