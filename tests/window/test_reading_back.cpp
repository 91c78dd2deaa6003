// Reading back: Page Up, Page Down and the mouse wheel show the lines that have scrolled
// away above the pane, with a sign at its foot, and any key for the command line brings
// the newest lines back exactly as they were.
#include <algorithm>
#include <string>
#include <vector>

#include "window/sdl_game.h"
#include "tests/window/window_test.h"

namespace {

class ReadingBackTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        start_play();
        // Enough answers that a good many lines have scrolled above the pane.
        for (const char* command : {"START", "EXAMINE TABLE", "TAKE HAIRPIN", "LOOK", "INVENTORY", "LOOK", "S"}) {
            type_keys(command);
            press(SDLK_RETURN);
            ASSERT_TRUE(window_game().command_loop_pass());
        }
        ASSERT_GT(pane_lines_above(window_game().session().pane()), 2u * paneMaxLines);
    }
    static SurfacePtr copy_of_screen()
    {
        return SurfacePtr(SDL_ConvertSurfaceFormat(window_view().canvas.get(), window_view().canvas->format->format, 0));
    }
    // Whether `copy` and the screen agree inside `area` (or, with `outside`, everywhere else).
    static bool same_pixels(SDL_Surface* copy, const SDL_Rect& area, bool outside = false)
    {
        for (int y = 0; y < window_view().canvas->h; ++y) {
            for (int x = 0; x < window_view().canvas->w; ++x) {
                const SDL_Point p{x, y};
                if (SDL_PointInRect(&p, &area) == outside) continue;
                if (!(pixel_of(copy, x, y) == screen_pixel(x, y))) return false;
            }
        }
        return true;
    }
    // The pane's line k shows `text`, as the pane's font renders it.
    static bool line_shows(int k, const std::u32string& text)
    {
        SurfacePtr rendered(
            TTF_RenderUTF8_Blended(window_view().fonts[paneFont].get(), u32_to_utf8(text).c_str(), SDL_Color{0, 0, 0, 255}));
        return rendered && shows_surface(argb(rendered.release()).get(), 130, 752 - 33 * k);
    }
    // Whether anything is drawn at the pane's foot, between its lowest line and the prompt.
    static bool sign_shown() { return drawn_box(window_view().backgroundLeft.get(), 0, 0, 0, 752, 800, 783).w > 0; }
    static void wheel(int notches)
    {
        SDL_Event event{};
        event.type = SDL_MOUSEWHEEL;
        event.wheel.y = notches;
        event.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
        event.wheel.windowID = SDL_GetWindowID(window_view().window.get());
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    }
};

TEST_F(ReadingBackTest, PageUpShowsTheLinesAboveAndALetterBringsTheNewestBackAndTypesIt)
{
    const std::u32string topLine = pane_line(window_game().session().pane(), 20), lineAbove = pane_line(window_game().session().pane(), 21);
    ASSERT_FALSE(lineAbove.empty()) << "a line of text just above the top";
    ASSERT_FALSE(sign_shown());
    SurfacePtr before = copy_of_screen();
    // What the window shows outside the pane, marked so that a copy over it would show.
    SDL_Surface* shown = SDL_GetWindowSurface(window_view().window.get());
    ASSERT_TRUE(shown);
    const SDL_Rect strip{0, 790, 1600, 110}, right{820, 0, 780, 790};
    for (const SDL_Rect& r : {strip, right}) SDL_FillRect(shown, &r, SDL_MapRGB(shown->format, 255, 0, 255));

    press(SDLK_PAGEUP);
    ASSERT_TRUE(window_game().command_loop_pass());
    EXPECT_EQ(window_view().pane_scrolled_back(), paneMaxLines - 1);
    EXPECT_TRUE(line_shows(1, topLine)) << "the old top line stays in sight at the bottom";
    EXPECT_TRUE(line_shows(2, lineAbove));
    EXPECT_TRUE(sign_shown());
    EXPECT_TRUE(same_pixels(before.get(), window_view().pane_area(), true)) << "only the pane was drawn";
    EXPECT_EQ(pixel_of(shown, 10, 850), (Rgb{255, 0, 255})) << "the command strip was not shown anew";
    EXPECT_EQ(pixel_of(shown, 1200, 400), (Rgb{255, 0, 255})) << "the picture was not shown anew";
    EXPECT_EQ(pixel_of(shown, 400, 400), screen_pixel(400, 400)) << "the pane was shown";
    window_view().screen_needs_showing();

    press(SDLK_l);
    ASSERT_TRUE(window_game().command_loop_pass());
    EXPECT_EQ(window_view().pane_scrolled_back(), 0);
    EXPECT_EQ(window_game().session().line(), "L");
    EXPECT_TRUE(same_pixels(before.get(), window_view().pane_area())) << "the newest lines, pixel for pixel as before";
    EXPECT_FALSE(sign_shown());
}

