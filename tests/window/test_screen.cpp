// Where the game draws: the pane's lines, the prompt, the backgrounds, every location's
// picture and label.
#include <algorithm>
#include <cctype>
#include <cstdio>

#include <SDL_image.h>

#include "tests/window/window_test.h"
#include "interpreter/place_view.h"
#include "window/sdl_game.h"
#include "world/world.h"

namespace {

using ScreenTest = WindowTest;

// Every glyph sits a little right of where its line begins, never left of it.
void expect_line_starts_at(const SDL_Rect& ink, int x, int y, int lineHeight)
{
    EXPECT_GT(ink.w, 0);
    EXPECT_GE(ink.x, x);
    EXPECT_LE(ink.x, x + 4);
    EXPECT_GE(ink.y, y);
    EXPECT_LE(ink.y + ink.h, y + lineHeight);
}

TEST_F(ScreenTest, PaneLinesStandFromLineOneAt719UpToLineTwentyAt92)
{
    PaneContents pane;
    auto& lines = pane.lines;
    lines[1] = U"You cannot go that way.";
    lines[2] = U"";  // the empty line between two messages draws nothing
    lines[7] = std::u32string(41, U'M');  // the longest line the wrapping ever leaves
    lines[20] = U"From my journal.";
    window_view().draw_pane(pane);

    const int lineHeight = TTF_FontHeight(window_view().fonts[paneFont].get());
    for (int k = 1; k <= 20; ++k) {
        SCOPED_TRACE(k);
        const int top = 752 - 33 * k;
        // Each strip spans the whole left half, from 0 to 800, not just the text's width, so ink
        // to the left of the pane widens the box and fails the check on x.
        const SDL_Rect ink = drawn_box(window_view().backgroundLeft.get(), 0, 0, 0, top, 800, top + 33);
        if (lines[k].empty()) {
            EXPECT_EQ(ink.w, 0);
        } else {
            expect_line_starts_at(ink, 130, top, lineHeight);
        }
    }
    // Forty-one characters of about 15 pixels each stay inside the left half.
    const SDL_Rect longest = drawn_box(window_view().backgroundLeft.get(), 0, 0, 0, 752 - 33 * 7, 800, 752 - 33 * 6);
    // With the 15 pixel estimate the right edge must fall between 130 + 600 = 730 and 130 + 615 +
    // 2 = 747, well short of 800. A line cut off by even a few characters misses the lower bound.
    EXPECT_GE(longest.x + longest.w, 130 + 40 * 15);
    EXPECT_LE(longest.x + longest.w, 130 + 41 * 15 + 2);
    // Forty-one is odd, so half the width lands in the middle of the twenty-first M and not in a
    // gap between two letters.
    EXPECT_EQ(screen_pixel(longest.x + longest.w / 2, longest.y + longest.h / 2 + 1).r, 0) << "black text";
    // Nothing above line 20, left of the pane or between line 1 and the prompt.
    EXPECT_EQ(drawn_box(window_view().backgroundLeft.get(), 0, 0, 0, 0, 800, 92).w, 0);
    EXPECT_EQ(drawn_box(window_view().backgroundLeft.get(), 0, 0, 0, 0, 130, 900).w, 0);
    EXPECT_EQ(drawn_box(window_view().backgroundLeft.get(), 0, 0, 0, 752, 800, 784).w, 0);
}

TEST_F(ScreenTest, AMessageRedrawsThePaneWithItsEmptyLineAbove)
{
    window_view().display_background("all");
    window_game().new_session().say("You cannot go that way.");
    const int lineHeight = TTF_FontHeight(window_view().fonts[paneFont].get());
    expect_line_starts_at(drawn_box(window_view().backgroundLeft.get(), 0, 0, 0, 719, 800, 752), 130, 719, lineHeight);
    EXPECT_EQ(drawn_box(window_view().backgroundLeft.get(), 0, 0, 0, 0, 800, 719).w, 0);
}

// The left background covers x 0 to 799 and the right one 832 to 1599, which leaves a strip 32
// pixels wide that belongs to neither.
TEST_F(ScreenTest, BackgroundsAndThePromptHaveTheirPlaces)
{
    const int promptHeight = TTF_FontHeight(window_view().fonts[promptFont].get());
    struct Case {
        const char* which;
        // Borrowed from the view, which goes on owning the surface.
        SDL_Surface* image;
        int x;
        bool prompt;
    };
    for (const Case& c : {Case{"all", window_view().background.get(), 0, true}, Case{"left", window_view().backgroundLeft.get(), 0, true},
                          Case{"right", window_view().backgroundRight.get(), 832, false}}) {
        SCOPED_TRACE(c.which);
        // Black first, so that a background left from the case before cannot pass for the one
        // being drawn now.
        window_view().fill_screen(BLACK);
        window_view().display_background(c.which);
        EXPECT_EQ(c.image->w, std::string(c.which) == "right" ? 768 : std::string(c.which) == "left" ? 800 : 1600);
        EXPECT_EQ(c.image->h, 900);
        // For the right half this is x = 831: the black there must survive, or the image was drawn
        // too far left.
        if (c.x > 0) {
            EXPECT_EQ(screen_pixel(c.x - 1, 450), (Rgb{0, 0, 0}));
        }
        // Comparing with the image at its own place leaves only what was drawn on top of it, which
        // is the prompt or nothing.
        const SDL_Rect ink = drawn_box(c.image, c.x, 0, c.x, 0, c.x + c.image->w, 900);
        if (c.prompt) {
            expect_line_starts_at(ink, 130, 784, promptHeight);
            EXPECT_LE(ink.w, 15) << "only the \">\"";
        } else {
            EXPECT_EQ(ink.w, 0);
        }
    }
    window_view().fill_screen(BLACK);
    window_view().display_background("middle");
    EXPECT_EQ(drawn_box(window_view().canvas.get(), 0, 0, 0, 0, 1600, 900).w, 0);
    // A name that is none of the three must draw nothing. The samples are the screen's outer
    // columns and the two columns at its middle.
    for (int x : {0, 799, 800, 1599}) EXPECT_EQ(screen_pixel(x, 450), (Rgb{0, 0, 0}));
    EXPECT_EQ(window_view().backgroundBottom->w, 1600);
    EXPECT_EQ(window_view().backgroundBottom->h, 112);
}

TEST_F(ScreenTest, EveryLocationShowsItsPictureCentredAndItsLabelInCapitalsBelow)
{
    // The screen is not cleared between locations, so the checks around the picture also catch the
    // remains of a larger one shown just before.
    for (int n = 1; n < maxLocations; ++n) {
        SCOPED_TRACE("location " + std::to_string(n));
        const int number = starting_state().location[n].image;
        // These two have to stop the test, not merely report: the number goes on to build a file
        // name and to index the view's pictures.
        ASSERT_GE(number, 1);
        ASSERT_LE(number, pictureCount);
        char name[32];
        std::snprintf(name, sizeof name, "locationPicture%02d.png", number);
        SurfacePtr file(IMG_Load((window_view().assetFolder / name).string().c_str()));
        ASSERT_TRUE(file) << IMG_GetError();
        window_view().display_picture(picture_of(starting_state(), n));
        SDL_Surface* picture = window_view().image[number].get();
        ASSERT_TRUE(picture);
        // Pictures are shown a quarter larger than their files. The product comes before the
        // division, which drops the fraction: 401 pixels become 2005 / 4 = 501.
        EXPECT_EQ(picture->w, file->w * 5 / 4);
        EXPECT_EQ(picture->h, file->h * 5 / 4);
        // Only the picture on screen is held.
        EXPECT_EQ(std::count_if(window_view().image.begin(), window_view().image.end(), [](const SurfacePtr& p) { return p != nullptr; }), 1);

        // The picture's centre is held at (1164, 386) whatever its size: one of 500 by 400 starts
        // at (914, 186).
        const int x = 1164 - picture->w / 2, y = 386 - picture->h / 2;
        EXPECT_TRUE(shows_surface(picture, x, y));
        // The panel shows around it, so the picture is no bigger than it should be.
        const int middleY = y + picture->h / 2, middleX = x + picture->w / 2;
        // backgroundRight begins at screen column 832, so its own x is the screen's less 832; y
        // needs no shift.
        EXPECT_EQ(screen_pixel(x - 1, middleY), pixel_of(window_view().backgroundRight.get(), x - 1 - 832, middleY));
        EXPECT_EQ(screen_pixel(x + picture->w, middleY), pixel_of(window_view().backgroundRight.get(), x + picture->w - 832, middleY));
        EXPECT_EQ(screen_pixel(middleX, y - 1), pixel_of(window_view().backgroundRight.get(), middleX - 832, y - 1));

        std::string label = starting_state().location[n].imageLabel;
        // toupper() is undefined for negative values other than EOF, and a plain char above 127
        // may be negative, hence the cast.
        for (char& c : label) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        int labelWidth = 0, labelHeight = 0;
        TTF_SizeUTF8(window_view().fonts[labelFont].get(), label.c_str(), &labelWidth, &labelHeight);
        // The search begins directly under the picture, so a stray row there would pull the top of
        // the box up and fail the check against the label's top.
        const SDL_Rect ink = drawn_box(window_view().backgroundRight.get(), 832, 0, 832, y + picture->h, 1600, 900);
        ASSERT_GT(ink.w, 0);
        EXPECT_NEAR(ink.x + ink.w / 2.0, 1164, 5);
        EXPECT_GE(ink.w, labelWidth - 10) << "the label in capitals, whole";
        EXPECT_LE(ink.w, labelWidth);
        EXPECT_GE(ink.y, 636 - labelHeight / 2);
        // Adding the whole height to the rounded top keeps an odd height intact: 25 pixels run
        // from 624 to 649.
        EXPECT_LE(ink.y + ink.h, 636 - labelHeight / 2 + labelHeight);
    }
}

}  // namespace
