// F12 on a real desktop: a large X screen with a window manager, so that full screen really
// covers the screen. The whole 1600 x 900 screen must be seen, scaled and centred with black
// bars where the shapes differ, and F12 again must give back the 1600 x 900 window.
#include <chrono>
#include <filesystem>
#include <signal.h>
#include <thread>
#include <unistd.h>

#include <SDL_image.h>
#include <functional>
#include <gtest/gtest.h>

#include "tests/window/process.h"
#include "tests/window/window_test.h"
#include "tests/window/x_desktop.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// The window manager the test runs under; Debian's package of the same name.
constexpr const char* windowManager = "openbox";

struct Screen {
    int w, h;
};
void PrintTo(const Screen& s, std::ostream* out) { *out << s.w << " x " << s.h; }

class FullScreenTest : public ::testing::TestWithParam<Screen> {
protected:
    void SetUp() override
    {
        if (!program_installed("Xvfb")) GTEST_SKIP() << "Xvfb is not installed";
        if (!program_installed(windowManager)) GTEST_SKIP() << windowManager << " is not installed: no window manager to go full screen under";
        ASSERT_TRUE(program_installed("xdotool")) << "xdotool is needed to type into the game";
        ASSERT_TRUE(program_installed("import")) << "ImageMagick's import is needed for screenshots";
        folder = fs::temp_directory_path() / ("varnholt-full-" + std::to_string(getpid()));
        fs::create_directories(folder);
        const Screen s = GetParam();
        display = std::make_unique<VirtualDisplay>(std::to_string(s.w) + "x" + std::to_string(s.h) + "x24");
        ASSERT_FALSE(display->name.empty()) << "Xvfb did not start";
        // Started again should it give up while the new server settles.
        for (int attempt = 0; attempt < 5 && !window_manager_running(display->name); ++attempt) {
            manager = start_process({windowManager, "--sm-disable"},
                                    {"DISPLAY=" + display->name, "HOME=" + folder.string()}, "",
                                    (folder / "manager.txt").string(), (folder / "manager.txt").string());
            for (auto deadline = std::chrono::steady_clock::now() + 10s;
                 !window_manager_running(display->name) && std::chrono::steady_clock::now() < deadline &&
                 !wait_for_exit(manager, 0ms);)
                std::this_thread::sleep_for(100ms);
        }
        ASSERT_TRUE(window_manager_running(display->name))
            << windowManager << " did not start: " << read_file((folder / "manager.txt").string());
    }
    void TearDown() override
    {
        for (pid_t pid : {game, manager}) {
            if (pid > 0 && !wait_for_exit(pid, 0ms)) {
                kill(pid, SIGKILL);
                wait_for_exit(pid, 5s);
            }
        }
        display.reset();
        fs::remove_all(folder);
    }
    std::string xdotool(const std::string& arguments) { return command_output(display->name, "xdotool " + arguments); }
    SurfacePtr capture(const std::string& what)
    {
        const std::string file = (folder / "shot.png").string();
        fs::remove(file);
        command_output(display->name, "import -window " + what + " png:" + file);
        return argb(IMG_Load(file.c_str()));
    }
    // Captures `what` until `condition` holds, for up to 15 s; keeps the last capture in `shot`.
    bool shows(const std::string& what, const std::function<bool(SDL_Surface*)>& condition)
    {
        const auto deadline = std::chrono::steady_clock::now() + 15s;
        do {
            shot = capture(what);
            if (shot && condition(shot.get())) return true;
            std::this_thread::sleep_for(200ms);
        } while (std::chrono::steady_clock::now() < deadline);
        return false;
    }

    fs::path folder;
    std::unique_ptr<VirtualDisplay> display;
    pid_t manager = -1, game = -1;
    SurfacePtr shot;
};

