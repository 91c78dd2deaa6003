// The real game in a real X server (Xvfb), played with xdotool and looked at with
// ImageMagick's screenshots, exactly as a player would start, type and close it.
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <poll.h>
#include <signal.h>
#include <thread>
#include <unistd.h>

#include <SDL_image.h>
#include <gtest/gtest.h>

#include "session/command_line.h"
#include "tests/window/process.h"
#include "tests/window/window_test.h"
#include "tests/window/x_desktop.h"
#include "world/world.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

SurfacePtr asset(const std::string& name, int width = 0, int height = 0)
{
    SurfacePtr file = argb(IMG_Load((fs::path(VARNHOLT_TEST_ASSETS) / name).c_str()));
    if (!file || width == 0 || (file->w == width && file->h == height)) return file;
    SurfacePtr scaled(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_SoftStretchLinear(file.get(), nullptr, scaled.get(), nullptr);
    return scaled;
}

class EndToEndTest : public ::testing::Test {
protected:
    SurfacePtr screenshot()
    {
        const std::string file = (folder / "screen.png").string();
        command_output(display->name, "import -window root png:" + file);
        return argb(IMG_Load(file.c_str()));
    }
    // Takes screenshots until one passes, for up to `timeout` (long enough for a machine busy
    // with other tests, where large screenshots are slow to take); keeps the last in `shot`.
    bool screen_shows(const std::function<bool(SDL_Surface*)>& condition, std::chrono::seconds timeout = 40s)
    {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        do {
            shot = screenshot();
            if (shot && shot->w == 1600 && shot->h == 900 && condition(shot.get())) return true;
            std::this_thread::sleep_for(100ms);
        } while (std::chrono::steady_clock::now() < deadline);
        return false;
    }
    std::string xdotool(const std::string& arguments) { return command_output(display->name, "xdotool " + arguments); }
    // The game's next frame of `cause` after those it has shown so far, as it logs them.
    bool next_frame(const std::string& cause)
    {
        const auto frame = wait_for_frame(frames(), cause, framesSeen, game, 60s);
        if (frame) framesSeen = *frame + 1;
        return frame.has_value();
    }
    std::string frames() const { return (folder / "frames.txt").string(); }
    std::size_t framesSeen = 0;

    void SetUp() override
    {
        if (!program_installed("Xvfb")) GTEST_SKIP() << "Xvfb is not installed";
        ASSERT_TRUE(program_installed("xdotool")) << "xdotool is needed to type into the game";
        ASSERT_TRUE(program_installed("import")) << "ImageMagick's import is needed for screenshots";
        folder = fs::temp_directory_path() / ("varnholt-e2e-" + std::to_string(getpid()));
        fs::create_directories(folder);
        display = std::make_unique<VirtualDisplay>();
        ASSERT_FALSE(display->name.empty()) << "Xvfb did not start";
    }
    void TearDown() override
    {
        if (game > 0 && !wait_for_exit(game, 0ms)) {
            kill(game, SIGKILL);
            wait_for_exit(game, 5s);
        }
        display.reset();
        fs::remove_all(folder);
    }

    fs::path folder;
    std::unique_ptr<VirtualDisplay> display;
    pid_t game = -1;
    SurfacePtr shot;
};

TEST_F(EndToEndTest, APlayerStartsTheGameTypesStartSeesTheBedroomAndClosesTheWindow)
{
    const int journalPicture = starting_state().location[34].image, bedroomPicture = starting_state().location[1].image;
    char name[32];
    std::snprintf(name, sizeof name, "locationPicture%02d.png", bedroomPicture);
    SurfacePtr bedroomFile = asset(name);
    ASSERT_TRUE(bedroomFile);
    SurfacePtr bedroom = asset(name, bedroomFile->w * 5 / 4, bedroomFile->h * 5 / 4);
    std::snprintf(name, sizeof name, "locationPicture%02d.png", journalPicture);
    SurfacePtr journalFile = asset(name);
    SurfacePtr journal = asset(name, journalFile->w * 5 / 4, journalFile->h * 5 / 4);
    SurfacePtr title = asset("titleScreen01.jpg");
    SurfacePtr left = asset("backgroundLeft v3.png", 800, 900);
    SurfacePtr right = asset("backgroundRight v3.png", 768, 900);
    ASSERT_TRUE(bedroom && journal && title && left && right) << IMG_GetError();

    // The game runs from the folder that holds the assets, as a player starts it.
    game = start_process({VARNHOLT_WINDOW_BINARY},
                         {"DISPLAY=" + display->name, "SDL_AUDIODRIVER=no-such-sound", "HOME=" + folder.string(),
                          "VARNHOLT_FRAME_LOG=" + frames()},
                         fs::path(VARNHOLT_TEST_ASSETS).parent_path().string(), "", (folder / "stderr.txt").string());

    std::string windowId;
    for (auto deadline = std::chrono::steady_clock::now() + 15s;
         windowId.empty() && std::chrono::steady_clock::now() < deadline; std::this_thread::sleep_for(100ms)) {
        windowId = xdotool("search --name '^Varnholt$'");
        if (const auto end = windowId.find('\n'); end != std::string::npos) windowId.resize(end);
    }
    ASSERT_FALSE(windowId.empty()) << read_file((folder / "stderr.txt").string());
    EXPECT_EQ(xdotool("getwindowname " + windowId), "Varnholt\n");
    EXPECT_NE(xdotool("getwindowgeometry " + windowId).find("Geometry: 1600x900"), std::string::npos);

    ASSERT_TRUE(screen_shows([&](SDL_Surface* s) { return difference(s, 0, 0, title.get()) < 1.0; }))
        << "the title page";
    // A 2D book is drawn in software: no OpenGL driver was ever loaded for it.
    const std::string libraries = read_file("/proc/" + std::to_string(game) + "/maps");
    for (const char* gl : {"libGL", "libEGL", "libGLX", "libLLVM", "_dri.so"})
        EXPECT_EQ(libraries.find(gl), std::string::npos) << gl << " is loaded";

    auto pictureShown = [](SDL_Surface* picture) {
        return [picture](SDL_Surface* s) {
            return difference(s, 1164 - picture->w / 2, 386 - picture->h / 2, picture) < 1.0;
        };
    };
    xdotool("mousemove 800 450");
    xdotool("key space");
    ASSERT_TRUE(next_frame("play")) << "the journal page";
    ASSERT_TRUE(screen_shows(pictureShown(journal.get()))) << "the journal page";
    xdotool("type --delay 40 start");
    xdotool("key Return");
    ASSERT_TRUE(next_frame("enter")) << "the answer to START";
    ASSERT_TRUE(screen_shows(pictureShown(bedroom.get()))) << "the bedroom's picture in the right panel";

    // The label stands under the picture, and the pane on the left holds lines of text.
    const int below = 386 + bedroom->h / 2 + 1;
    SurfacePtr labelArea(SDL_CreateRGBSurfaceWithFormat(0, 768, 788 - below, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_Rect from{0, below, 768, 788 - below};
    SDL_BlitSurface(right.get(), &from, labelArea.get(), nullptr);
    EXPECT_GT(difference(shot.get(), 832, below, labelArea.get()), 1.0) << "the label";
    SurfacePtr pane(SDL_CreateRGBSurfaceWithFormat(0, 670, 660, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_Rect paneArea{130, 92, 670, 660};
    SDL_BlitSurface(left.get(), &paneArea, pane.get(), nullptr);
    EXPECT_GT(difference(shot.get(), 130, 92, pane.get()), 3.0) << "text in the pane";
    SurfacePtr margin(SDL_CreateRGBSurfaceWithFormat(0, 130, 752, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_BlitSurface(left.get(), nullptr, margin.get(), nullptr);
    EXPECT_LT(difference(shot.get(), 0, 0, margin.get()), 0.5) << "nothing left of the pane's margin";

    // RESTART goes back through the title page to the journal, and UNDO brings back the bedroom.
    xdotool("type --delay 40 restart");
    xdotool("key Return");
    ASSERT_TRUE(next_frame("title")) << "the title page after RESTART";
    ASSERT_TRUE(screen_shows([&](SDL_Surface* s) { return difference(s, 0, 0, title.get()) < 1.0; }))
        << "the title page after RESTART";
    xdotool("key space");
    ASSERT_TRUE(next_frame("play")) << "the journal page after RESTART";
    ASSERT_TRUE(screen_shows(pictureShown(journal.get()))) << "the journal page after RESTART";
    xdotool("type --delay 40 undo");
    xdotool("key Return");
    ASSERT_TRUE(next_frame("enter")) << "the answer to UNDO";
    ASSERT_TRUE(screen_shows(pictureShown(bedroom.get()))) << "UNDO brings back the game before RESTART";

    ASSERT_TRUE(ask_window_to_close(display->name, std::stoul(windowId)));
    EXPECT_EQ(wait_for_exit(game, 10s), 0) << read_file((folder / "stderr.txt").string());
    EXPECT_FALSE(fs::exists(folder / "Varnholt")) << "nothing saved";

    // Started again, the first key on the title page goes back to the game in progress.
    const fs::path kept = folder / ".local" / "state" / "varnholt" / "window-game.txt";
    ASSERT_TRUE(fs::exists(kept)) << "the game in progress is kept";
    game = start_process({VARNHOLT_WINDOW_BINARY},
                         {"DISPLAY=" + display->name, "SDL_AUDIODRIVER=no-such-sound", "HOME=" + folder.string()},
                         fs::path(VARNHOLT_TEST_ASSETS).parent_path().string(), "", (folder / "stderr.txt").string());
    // The title page again, its line of keys naming the key that continues the game kept.
    const auto rows_of_title = [&](int top, int bottom) {
        SurfacePtr part(SDL_CreateRGBSurfaceWithFormat(0, 1600, bottom - top, 32, SDL_PIXELFORMAT_ARGB8888));
        SDL_Rect from{0, top, 1600, bottom - top};
        SDL_BlitSurface(title.get(), &from, part.get(), nullptr);
        return part;
    };
    SurfacePtr picture = rows_of_title(0, 780), keys = rows_of_title(780, 900);
    ASSERT_TRUE(screen_shows([&](SDL_Surface* s) {
        return difference(s, 0, 0, picture.get()) < 1.0 && difference(s, 0, 780, keys.get()) > 3.0;
    })) << "the title page again, offering to continue";
    xdotool("key Return");
    ASSERT_TRUE(screen_shows(pictureShown(bedroom.get()))) << "the bedroom, where the game was left";
    EXPECT_GT(difference(shot.get(), 130, 92, pane.get()), 3.0) << "its pane";
    // A confirmed QUIT ends that game: nothing is kept to come back to.
    xdotool("type --delay 40 quit");
    xdotool("key Return");
    xdotool("type --delay 40 y");
    xdotool("key Return");
    EXPECT_EQ(wait_for_exit(game, 10s), 0) << read_file((folder / "stderr.txt").string());
    EXPECT_FALSE(fs::exists(kept));
}

}  // namespace
