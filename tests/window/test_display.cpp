// The window and the display it lives on: no display at all, and a display that goes away
// under a running game.
#include <chrono>
#include <cstring>
#include <filesystem>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

#include <SDL_image.h>
#include <gtest/gtest.h>

#include "tests/window/process.h"
#include "tests/window/window_test.h"
#include "window/tried_again.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

class DisplayTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = fs::temp_directory_path() / ("varnholt-display-" + std::to_string(getpid()));
        fs::create_directories(folder);
        errors = (folder / "stderr.txt").string();
    }
    void TearDown() override
    {
        if (game > 0 && !wait_for_exit(game, 0ms)) {
            kill(game, SIGKILL);
            wait_for_exit(game, 5s);
        }
        fs::remove_all(folder);
    }
    pid_t start_game(const std::vector<std::string>& environment)
    {
        std::vector<std::string> all{"SDL_AUDIODRIVER=dummy", "HOME=" + folder.string(),
                                     "XDG_RUNTIME_DIR=" + folder.string()};
        all.insert(all.end(), environment.begin(), environment.end());
        game = start_process({VARNHOLT_WINDOW_BINARY}, all, fs::path(VARNHOLT_TEST_ASSETS).parent_path().string(), "",
                             errors);
        return game;
    }

    fs::path folder;
    std::string errors;
    pid_t game = -1;
};

// A display refused at first, as by a desktop still starting, is asked for again a few times
// within a second; one refused throughout is given up on within that second.
TEST(DisplayRefused, IsTriedAgainAFewTimesWithinASecond)
{
    struct Case {
        int refusals;     // how often the display refuses before it opens
        int tries;        // how often it is asked for
        bool opened;
    };
    for (const Case c : {Case{0, 1, true}, Case{2, 3, true}, Case{4, 5, true}, Case{100, 5, false}}) {
        SCOPED_TRACE(c.refusals);
        int asked = 0, waited = 0;
        const bool opened = tried_within_a_second([&] { return ++asked > c.refusals; }, [&](int ms) { waited += ms; });
        EXPECT_EQ(opened, c.opened);
        EXPECT_EQ(asked, c.tries);
        EXPECT_EQ(waited, 200 * (c.tries - 1));
        EXPECT_LT(waited, 1000);
    }
}

TEST_F(DisplayTest, WithoutADisplayTheGameSaysSoInOneLineAndPointsToTheTerminalEdition)
{
    struct Case {
        const char* name;
        std::vector<std::string> environment;
    };
    // No display named at all, as over ssh; and one named that is not there, where SDL would
    // otherwise fall back to drawing off screen.
    for (const Case& c : {Case{"no DISPLAY, no WAYLAND_DISPLAY", {}}, Case{"an X display that is not there", {"DISPLAY=:4093"}}}) {
        SCOPED_TRACE(c.name);
        start_game(c.environment);
        EXPECT_EQ(wait_for_exit(game, 5s), 1);
        const std::string said = read_file(errors);
        const auto at = said.find("Varnholt: ");
        ASSERT_NE(at, std::string::npos) << said;
        const std::string line = said.substr(at, said.find('\n', at) - at);
        EXPECT_NE(line.find("display"), std::string::npos) << line;
        EXPECT_NE(line.find("./play --text"), std::string::npos) << line;
        EXPECT_EQ(said.find("Varnholt: ", at + 1), std::string::npos) << "one line: " << said;
    }
}

