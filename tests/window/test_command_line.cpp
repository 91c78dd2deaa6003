// The command line: which keys type what, the caret, Enter, F12, RESTART, MUSIC and the
// ways out of the game.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <utility>
#include <vector>

#include "interpreter/parser.h"
#include "session/command_line.h"
#include "window/sdl_game.h"
#include "tests/window/window_test.h"
#include "world/world.h"

namespace {

// Starts each test in play with an empty line. The tests queue keys with press and type_keys, and
// nothing happens to them until command_loop_pass handles the queue; its result says whether the
// game goes on, and the session, the pane and the drawn screen are checked after it.
class CommandLineTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        start_play();
    }
    static bool pane_holds(const std::u32string& line)
    {
        // The whole line must match, so an echo is looked for with its stars, and one broken over
        // two lines would not be found.
        for (const auto& l : window_game().session().pane().lines)
            if (l == line) return true;
        return false;
    }
    // Enters each command as the player would, one pass per command.
    static void enter_commands(const std::vector<std::string>& commands)
    {
        // RESTART or a confirmed QUIT cannot go through here, since their pass returns false. A
        // failed ASSERT leaves this helper but not the test that called it.
        for (const std::string& command : commands) {
            type_keys(command);
            press(SDLK_RETURN);
            ASSERT_TRUE(window_game().command_loop_pass());
        }
    }
    // The typed line and its caret, as the strip at the bottom shows them.
    static void expect_command_line(const std::string& expected)
    {
        EXPECT_EQ(window_game().session().line(), expected);
        // The caret is expected after the last character, 15 pixels for each: GO puts it at 158 +
        // 30 = 188. After the cursor has moved left this check does not apply.
        EXPECT_EQ(window_game().caret_x(), 158 + 15 * static_cast<int>(expected.size()));
        EXPECT_TRUE(shows_surface(window_view().caret.get(), window_game().caret_x(), 789)) << "caret at " << window_game().caret_x();
        // The region ends where the caret begins, so the caret itself is not taken for text.
        const SDL_Rect typed = drawn_box(window_view().backgroundBottom.get(), 0, 788, 150, 788, window_game().caret_x(), 900);
        if (expected.empty()) {
            EXPECT_EQ(typed.w, 0);
        } else {
            // The first letter's ink may begin up to two pixels to either side of 158.
            EXPECT_GE(typed.x, 156);
            EXPECT_LE(typed.x, 160);
        }
    }
};

struct KeyCase {
    const char* name;
    std::vector<std::pair<SDL_Keycode, Uint16>> keys;
    std::string expected;
};

TEST_F(CommandLineTest, KeysTypeCapitalsDigitsAndBlanksOnly)
{
    // Each case is a whole line typed from nothing. Shift does not turn a digit into its
    // punctuation: T, 1, keypad 2, keypad 0, Shift+9 and keypad 9 give T12099.
    const std::vector<KeyCase> cases{
        {"letters alone", {{SDLK_l, 0}, {SDLK_o, 0}, {SDLK_o, 0}, {SDLK_k, 0}}, "LOOK"},
        {"with Shift or Caps Lock", {{SDLK_g, KMOD_LSHIFT}, {SDLK_o, KMOD_CAPS}, {SDLK_n, KMOD_CAPS | KMOD_RSHIFT}}, "GON"},
        {"digits of the keyboard and the keypad",
         {{SDLK_t, 0}, {SDLK_1, 0}, {SDLK_KP_2, 0}, {SDLK_KP_0, 0}, {SDLK_9, KMOD_LSHIFT}, {SDLK_KP_9, 0}},
         "T12099"},
        {"punctuation and other keys",
         {{SDLK_QUOTE, 0}, {SDLK_PERIOD, 0}, {SDLK_COMMA, 0}, {SDLK_MINUS, 0}, {SDLK_KP_PERIOD, 0}, {SDLK_TAB, 0},
          {SDLK_LEFT, 0}, {SDLK_ESCAPE, 0}, {SDLK_KP_ENTER, 0}},
         ""},
        {"a blank only once the line has begun",
         {{SDLK_SPACE, 0}, {SDLK_g, 0}, {SDLK_o, 0}, {SDLK_SPACE, 0}, {SDLK_SPACE, 0}, {SDLK_n, 0}},
         "GO  N"},
        {"Backspace on an empty line", {{SDLK_BACKSPACE, 0}, {SDLK_BACKSPACE, 0}}, ""},
        {"Backspace takes the last character", {{SDLK_g, 0}, {SDLK_o, 0}, {SDLK_BACKSPACE, 0}}, "G"},
        {"the keypad's Enter enters nothing", {{SDLK_u, 0}, {SDLK_p, 0}, {SDLK_KP_ENTER, 0}}, "UP"},
        {"the 37th character is dropped", std::vector<std::pair<SDL_Keycode, Uint16>>(37, {SDLK_a, 0}),
         std::string(36, 'A')},
    };
    // A copy, to be compared after each case: a key that wrongly entered the line would add its
    // echo here.
    const auto paneBefore = window_game().session().pane().lines;
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Empties the line, so that no case starts with the text of the one before.
        window_game().start_command_line();
        for (const auto& [key, mod] : c.keys) press(key, mod);
        ASSERT_TRUE(window_game().command_loop_pass());
        expect_command_line(c.expected);
        EXPECT_EQ(window_game().session().pane().lines, paneBefore) << "nothing was entered";
    }
}