// The right panel of the game's screen, x 832 to 1599: the picture and its label, which F12
// leaves as they were.
SurfacePtr right_panel(SDL_Surface* screen, int width, int height)
{
    SurfacePtr scaled(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_SoftStretchLinear(screen, nullptr, scaled.get(), nullptr);
    const int left = width * 840 / 1600;
    SurfacePtr panel(SDL_CreateRGBSurfaceWithFormat(0, width - left, height * 780 / 900, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_Rect from{left, 0, panel->w, panel->h};
    SDL_BlitSurface(scaled.get(), &from, panel.get(), nullptr);
    return panel;
}

TEST_P(FullScreenTest, F12ShowsTheWholeScreenScaledAndCentredAndF12AgainGivesBackTheWindow)
{
    const Screen screen = GetParam();
    SDL_SetMainReady();
    game = start_process({VARNHOLT_WINDOW_BINARY},
                         {"DISPLAY=" + display->name, "SDL_AUDIODRIVER=no-such-sound", "HOME=" + folder.string()},
                         fs::path(VARNHOLT_TEST_ASSETS).parent_path().string(), "", (folder / "stderr.txt").string());
    std::string id;
    for (auto deadline = std::chrono::steady_clock::now() + 15s; id.empty() && std::chrono::steady_clock::now() < deadline;
         std::this_thread::sleep_for(100ms)) {
        id = xdotool("search --name '^Varnholt$'");
        if (const auto end = id.find('\n'); end != std::string::npos) id.resize(end);
    }
    ASSERT_FALSE(id.empty()) << read_file((folder / "stderr.txt").string());

    // Past the title page to the journal, and a look at the window as it is.
    SurfacePtr title = argb(IMG_Load((fs::path(VARNHOLT_TEST_ASSETS) / "titleScreen01.jpg").c_str()));
    ASSERT_TRUE(shows(id, [&](SDL_Surface* s) { return s->w == 1600 && s->h == 900 && difference(s, 0, 0, title.get()) < 1.0; }))
        << "the title page in a 1600 x 900 window";
    xdotool("windowactivate --sync " + id);
    xdotool("key space");
    ASSERT_TRUE(shows(id, [&](SDL_Surface* s) { return s->w == 1600 && difference(s, 0, 0, title.get()) > 20.0; }))
        << "the journal page";
    std::this_thread::sleep_for(500ms);
    SurfacePtr windowed = capture(id);
    ASSERT_TRUE(windowed && windowed->w == 1600 && windowed->h == 900);

    xdotool("key F12");
    const double scale = std::min(screen.w / 1600.0, screen.h / 900.0);
    const int width = static_cast<int>(1600 * scale), height = static_cast<int>(900 * scale);
    const int left = (screen.w - width) / 2, top = (screen.h - height) / 2;
    SurfacePtr panel = right_panel(windowed.get(), width, height);
    const int panelLeft = left + width * 840 / 1600;
    EXPECT_TRUE(shows("root", [&](SDL_Surface* s) { return difference(s, panelLeft, top, panel.get()) < 2.0; }))
        << "the picture and its label, scaled to " << width << " x " << height << " and centred";
    if (top > 0 || left > 0) {
        for (int x = 0; x < screen.w; x += 5) {
            for (int y : {0, top - 1, top + height, screen.h - 1}) {
                if (y < 0 || y >= screen.h || (y >= top && y < top + height)) continue;
                ASSERT_EQ(pixel_of(shot.get(), x, y), (Rgb{0, 0, 0})) << "a black bar at " << x << ", " << y;
            }
        }
    }

    xdotool("key F12");
    EXPECT_TRUE(shows(id, [&](SDL_Surface* s) {
        return s->w == 1600 && s->h == 900 && difference(s, 840, 0, right_panel(windowed.get(), 1600, 900).get()) < 0.5;
    })) << "back in a 1600 x 900 window, pixel for pixel";
    EXPECT_NE(xdotool("getwindowgeometry " + id).find("Geometry: 1600x900"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Screens, FullScreenTest, ::testing::Values(Screen{1920, 1080}, Screen{1920, 1200}),
                         [](const auto& info) { return std::to_string(info.param.w) + "x" + std::to_string(info.param.h); });

}  // namespace
