// The title page with its instructions and credits, the music that starts there, and the
// window that every new game comes back to.
#include <vector>

#include <SDL_image.h>

#include "window/sdl_game.h"
#include "tests/window/window_test.h"

namespace {

class TitleScreenTest : public WindowTest {
protected:
    static void SetUpTestSuite()
    {
        WindowTest::SetUpTestSuite();
        for (const char* name : {"titleScreen01.jpg", "instructionsScreen01.jpg", "creditsScreen01.jpg"})
            pages.emplace_back(IMG_Load((window_view().assetFolder / name).c_str()));
    }
    static void TearDownTestSuite()
    {
        pages.clear();
        WindowTest::TearDownTestSuite();
    }
    static inline std::vector<SurfacePtr> pages;

    // Which of the three pages the screen shows, judged by a few points across it.
    static const char* page_showing()
    {
        const std::pair<const char*, SDL_Surface*> pages[]{
            {"title", TitleScreenTest::pages[0].get()}, {"instructions", TitleScreenTest::pages[1].get()},
            {"credits", TitleScreenTest::pages[2].get()}};
        for (const auto& [name, page] : pages) {
            bool same = true;
            for (int y = 50; y < 900 && same; y += 200)
                for (int x = 50; x < 1600 && same; x += 250) same = screen_pixel(x, y) == pixel_of(page, x, y);
            if (same) return name;
        }
        return "none";
    }
};

TEST_F(TitleScreenTest, PagesAreDistinctAndCoverTheScreen)
{
    for (const auto& page : pages) {
        ASSERT_TRUE(page) << IMG_GetError();
        EXPECT_EQ(page->w, 1600);
        EXPECT_EQ(page->h, 900);
    }
    window_game().show_title_page();
    EXPECT_STREQ(page_showing(), "title");
    // Only the page on screen is held, and none once play begins.
    EXPECT_TRUE(window_view().titleScreen);
    press(SDLK_i);
    EXPECT_FALSE(window_game().title_screen_pass());
    EXPECT_TRUE(window_view().instructionsScreen);
    EXPECT_FALSE(window_view().titleScreen);
    press(SDLK_c);
    EXPECT_FALSE(window_game().title_screen_pass());
    EXPECT_TRUE(window_view().creditsScreen);
    EXPECT_FALSE(window_view().instructionsScreen);
}

TEST_F(TitleScreenTest, KeysMoveBetweenThePagesAndStartTheGame)
{
    struct Step {
        SDL_Keycode key;
        const char* page;  // the page showing afterwards, when the game has not started
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;  // the last key starts the game
    };
    const std::vector<Case> cases{
        {"any key", {{SDLK_SPACE, nullptr}}},
        {"I, then I again", {{SDLK_i, "instructions"}, {SDLK_i, nullptr}}},
        {"C, then C again", {{SDLK_c, "credits"}, {SDLK_c, nullptr}}},
        {"I, C, I, then another key",
         {{SDLK_i, "instructions"}, {SDLK_c, "credits"}, {SDLK_i, "instructions"}, {SDLK_RETURN, nullptr}}},
        {"C, I, C, then C again",
         {{SDLK_c, "credits"}, {SDLK_i, "instructions"}, {SDLK_c, "credits"}, {SDLK_c, nullptr}}},
        {"F12 starts the game like any key", {{SDLK_F12, nullptr}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window_game().show_title_page();
        for (std::size_t s = 0; s < c.steps.size(); ++s) {
            const bool last = s + 1 == c.steps.size();
            press(c.steps[s].key, s % 2 ? KMOD_LSHIFT : KMOD_NONE);
            EXPECT_EQ(window_game().title_screen_pass(), last) << "key " << s + 1;
            if (!last) {
                EXPECT_STREQ(page_showing(), c.steps[s].page);
            }
        }
        EXPECT_FALSE(window_view().is_full_screen());
    }
}

TEST_F(TitleScreenTest, ModifierKeysAloneChangeNothingAndShiftWithALetterIsTheLetter)
{
    window_game().show_title_page();
    for (SDL_Keycode modifier : {SDLK_LSHIFT, SDLK_RSHIFT, SDLK_LCTRL, SDLK_RCTRL, SDLK_LALT, SDLK_RALT, SDLK_LGUI,
                                 SDLK_RGUI, SDLK_MODE, SDLK_CAPSLOCK, SDLK_NUMLOCKCLEAR}) {
        SCOPED_TRACE(SDL_GetKeyName(modifier));
        press(modifier);
        EXPECT_FALSE(window_game().title_screen_pass());
        EXPECT_STREQ(page_showing(), "title");
    }
    // Shift goes down before the letter, as a keyboard sends them.
    press(SDLK_LSHIFT);
    press(SDLK_i, KMOD_LSHIFT);
    EXPECT_FALSE(window_game().title_screen_pass());
    EXPECT_STREQ(page_showing(), "instructions");
    press(SDLK_RSHIFT);
    press(SDLK_c, KMOD_RSHIFT);
    EXPECT_FALSE(window_game().title_screen_pass());
    EXPECT_STREQ(page_showing(), "credits");
    press(SDLK_LSHIFT);
    press(SDLK_c, KMOD_LSHIFT);
    EXPECT_TRUE(window_game().title_screen_pass());

    // The game begins with nothing typed: neither the Shift nor the letter is left over.
    start_play();
    EXPECT_TRUE(window_game().command_loop_pass());
    EXPECT_EQ(window_game().session().line(), "");
}

TEST_F(TitleScreenTest, EveryNewGameStartsWindowedWithTheMusicFromItsBeginning)
{
    ASSERT_TRUE(window_view().soundAvailable) << "the tests run with SDL's dummy sound driver";
    window_game().show_title_page();
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    ASSERT_EQ(Mix_SetMusicPosition(3.0), 0) << Mix_GetError();
    EXPECT_GE(Mix_GetMusicPosition(window_view().musicTrack.get()), 2.9);
    window_game().music(Music::stop);
    EXPECT_EQ(Mix_PlayingMusic(), 0);
    SDL_SetWindowFullscreen(window_view().window.get(), SDL_WINDOW_FULLSCREEN_DESKTOP);
    ASSERT_TRUE(window_view().is_full_screen());

    // What a RESTART runs again: the assets (which stops any music), the window, the title.
    window_view().initialise_assets();
    window_view().initialise_fonts();
    window_view().initialise_screen();
    EXPECT_FALSE(window_view().is_full_screen());
    int width = 0, height = 0;
    SDL_GetWindowSize(window_view().window.get(), &width, &height);
    EXPECT_EQ(width, 1600);
    EXPECT_EQ(height, 900);
    EXPECT_STREQ(SDL_GetWindowTitle(window_view().window.get()), "Varnholt");
    window_game().show_title_page();
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    EXPECT_GE(Mix_GetMusicPosition(window_view().musicTrack.get()), 0.0);
    EXPECT_LT(Mix_GetMusicPosition(window_view().musicTrack.get()), 0.5) << "from its beginning";
}

TEST_F(TitleScreenTest, ClosingTheWindowOnAnyPageEndsTheGame)
{
    for (SDL_Keycode page : {SDLK_UNKNOWN, SDLK_i, SDLK_c}) {
        window_game().show_title_page();
        if (page != SDLK_UNKNOWN) press(page);
        EXPECT_FALSE(window_game().title_screen_pass());
        EXPECT_FALSE(window_game().game_ended());
        press_quit();
        window_game().title_screen_pass();
        EXPECT_TRUE(window_game().game_ended()) << "page " << page;
    }
    // The close still counts when it comes in the same batch as the key that starts the game.
    window_game().show_title_page();
    press(SDLK_SPACE);
    press_quit();
    window_game().title_screen_pass();
    EXPECT_TRUE(window_game().game_ended());
    window_game().show_title_page();
    EXPECT_FALSE(window_game().game_ended()) << "a new title page: the game goes on";
}

}  // namespace