TEST_F(CommandLineTest, EnterEchoesTheLineAndEmptiesIt)
{
    press(SDLK_RETURN);
    ASSERT_TRUE(window_game().command_loop_pass());
    // Four stars are what the echo of an empty line would look like, two on each side of nothing.
    EXPECT_FALSE(pane_holds(U"****")) << "an empty line is not entered";

    type_keys(std::string(36, 'X'));
    press(SDLK_RETURN);
    ASSERT_TRUE(window_game().command_loop_pass());
    EXPECT_TRUE(pane_holds(U"**" + std::u32string(36, U'X') + U"**")) << "40 characters on one line";
    EXPECT_TRUE(pane_holds(U"I do not understand."));
    expect_command_line("");
}

TEST_F(CommandLineTest, F12SwitchesTheScreenModeAndKeepsTheHalfTypedLine)
{
    // The letters and F12 wait in the same queue, so a single pass types GO and then switches the
    // mode with the line unfinished.
    type_keys("GO");
    press(SDLK_F12);
    ASSERT_TRUE(window_game().command_loop_pass());
    EXPECT_TRUE(window_view().is_full_screen());
    expect_command_line("GO");
    {
        // The window now covers the desktop, and the screen is fitted into it with its shape
        // kept: black bars where the shapes differ, the game's parchment between them.
        SDL_DisplayMode desktop{};
        ASSERT_EQ(SDL_GetDesktopDisplayMode(0, &desktop), 0) << SDL_GetError();
        // SDL's window surface is no longer valid once the window changes size, so it is fetched
        // anew after each switch and never kept across one.
        SDL_Surface* shown = SDL_GetWindowSurface(window_view().window.get());
        ASSERT_TRUE(shown) << SDL_GetError();
        ASSERT_EQ(shown->w, desktop.w);
        ASSERT_EQ(shown->h, desktop.h);
        // The smaller ratio lets the whole screen fit. A desktop of 1024 x 768 gives min(0.64,
        // 0.853) = 0.64, a picture of 1024 x 576, and bars of 96 rows above and below.
        const double scale = std::min(desktop.w / 1600.0, desktop.h / 900.0);
        const int width = static_cast<int>(1600 * scale), height = static_cast<int>(900 * scale);
        const int left = (desktop.w - width) / 2, top = (desktop.h - height) / 2;
        ASSERT_GT(top, 1) << "SDL's dummy desktop is 4:3, narrower than the screen: bars above and below";
        for (int x = 0; x < desktop.w; x += 7) {
            // Both samples leave one row free next to the picture: with the picture on rows 96 to
            // 671, they are taken at rows 94 and 673.
            EXPECT_EQ(pixel_of(shown, x, top - 2), (Rgb{0, 0, 0})) << "bar above, x " << x;
            EXPECT_EQ(pixel_of(shown, x, top + height + 1), (Rgb{0, 0, 0})) << "bar below, x " << x;
        }
        // A quarter of the way across and half way down. A black bar would sum to 0, and white to
        // 765.
        const Rgb paneMiddle = pixel_of(shown, left + width / 4, top + height / 2);
        EXPECT_GT(paneMiddle.r + paneMiddle.g + paneMiddle.b, 300) << "parchment, not a bar";
    }
    // The message, then the journal page again below it.
    int message = 0;
    for (int k = 1; k <= 20; ++k)
        if (pane_line(window_game().session().pane(), k) == U"Screen mode changed.") message = k;
    // Zero means the message was not found. Above 2, the two lines looked up next, message - 1 and
    // message - 2, still have numbers of at least 1.
    ASSERT_GT(message, 2);
    EXPECT_EQ(pane_line(window_game().session().pane(), message - 1), U"");
    EXPECT_EQ(pane_line(window_game().session().pane(), message - 2), U"From my journal.");

    press(SDLK_F12);
    ASSERT_TRUE(window_game().command_loop_pass());
    EXPECT_FALSE(window_view().is_full_screen());
    int width = 0, height = 0;
    SDL_GetWindowSize(window_view().window.get(), &width, &height);
    EXPECT_EQ(width, 1600);
    EXPECT_EQ(height, 900);
    expect_command_line("GO");
    // Back in a window of its own size, the screen is shown pixel for pixel.
    SDL_Surface* shown = SDL_GetWindowSurface(window_view().window.get());
    ASSERT_TRUE(shown) << SDL_GetError();
    // Every 37th row and 41st column gives 25 x 40 samples, a thousand comparisons instead of
    // 1,440,000. The ASSERT stops at the first difference rather than reporting hundreds.
    for (int y = 0; y < 900; y += 37)
        for (int x = 0; x < 1600; x += 41) ASSERT_EQ(pixel_of(shown, x, y), screen_pixel(x, y)) << x << ", " << y;
}

