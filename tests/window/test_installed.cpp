// The game as a player gets it from "cmake --install" (or the Debian package): installed
// into a folder of its own, both programs started from another folder, far from the
// source tree's assets.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <signal.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include <SDL_image.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/window/process.h"
#include "tests/window/window_test.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using ::testing::HasSubstr;
using ::testing::StartsWith;

namespace {

// Installs the build once into a temporary folder and then judges the result only from outside: by
// the files that landed there and by starting the installed programs. The suite's set-up runs the
// install and stores its status, which is checked before each test, so a failed install fails them
// with its log instead of with missing files. The tests share that one tree and also write their
// logs, captured output and screenshots into it; it is deleted after the last test. Shell commands
// run from the folder "elsewhere", so a program that looked for its data relative to the current
// folder would not find it.
class InstalledGame : public ::testing::Test {
protected:
    // One install for the whole suite, into DESTDIR, under the prefix the build was configured with.
    static void SetUpTestSuite()
    {
        // The process id keeps two runs at the same time apart; an earlier process may have had
        // the same id, so whatever it left is removed first.
        root = fs::temp_directory_path() / ("varnholt-installed-" + std::to_string(getpid()));
        fs::remove_all(root);
        // This also creates root itself, which must exist before the shell can open install.log in
        // it.
        fs::create_directories(root / "elsewhere");
        fs::create_directories(root / "home");
        const std::string command = "DESTDIR='" + (root / "stage").string() + "' '" VARNHOLT_CMAKE "' --install '" +
                                    std::string(VARNHOLT_BINARY_DIR) + "' > '" + (root / "install.log").string() +
                                    "' 2>&1";
        // A failure is only recorded here; SetUp turns it into a failed assertion that shows the
        // log.
        installStatus = std::system(command.c_str());
    }
    static void TearDownTestSuite() { fs::remove_all(root); }
    void SetUp() override { ASSERT_EQ(installStatus, 0) << read_file((root / "install.log").string()); }

    // Where a file installed at `path` (absolute, under the prefix) landed in DESTDIR.
    static fs::path staged(const fs::path& path) { return root / "stage" / path.relative_path(); }
    // The prefix is absolute, and joining an absolute path with "/" would discard root / "stage",
    // so staged() drops the leading slash first: /usr/local becomes root/stage/usr/local.
    static fs::path prefix() { return staged(VARNHOLT_INSTALL_PREFIX); }
    static fs::path program(const std::string& name) { return prefix() / "games" / name; }

