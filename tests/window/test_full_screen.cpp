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

#include "tests/window/desktop.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

class FullScreenTest : public ::testing::TestWithParam<Screen> {
protected:
    void SetUp() override
    {
        desktop = std::make_unique<Desktop>(GetParam().w, GetParam().h, 0, "full");
        if (desktop->missing_tool()) GTEST_SKIP() << desktop->why();
        ASSERT_TRUE(desktop->ready()) << desktop->why();
    }
    std::string xdotool(const std::string& arguments) { return desktop->xdotool(arguments); }
    SurfacePtr capture(const std::string& what) { return desktop->capture(what); }
    bool shows(const std::string& what, const std::function<bool(SDL_Surface*)>& condition)
    {
        const bool seen = desktop->shows(what, condition);
        shot = std::move(desktop->shot);
        return seen;
    }

    std::unique_ptr<Desktop> desktop;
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
    ASSERT_TRUE(desktop->start_game({}, {"SDL_AUDIODRIVER=no-such-sound"})) << desktop->game_errors();
    const std::string id = desktop->window_id();

    // Past the title page to the journal, and a look at the window as it is.
    SurfacePtr title = argb(IMG_Load((fs::path(VARNHOLT_TEST_ASSETS) / "titleScreen01.jpg").c_str()));
    ASSERT_TRUE(shows(id, [&](SDL_Surface* s) { return s->w == 1600 && s->h == 900 && difference(s, 0, 0, title.get()) < 1.0; }))
        << "the title page in a 1600 x 900 window";
    xdotool("windowactivate --sync " + id);
    xdotool("key space");
    // The game's first frame of play is the whole journal page, in one frame.
    ASSERT_TRUE(desktop->frame_after(0, "play")) << "the journal page";
    ASSERT_TRUE(shows(id, [&](SDL_Surface* s) { return s->w == 1600 && difference(s, 0, 0, title.get()) > 20.0; }))
        << "the journal page";
    SurfacePtr windowed = std::move(shot);
    ASSERT_TRUE(windowed && windowed->h == 900);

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