// An X display that hangs up on every client, as one still starting may: the game knocks
// again a few times before it says there is no display.
TEST_F(DisplayTest, ARefusedDisplayIsAskedForAgainBeforeTheGameSaysSo)
{
    const int number = 3000 + static_cast<int>(getpid() % 1000);
    const std::string path = "/tmp/.X11-unix/X" + std::to_string(number);
    if (fs::exists(path)) GTEST_SKIP() << path << " is taken";
    fs::create_directories("/tmp/.X11-unix");
    const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(listener, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    ASSERT_EQ(bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(listen(listener, 16), 0);
    start_game({"DISPLAY=:" + std::to_string(number)});
    int knocks = 0;
    std::optional<int> status;
    for (int waited = 0; !status && waited < 10000; waited += 100) {
        pollfd knock{listener, POLLIN, 0};
        if (poll(&knock, 1, 100) > 0) {
            const int client = accept(listener, nullptr, nullptr);
            if (client >= 0) {
                ++knocks;
                close(client);
            }
        }
        status = wait_for_exit(game, 0ms);
    }
    close(listener);
    fs::remove(path);
    EXPECT_EQ(status, 1);
    EXPECT_NE(read_file(errors).find("no display could be opened"), std::string::npos) << read_file(errors);
    EXPECT_GE(knocks, 3) << "the display was asked for " << knocks << " times";
}

TEST_F(DisplayTest, WhenTheDisplayGoesAwayTheGameEndsWithinTwoSeconds)
{
    if (!program_installed("Xvfb")) GTEST_SKIP() << "Xvfb is not installed";
    ASSERT_TRUE(program_installed("xdotool")) << "xdotool is needed to find the window";
    VirtualDisplay display;
    ASSERT_FALSE(display.name.empty()) << "Xvfb did not start";
    // The music goes to a file, where the test hears it start.
    const std::string frames = (folder / "frames.txt").string(), sound = (folder / "sound.raw").string();
    start_game({"DISPLAY=" + display.name, "VARNHOLT_FRAME_LOG=" + frames, "SDL_AUDIODRIVER=disk",
                "SDL_DISKAUDIOFILE=" + sound});
    bool shown = false;
    for (auto deadline = std::chrono::steady_clock::now() + 15s; !shown && std::chrono::steady_clock::now() < deadline;
         std::this_thread::sleep_for(100ms)) {
        shown = !command_output(display.name, "xdotool search --name '^Varnholt$'").empty();
    }
    ASSERT_TRUE(shown) << read_file(errors);
    // The title page shown and the music playing, then the session ends under the game.
    ASSERT_TRUE(wait_for_frame(frames, "title", 0, game)) << read_file(errors);
    bool playing = false;
    // The first sound the game writes is its signal; the file is looked at every 50 ms, since
    // a file gives no word when it grows. The wait ends at the first sample that is not silence.
    for (auto deadline = std::chrono::steady_clock::now() + 15s; !playing && std::chrono::steady_clock::now() < deadline;
         std::this_thread::sleep_for(50ms)) {
        playing = read_file(sound).find_first_not_of('\0') != std::string::npos;
    }
    ASSERT_TRUE(playing) << "the music never started";
    ASSERT_EQ(wait_for_exit(game, 0ms), std::nullopt) << read_file(errors);
    display.kill_now();
    EXPECT_NE(wait_for_exit(game, 2s), std::nullopt) << "the game outlived its display";
}

TEST_F(DisplayTest, OnADesktopTooSmallForTheWindowItOpensSmallerShowingTheWholeScreen)
{
    if (!program_installed("Xvfb")) GTEST_SKIP() << "Xvfb is not installed";
    ASSERT_TRUE(program_installed("xdotool")) << "xdotool is needed to find the window";
    ASSERT_TRUE(program_installed("import")) << "ImageMagick's import is needed for screenshots";
    // A common laptop screen: 1600 x 900 would hide the bottom of the title page.
    VirtualDisplay display("1366x768x24");
    ASSERT_FALSE(display.name.empty()) << "Xvfb did not start";
    start_game({"DISPLAY=" + display.name});
    std::string id;
    for (auto deadline = std::chrono::steady_clock::now() + 15s; id.empty() && std::chrono::steady_clock::now() < deadline;
         std::this_thread::sleep_for(100ms)) {
        id = command_output(display.name, "xdotool search --name '^Varnholt$'");
        if (const auto end = id.find('\n'); end != std::string::npos) id.resize(end);
    }
    ASSERT_FALSE(id.empty()) << read_file(errors);
    // The largest window of the screen's shape that fits: 1365 x 768.
    EXPECT_NE(command_output(display.name, "xdotool getwindowgeometry " + id).find("Geometry: 1365x768"),
              std::string::npos);

    SurfacePtr title = argb(IMG_Load((fs::path(VARNHOLT_TEST_ASSETS) / "titleScreen01.jpg").c_str()));
    ASSERT_TRUE(title);
    SurfacePtr scaled(SDL_CreateRGBSurfaceWithFormat(0, 1365, 767, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_SoftStretchLinear(title.get(), nullptr, scaled.get(), nullptr);
    const std::string file = (folder / "window.png").string();
    double seen = 255;
    for (auto deadline = std::chrono::steady_clock::now() + 15s; seen >= 2.0 && std::chrono::steady_clock::now() < deadline;
         std::this_thread::sleep_for(200ms)) {
        command_output(display.name, "import -window " + id + " png:" + file);
        SurfacePtr shot = argb(IMG_Load(file.c_str()));
        if (shot && shot->w == 1365 && shot->h == 768) seen = difference(shot.get(), 0, 0, scaled.get());
    }
    EXPECT_LT(seen, 2.0) << "the whole title page, scaled into the window";
}

}  // namespace