TEST_F(CommandLineTest, TheCursorKeysEditTheLineWhereTheCaretStands)
{
    // Most of the caret's opaque pixels are on the screen at x (the character under it is
    // drawn over the rest).
    const auto caret_shown_at = [](int x) {
        SDL_Surface* caret = window_view().caret.get();
        int opaque = 0, shown = 0;
        for (int j = 0; j < caret->h; ++j)
            for (int i = 0; i < caret->w; ++i) {
                Uint8 r = 0, g = 0, b = 0, a = 0;
                // Rows are reached through the pitch, as a surface may pad them; the step of 4
                // bytes requires a caret image of 32 bits a pixel.
                const auto* row = static_cast<const Uint8*>(caret->pixels) + j * caret->pitch;
                SDL_GetRGBA(*reinterpret_cast<const Uint32*>(row + i * 4), caret->format, &r, &g, &b, &a);
                // Half-transparent pixels are blended with what lies beneath, so their colour on
                // the screen cannot be foretold.
                if (a != 255) continue;
                ++opaque;
                if (screen_pixel(x + i, 789 + j) == Rgb{r, g, b}) ++shown;
            }
        // More than half must match: of 200 opaque pixels, at least 101.
        return opaque > 0 && shown * 2 > opaque;
    };
    // The steps build on each other, and the line is not reset between them. Three Lefts take the
    // cursor from 7 to 4, after the N, so the O makes NORTH. In the last step Left goes from 6 to
    // 5, and Backspace removes the H at index 4, leaving NORTS with the cursor at 4.
    const struct Step {
        const char* name;
        std::vector<SDL_Keycode> keys;
        std::string line;
        std::size_t cursor;
    } steps[] = {
        {"typed", {SDLK_g, SDLK_o, SDLK_SPACE, SDLK_n, SDLK_r, SDLK_t, SDLK_h}, "GO NRTH", 7},
        {"three to the left", {SDLK_LEFT, SDLK_LEFT, SDLK_LEFT}, "GO NRTH", 4},
        {"a letter goes in at the caret", {SDLK_o}, "GO NORTH", 5},
        {"Home, Delete", {SDLK_HOME, SDLK_DELETE}, "O NORTH", 0},
        {"Right, Backspace: a blank left at the front goes", {SDLK_RIGHT, SDLK_BACKSPACE}, "NORTH", 0},
        {"Left at the start stays there", {SDLK_LEFT}, "NORTH", 0},
        {"End, then a letter at the end", {SDLK_END, SDLK_s}, "NORTHS", 6},
        {"Left, Backspace", {SDLK_LEFT, SDLK_BACKSPACE}, "NORTS", 4},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        for (SDL_Keycode key : step.keys) press(key);
        ASSERT_TRUE(window_game().command_loop_pass());
        EXPECT_EQ(window_game().session().line(), step.line);
        EXPECT_EQ(window_game().session().cursor(), step.cursor);
        // The caret follows the cursor and not the length of the line: with the cursor at 4 it
        // stands at 158 + 60 = 218.
        EXPECT_EQ(window_game().caret_x(), 158 + 15 * static_cast<int>(step.cursor));
        EXPECT_TRUE(caret_shown_at(window_game().caret_x()));
    }
    // Enter takes the whole line, wherever the caret stands, and the caret goes back to the start.
    press(SDLK_RETURN);
    ASSERT_TRUE(window_game().command_loop_pass());
    EXPECT_TRUE(pane_holds(U"**NORTS**"));
    expect_command_line("");
}