    // Runs a shell command in the folder "elsewhere"; returns its exit status.
    static int run_elsewhere(const std::string& command)
    {
        // With "&&" the command does not run at all if the folder cannot be entered, and the
        // caller gets the failed status of cd.
        const int status = std::system(("cd '" + (root / "elsewhere").string() + "' && " + command).c_str());
        // A death by signal becomes 128 plus its number, as shells report it: signal 11 gives 139,
        // which no test can mistake for the expected 0 or 2.
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

    static inline fs::path root;
    // Starts as a failure, so only an install that ran and returned 0 lets the tests begin.
    static inline int installStatus = -1;
};

TEST_F(InstalledGame, PutsEveryFileInItsPlace)
{
    const std::vector<std::string> installed{
        "games/varnholt",
        "games/varnholt-text",
        "share/games/varnholt/titleScreen01.jpg",
        "share/games/varnholt/backgroundLeft v3.png",
        "share/games/varnholt/locationPicture28.png",
        "share/games/varnholt/locationPicture29.png",
        "share/games/varnholt/Cascadia.ttf",
        "share/games/varnholt/music.mp3",
        "share/applications/varnholt.desktop",
        "share/metainfo/io.github.varnholt.Varnholt.metainfo.xml",
        "share/icons/hicolor/16x16/apps/varnholt.png",
        "share/icons/hicolor/48x48/apps/varnholt.png",
        "share/icons/hicolor/256x256/apps/varnholt.png",
        "share/icons/hicolor/scalable/apps/varnholt.svg",
        "share/man/man6/varnholt.6",
        "share/man/man6/varnholt-text.6",
        "share/doc/varnholt/LICENSE",
        "share/doc/varnholt/Typo-LICENSE.txt",
        "share/doc/varnholt/music-LICENSE.txt",
    };
    // An expectation, not an assertion, so one run names every missing file.
    for (const auto& file : installed) EXPECT_TRUE(fs::is_regular_file(prefix() / file)) << file;
    // The licences go with the documentation, not among the game's data.
    EXPECT_FALSE(fs::exists(prefix() / "share/games/varnholt/Typo-LICENSE.txt"));

    // The menu entry starts the installed program by its full path, so it works from any folder.
    const std::string entry = read_file((prefix() / "share/applications/varnholt.desktop").string());
    // The entry must hold the path without DESTDIR, since that is where the program lies once the
    // staged tree is in place; staged() maps it back below to find the file now.
    const std::string exec = std::string(VARNHOLT_INSTALL_PREFIX) + "/games/varnholt";
    // The newlines at both ends make this match a whole line: "TryExec=" or an extra argument
    // after the path would not satisfy it.
    EXPECT_THAT(entry, HasSubstr("\nExec=" + exec + "\n"));
    EXPECT_TRUE(fs::is_regular_file(staged(exec)));
    // What a software centre and a menu check of the installed tree.
    EXPECT_EQ(run_elsewhere("appstreamcli validate-tree --no-net '" + prefix().string() + "' > '" +
                            (root / "appstream.txt").string() + "' 2>&1"), 0)
        << read_file((root / "appstream.txt").string());
    EXPECT_EQ(run_elsewhere("desktop-file-validate '" + (prefix() / "share/applications/varnholt.desktop").string() + "'"), 0);
}

TEST_F(InstalledGame, APlayersOwnInstallGetsAMenuEntryThatStartsItsOwnProgram)
{
    // As "cmake --install --prefix ~/.local" after configuring for another prefix.
    const fs::path local = root / "home" / ".local";
    // No DESTDIR here, so the files land directly under the prefix given, and the entry must carry
    // this prefix and not the configured one.
    ASSERT_EQ(run_elsewhere("'" VARNHOLT_CMAKE "' --install '" + std::string(VARNHOLT_BINARY_DIR) + "' --prefix '" +
                            local.string() + "' > '" + (root / "local.log").string() + "' 2>&1"),
              0)
        << read_file((root / "local.log").string());
    const std::string entry = read_file((local / "share/applications/varnholt.desktop").string());
    EXPECT_THAT(entry, HasSubstr("\nExec=" + (local / "games/varnholt").string() + "\n"));
    EXPECT_THAT(entry, HasSubstr("\nTryExec=" + (local / "games/varnholt").string() + "\n"));
    EXPECT_TRUE(fs::is_regular_file(local / "games/varnholt"));
}

TEST_F(InstalledGame, BothProgramsAnswerHelpVersionAndUnknownOptions)
{
    for (const std::string name : {"varnholt", "varnholt-text"}) {
        SCOPED_TRACE(name);
        // Each run truncates both files, so they have to be read before the next command starts.
        const std::string out = (root / "out.txt").string(), err = (root / "err.txt").string();
        const std::string path = "'" + program(name).string() + "'";
        EXPECT_EQ(run_elsewhere(path + " --version > " + out + " 2> " + err), 0);
        EXPECT_EQ(read_file(out), name + " " VARNHOLT_VERSION "\n");
        EXPECT_EQ(run_elsewhere(path + " --help > " + out + " 2> " + err), 0);
        EXPECT_THAT(read_file(out), StartsWith("Usage: " + name + " "));
        EXPECT_EQ(read_file(err), "");
        // An unknown option must exit with 2 and put the usage on standard error, leaving standard
        // output empty; --help does the reverse.
        EXPECT_EQ(run_elsewhere(path + " --windowed > " + out + " 2> " + err), 2);
        EXPECT_EQ(read_file(out), "");
        EXPECT_THAT(read_file(err), HasSubstr("Usage: " + name + " "));
    }
}

TEST_F(InstalledGame, TerminalEditionPlaysAWholeGameFromAnotherFolder)
{
    // Only the input and the expected output come from the source tree; the program is the
    // installed one.
    const fs::path transcripts = fs::path(VARNHOLT_SOURCE_DIR) / "tests" / "transcripts";
    const std::string output = (root / "game.txt").string();
    // HOME points into root, so nothing kept in the real home folder can change the game, and
    // nothing is written there.
    ASSERT_EQ(run_elsewhere("HOME='" + (root / "home").string() + "' '" + program("varnholt-text").string() + "' < '" +
                            (transcripts / "winning-path.in").string() + "' > '" + output + "'"),
              0);
    EXPECT_EQ(read_file(output), read_file((transcripts / "winning-path.out").string()));
}

TEST_F(InstalledGame, WindowEditionShowsItsTitlePageFromAnotherFolder)
{
    // Without a virtual screen the test is skipped, but once there is one, a missing screenshot
    // tool counts as a failure.
    if (!program_installed("Xvfb")) GTEST_SKIP() << "Xvfb is not installed";
    ASSERT_TRUE(program_installed("import")) << "ImageMagick's import is needed for screenshots";

    // Someone else's "assets" in the folder it is started from is no obstacle.
    fs::create_directories(root / "elsewhere" / "assets");
    // The temporary stream closes at the end of this statement, so the decoy is on disk before the
    // game starts. Its content is text, so loading it as a picture would fail.
    std::ofstream(root / "elsewhere" / "assets" / "logo.png") << "someone else's picture";

    VirtualDisplay xvfb;
    ASSERT_FALSE(xvfb.name.empty()) << "Xvfb did not start";
    const std::string display = xvfb.name;

    const std::string errors = (root / "window-stderr.txt").string();
    // SDL's dummy audio driver needs no sound device.
    const pid_t game = start_process({program("varnholt").string()},
                                     {"DISPLAY=" + display, "SDL_AUDIODRIVER=dummy", "HOME=" + (root / "home").string()},
                                     (root / "elsewhere").string(), "", errors);
    // The reference picture is read from the installed tree too.
    SurfacePtr title = argb(IMG_Load((prefix() / "share/games/varnholt/titleScreen01.jpg").c_str()));
    ASSERT_TRUE(title) << IMG_GetError();

    bool shown = false;
    const std::string shotFile = (root / "screen.png").string();
    // Tries for up to 20 seconds, with the pause in the loop's step, and stops as soon as the page
    // is seen.
    for (auto deadline = std::chrono::steady_clock::now() + 20s; !shown && std::chrono::steady_clock::now() < deadline;
         std::this_thread::sleep_for(200ms)) {
        // A zero wait only asks whether the game has ended; if so, no later screenshot could
        // succeed.
        if (wait_for_exit(game, 0ms)) break;
        command_output(display, "import -window root png:" + shotFile);
        // A screenshot that fails to load or shows a half-drawn page just leads to another try.
        // The size is checked before the pixels are compared.
        SurfacePtr shot = argb(IMG_Load(shotFile.c_str()));
        shown = shot && shot->w == 1600 && shot->h == 900 && difference(shot.get(), 0, 0, title.get()) < 1.0;
    }
    // Must be asked before the kill, after which the game has ended in any case.
    const bool stillRunning = !wait_for_exit(game, 0ms).has_value();
    kill(game, SIGKILL);
    // Lets the killed process end before its error output is read for the messages below.
    wait_for_exit(game, 5s);
    EXPECT_TRUE(stillRunning) << read_file(errors);
    EXPECT_TRUE(shown) << "the title page; the game said: " << read_file(errors);
}

}  // namespace