TEST_F(ReadingBackTest, PageDownAndTheWheelComeBackAndTheTopIsTheOldestLineKept)
{
    SurfacePtr before = copy_of_screen();
    for (int i = 0; i < 20; ++i) press(SDLK_PAGEUP);
    ASSERT_TRUE(window_game().command_loop_pass());
    const int top = static_cast<int>(pane_lines_above(window_game().session().pane()));
    EXPECT_EQ(window_view().pane_scrolled_back(), top) << "no further than the oldest line kept";
    // At the top: the empty line before the journal page, then its first line.
    EXPECT_EQ(pane_line(window_game().session().pane(), 20 + top), U"");
    EXPECT_EQ(pane_line(window_game().session().pane(), 19 + top), U"From my journal.");
    EXPECT_TRUE(line_shows(19, U"From my journal."));

    wheel(-1);
    ASSERT_TRUE(window_game().command_loop_pass());
    EXPECT_EQ(window_view().pane_scrolled_back(), top - 3);
    wheel(2);
    ASSERT_TRUE(window_game().command_loop_pass());
    EXPECT_EQ(window_view().pane_scrolled_back(), top);

    // Keys that the command line does not take leave the pane where it is.
    for (SDL_Keycode key : {SDLK_LSHIFT, SDLK_TAB, SDLK_ESCAPE}) press(key);
    press(SDLK_c, KMOD_LCTRL);
    ASSERT_TRUE(window_game().command_loop_pass());
    EXPECT_EQ(window_view().pane_scrolled_back(), top);
    EXPECT_TRUE(sign_shown());

    for (int i = 0; i < 20; ++i) press(SDLK_PAGEDOWN);
    ASSERT_TRUE(window_game().command_loop_pass());
    EXPECT_EQ(window_view().pane_scrolled_back(), 0);
    EXPECT_TRUE(same_pixels(before.get(), window_view().pane_area()));
    EXPECT_EQ(window_game().session().line(), "");
}

// An answer taller than the pane opens at its first line, its echo, with "more below" at the
// foot for as long as some of it lies below; the sign goes once its last line is in sight.
TEST_F(ReadingBackTest, ALongAnswerOpensAtItsEchoWithMoreBelowUntilItsEndIsSeen)
{
    type_keys("HELP");
    press(SDLK_RETURN);
    ASSERT_TRUE(window_game().command_loop_pass());
    const PaneContents& pane = window_game().session().pane();
    ASSERT_GT(window_view().pane_scrolled_back(), 0) << "HELP is taller than the pane";
    EXPECT_TRUE(line_shows(20, U"**HELP**"));
    EXPECT_TRUE(sign_shown());
    while (window_view().pane_scrolled_back() > 0) {
        EXPECT_TRUE(sign_shown()) << window_view().pane_scrolled_back() << " lines still below";
        press(SDLK_PAGEDOWN);
        ASSERT_TRUE(window_game().command_loop_pass());
    }
    EXPECT_TRUE(line_shows(1, pane_line(pane, 1))) << "the answer's last line in sight";
    EXPECT_FALSE(sign_shown());

    // An answer that fits shows whole, its newest line at the foot, and nothing below it.
    type_keys("I");
    press(SDLK_RETURN);
    ASSERT_TRUE(window_game().command_loop_pass());
    EXPECT_EQ(window_view().pane_scrolled_back(), 0);
    EXPECT_FALSE(sign_shown());
}

TEST_F(ReadingBackTest, UpAndEnterBringTheNewestLinesBackAndDoTheirWork)
{
    press(SDLK_PAGEUP);
    press(SDLK_UP);
    ASSERT_TRUE(window_game().command_loop_pass());
    EXPECT_EQ(window_view().pane_scrolled_back(), 0);
    EXPECT_EQ(window_game().session().line(), "S");

    const auto echoes = [] { return std::count(window_game().session().pane().lines.begin(), window_game().session().pane().lines.end(), U"**S**"); };
    ASSERT_EQ(echoes(), 1);
    press(SDLK_PAGEUP);
    press(SDLK_RETURN);
    ASSERT_TRUE(window_game().command_loop_pass());
    EXPECT_EQ(window_view().pane_scrolled_back(), 0);
    EXPECT_EQ(echoes(), 2) << "S entered again";
    EXPECT_FALSE(sign_shown());
}

}  // namespace