TEST_F(CommandLineTest, RestartLeavesTheLoopAndDropsTheKeysAfterIt)
{
    type_keys("RESTART");
    press(SDLK_RETURN);
    // Queued before the pass, so LOOK is already waiting when RESTART is carried out. Were it left
    // there, it would be typed into the next game.
    type_keys("LOOK");
    EXPECT_FALSE(window_game().command_loop_pass());
    EXPECT_EQ(window_game().session().history().back(), "RESTART");
    EXPECT_EQ(window_game().session().line(), "") << "the keys after RESTART typed nothing";
    EXPECT_EQ(waiting_event_count(), 0);
}

TEST_F(CommandLineTest, MusicOffAndOn)
{
    ASSERT_TRUE(window_view().soundAvailable) << "the tests run with SDL's dummy sound driver";
    // Started directly, so that the 0 after MUSIC OFF means a change. Mixer counts paused music as
    // playing too, so a mere pause would not pass.
    window_game().music(Music::play);
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    type_keys("MUSIC OFF");
    press(SDLK_RETURN);
    ASSERT_TRUE(window_game().command_loop_pass());
    EXPECT_EQ(Mix_PlayingMusic(), 0);
    type_keys("MUSIC ON");
    press(SDLK_RETURN);
    ASSERT_TRUE(window_game().command_loop_pass());
    EXPECT_EQ(Mix_PlayingMusic(), 1);
}

TEST_F(CommandLineTest, UpAndDownWalkThroughTheCommandsEnteredAndBackToTheHalfTypedLine)
{
    // LOOK twice in a row leaves three entries: N, LOOK, INVENTORY.
    enter_commands({"N", "LOOK", "LOOK", "INVENTORY"});
    type_keys("EXAM");
    const std::vector<std::pair<SDL_Keycode, std::string>> walk{
        {SDLK_UP, "INVENTORY"}, {SDLK_UP, "LOOK"}, {SDLK_UP, "N"},  // a repeat is kept once
        {SDLK_UP, "N"},                                              // the oldest stays
        {SDLK_DOWN, "LOOK"}, {SDLK_DOWN, "INVENTORY"}, {SDLK_DOWN, "EXAM"}, {SDLK_DOWN, "EXAM"},
    };
    // One pass for each key, so every recalled line is seen on the screen, with the caret at its
    // end. EXAM was never entered, yet comes back below the newest entry.
    for (const auto& [key, expected] : walk) {
        SCOPED_TRACE(expected);
        press(key);
        ASSERT_TRUE(window_game().command_loop_pass());
        expect_command_line(expected);
    }
    // A recalled line is typed on and entered like any other.
    press(SDLK_UP);
    // Takes the Y off INVENTORY and types it again, which shows that the recalled text can be
    // edited.
    press(SDLK_BACKSPACE);
    type_keys("Y");
    press(SDLK_RETURN);
    ASSERT_TRUE(window_game().command_loop_pass());
    EXPECT_TRUE(pane_holds(U"**INVENTORY**"));
    expect_command_line("");
    press(SDLK_UP);
    ASSERT_TRUE(window_game().command_loop_pass());
    expect_command_line("INVENTORY");
}

