// What keeping the game in progress has to say reaches the window's pane, where a player of
// the window reads it: not only standard error, which nobody at a desktop sees.
#include <unistd.h>

#include <filesystem>
#include <string>

#include <SDL_image.h>

#include "persistence/save_game.h"
#include "session/text_pane.h"
#include "window/sdl_game.h"
#include "tests/window/window_test.h"
#include "world/world.h"

namespace fs = std::filesystem;

namespace {

SaveFault every_step_fails(int) { return SaveFault::Error; }

class KeepingMessagesTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        fs::remove_all(folder);
        fs::create_directories(folder);
        window_game().keep_games_in(folder);
    }
    void TearDown() override
    {
        saveFaultAt = nullptr;
        window_game().keep_no_games();
        fs::remove_all(folder);
    }
    // As game_loop begins a game after the title page.
    static void begin()
    {
        window_view().display_background("all");
        window_game().begin_game();
        window_game().start_command_line();
    }
    static bool enter(const std::string& command)
    {
        type_keys(command);
        press(SDLK_RETURN);
        return window_game().command_loop_pass();
    }
    // Every line that has scrolled into the pane, run together as they were wrapped.
    static std::string pane_text()
    {
        std::string text;
        for (const std::u32string& line : pane_lines_scrolled_in(window_game().session().pane())) text += u32_to_utf8(line);
        return text;
    }
    std::string kept() const { return (folder / "window-game.txt").string(); }

    fs::path folder = fs::temp_directory_path() / ("varnholt-window-keeping-" + std::to_string(::getpid()));
};

// A player coming back finds the title page naming the key that continues the game kept,
// set over the picture's own line of keys; with nothing kept the page is the picture alone.
TEST_F(KeepingMessagesTest, TheTitlePageNamesTheKeyThatContinuesAKeptGame)
{
    SurfacePtr title(IMG_Load((window_view().assetFolder / "titleScreen01.jpg").c_str()));
    ASSERT_TRUE(title) << IMG_GetError();
    const auto keys_line = [&] { return drawn_box(title.get(), 0, 0, 0, 780, 1600, 900); };
    const auto above_it = [&] { return drawn_box(title.get(), 0, 0, 0, 0, 1600, 780); };

    window_game().show_title_page();
    EXPECT_FALSE(window_game().offer_kept_game());
    EXPECT_EQ(keys_line().w, 0) << "no game kept: the picture's own keys";

    begin();
    ASSERT_TRUE(enter("START"));
    ASSERT_TRUE(fs::is_regular_file(kept()));
    window_game().keep_games_in(folder);  // as the next launch finds it
    window_game().show_title_page();
    EXPECT_TRUE(window_game().offer_kept_game());
    const SDL_Rect line = keys_line();
    EXPECT_GT(line.w, 600) << "a line of keys across the foot of the page";
    EXPECT_EQ(above_it().w, 0) << "the rest of the page is the picture";

    press(SDLK_RETURN);
    EXPECT_TRUE(window_game().title_screen_pass()) << continueKeyName << " starts play";
    begin();
    EXPECT_NE(window_game().session().state().player.location, 34) << "the game kept, not a new one";
}

TEST_F(KeepingMessagesTest, AKeptGameThatCannotBeReadIsNamedInThePane)
{
    fs::create_directories(folder / "window-game.txt");
    begin();
    EXPECT_NE(pane_text().find("Cannot read the game in progress in " + kept() +
                               "; it is left as it is, and this new game is not kept."),
              std::string::npos)
        << pane_text();
    EXPECT_EQ(window_game().session().state().player.location, 34) << "a new game on the journal page";
}

TEST_F(KeepingMessagesTest, AFailedKeepItsReturnAndAnUndeletableGameAreSaidInThePane)
{
    begin();
    saveFaultAt = every_step_fails;
    ASSERT_TRUE(enter("START"));
    EXPECT_NE(pane_text().find("Cannot keep the game in progress in " + kept() +
                               "; the game goes on, but if it is closed now it does not come back."),
              std::string::npos)
        << pane_text();
    saveFaultAt = nullptr;
    ASSERT_TRUE(enter("LOOK"));
    EXPECT_NE(pane_text().find("The game in progress is kept again in " + kept() + "."), std::string::npos)
        << pane_text();
    ASSERT_TRUE(fs::is_regular_file(kept()));

    // RESTART with a folder that will not let the game go: said in the next game's pane, and
    // that next game is a new one, not the game the player ended.
    saveFaultAt = every_step_fails;
    ASSERT_FALSE(enter("RESTART"));
    saveFaultAt = nullptr;
    begin();
    EXPECT_NE(pane_text().find("Cannot remove the game in progress in " + kept() +
                               "; the game that was ended comes back at the next launch unless a new game is kept "
                               "in its place."),
              std::string::npos)
        << pane_text();
    EXPECT_TRUE(fs::exists(kept()));
    EXPECT_EQ(window_game().session().state().player.location, 34);
    EXPECT_TRUE(window_game().session().history().empty()) << "not the game that was ended";
}

}  // namespace