// A full line says so beside its caret: a stop mark and a short note, there exactly while the
// line holds its 36 characters, wherever the cursor stands in it.
TEST_F(CommandLineTest, AFullLineShowsAStopBesideTheCaretAndANote)
{
    // Right of where the caret of a full line ends (158 + 36 x 15 + 12), and under the typed
    // line: nothing but the strip, unless the line is full.
    const auto beyond_the_caret = [] {
        return drawn_box(window_view().backgroundBottom.get(), 0, 788, 158 + 36 * 15 + 12, 788, 1600, 820);
    };
    // Starts at row 820, where the other region ends, so the stop and the note are measured apart.
    const auto under_the_line = [] { return drawn_box(window_view().backgroundBottom.get(), 0, 788, 0, 820, 1600, 900); };
    const auto step = [](SDL_Keycode key) {
        press(key);
        EXPECT_TRUE(window_game().command_loop_pass());
    };
    type_keys(std::string(35, 'A'));
    ASSERT_TRUE(window_game().command_loop_pass());
    EXPECT_EQ(beyond_the_caret().w, 0) << "35 characters are not a full line";
    struct Case {
        SDL_Keycode key;
        std::size_t length;
    };
    // The cases run on from one another. B fills the line and C is dropped; Left, Home and End
    // move the cursor without changing the length. End has to come before Backspace, which would
    // remove nothing at the start of the line.
    for (const Case c : {Case{SDLK_b, 36}, Case{SDLK_c, 36}, Case{SDLK_LEFT, 36}, Case{SDLK_HOME, 36},
                         Case{SDLK_END, 36}, Case{SDLK_BACKSPACE, 35}, Case{SDLK_d, 36}}) {
        SCOPED_TRACE(SDL_GetKeyName(c.key));
        step(c.key);
        ASSERT_EQ(window_game().session().line().size(), c.length);
        const SDL_Rect box = beyond_the_caret();
        const SDL_Rect note = under_the_line();
        // At 35 characters both the stop and the note must be gone again, not just left out of the
        // next full line.
        if (c.length < maxInputString) {
            EXPECT_EQ(box.w, 0);
            EXPECT_EQ(note.w, 0);
            continue;
        }
        EXPECT_EQ(screen_pixel(box.x + 1, caretTop + 12), (Rgb{110, 92, 66})) << "the stop, in the page's ornament ink";
        EXPECT_GT(note.w, 200) << "a line of words";
        EXPECT_LE(note.x + note.w, box.x + box.w) << "the note ends at the stop";
    }
    step(SDLK_RETURN);
    EXPECT_EQ(beyond_the_caret().w, 0) << "entered, the line is empty again";
    EXPECT_EQ(under_the_line().w, 0);
}

TEST_F(CommandLineTest, ARecalledLineKeepsTheLineLimitAndAHundredCommandsComeBack)
{
    enter_commands({std::string(36, 'X')});
    press(SDLK_UP);
    // The recalled line already holds 36 characters, so the A must be dropped.
    type_keys("A");
    ASSERT_TRUE(window_game().command_loop_pass());
    expect_command_line(std::string(36, 'X'));
    press(SDLK_BACKSPACE);
    ASSERT_TRUE(window_game().command_loop_pass());
    expect_command_line(std::string(35, 'X'));

    std::vector<std::string> many;
    // All different, since a command repeated at once is kept as one entry and would upset the
    // count.
    for (int i = 1; i <= 120; ++i) many.push_back("W" + std::to_string(i));
    window_game().start_command_line();
    enter_commands(many);
    // The first Up brings W120 and the hundredth W21, as 120 - 99 = 21. A history of fewer than a
    // hundred entries would stop at a later command.
    for (int i = 0; i < 100; ++i) press(SDLK_UP);
    ASSERT_TRUE(window_game().command_loop_pass());
    expect_command_line("W21");
}

TEST_F(CommandLineTest, RestartForgetsTheCommandsEntered)
{
    enter_commands({"LOOK"});
    type_keys("RESTART");
    press(SDLK_RETURN);
    ASSERT_FALSE(window_game().command_loop_pass());
    // The next game, as game_loop begins it after the title screen.
    start_play();
    // Had anything been kept, Up would bring back LOOK or RESTART, which is itself in the history
    // when the loop returns.
    press(SDLK_UP);
    ASSERT_TRUE(window_game().command_loop_pass());
    expect_command_line("");
    EXPECT_TRUE(window_game().session().history().empty());
}

TEST_F(CommandLineTest, CtrlAltAndTheSystemKeyTypeNothingAndCtrlVPastesByTheLineRules)
{
    struct PasteCase {
        const char* name;
        std::string typedFirst;
        const char* clipboard;  // null: left as it is
        std::pair<SDL_Keycode, Uint16> key;
        std::string expected;
    };
    // Pasted text passes the same filter as keys: the hyphen, comma and exclamation mark drop out
    // of the second paste. In the 36-character case, AB, 24 letters and 10 digits fill the line,
    // and the rest is cut off.
    const std::vector<PasteCase> cases{
        {"Ctrl+C", "GO", nullptr, {SDLK_c, KMOD_LCTRL}, "GO"},
        {"Alt+X", "GO", nullptr, {SDLK_x, KMOD_LALT}, "GO"},
        {"AltGr+Q", "GO", nullptr, {SDLK_q, KMOD_RALT}, "GO"},
        {"the system key with A", "GO", nullptr, {SDLK_a, KMOD_LGUI}, "GO"},
        {"Ctrl with a digit", "GO", nullptr, {SDLK_1, KMOD_RCTRL}, "GO"},
        {"Ctrl+V: capitals, and a line break ends it", "", "take the coin\nand run", {SDLK_v, KMOD_LCTRL},
         "TAKE THE COIN"},
        {"Ctrl+Shift+V onto a half-typed line", "GO", " north-east, quickly!", {SDLK_v, KMOD_LCTRL | KMOD_LSHIFT},
         "GO NORTHEAST QUICKLY"},
        {"Shift+Insert: a blank does not begin a line", "", "  look\r\n", {SDLK_INSERT, KMOD_LSHIFT}, "LOOK"},
        {"at most 36 characters", "AB", "cdefghijklmnopqrstuvwxyz0123456789 and more", {SDLK_v, KMOD_LCTRL},
         "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"},
        {"letters the keys cannot type are left out", "", "caf\u00e9 \u2018ok\u2019", {SDLK_v, KMOD_LCTRL},
         "CAF OK"},
        {"Alt+V is no paste", "", "look", {SDLK_v, KMOD_LALT}, ""},
    };
    // A line break in the clipboard must end the paste without acting as Enter, so the pane has to
    // stay as it was.
    const auto paneBefore = window_game().session().pane().lines;
    for (const PasteCase& c : cases) {
        SCOPED_TRACE(c.name);
        window_game().start_command_line();
        // The last case does set a text, so its empty result comes from Alt+V being ignored and
        // not from an empty clipboard.
        if (c.clipboard) {
            ASSERT_EQ(SDL_SetClipboardText(c.clipboard), 0) << SDL_GetError();
        }
        type_keys(c.typedFirst);
        press(c.key.first, c.key.second);
        ASSERT_TRUE(window_game().command_loop_pass());
        expect_command_line(c.expected);
        EXPECT_EQ(window_game().session().pane().lines, paneBefore) << "nothing was entered";
    }
}

TEST_F(CommandLineTest, ClosingTheWindowOrAConfirmedQuitEndsTheGameWithoutSaving)
{
    const auto home = std::filesystem::temp_directory_path() / ("varnholt-home-" + std::to_string(getpid()));
    std::filesystem::create_directories(home);
    const std::string oldHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    // HOME points to a new, empty folder, so that a saved file would show up there and the
    // player's real folder is not touched.
    setenv("HOME", home.c_str(), 1);
    type_keys("TAKE");
    press_quit();
    EXPECT_FALSE(window_game().command_loop_pass()) << "the window closed: the loop returns, and main after it";
    EXPECT_TRUE(window_game().game_ended());

    // A new session clears the ended state, so the second way out is tested from a running game.
    window_game().new_session().new_game();
    EXPECT_FALSE(window_game().game_ended());
    type_keys("QUIT");
    press(SDLK_RETURN);
    // The answer to QUIT's question is queued ahead, so one pass handles both the command and its
    // confirmation.
    type_keys("Y");
    press(SDLK_RETURN);
    EXPECT_FALSE(window_game().command_loop_pass());
    EXPECT_TRUE(window_game().game_ended());
    // The checks before this are EXPECTs: a failed ASSERT would return with HOME still changed for
    // the tests that follow in this process.
    setenv("HOME", oldHome.c_str(), 1);
    EXPECT_TRUE(std::filesystem::is_empty(home)) << "nothing saved";
    std::filesystem::remove_all(home);
}

}  // namespace
