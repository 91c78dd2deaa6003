// The game on a desktop as players have them: a window manager, a panel, small and large
// screens; the window placed, resized and maximised, and the game started again as it was left.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include <SDL_image.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/window/desktop.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using ::testing::HasSubstr;

namespace {

// The dark wood the window shows around the book where the shapes differ.
constexpr Rgb desk{22, 14, 9};

SurfacePtr reference(const char* name)
{
    return argb(IMG_Load((fs::path(VARNHOLT_SOURCE_DIR) / "tests" / "window" / "reference" / name).c_str()));
}

SurfacePtr title_page() { return argb(IMG_Load((fs::path(VARNHOLT_TEST_ASSETS) / "titleScreen01.jpg").c_str())); }

class SmallScreen : public ::testing::TestWithParam<Screen> {};

TEST_P(SmallScreen, WithAPanelTheWholeWindowLiesInTheUsableAreaAsLargeAsFitsAndCentred)
{
    const Screen screen = GetParam();
    constexpr int panel = 48;
    Desktop desktop(screen.w, screen.h, panel, "small-screen");
    if (desktop.missing_tool()) GTEST_SKIP() << desktop.why();
    ASSERT_TRUE(desktop.ready()) << desktop.why();
    ASSERT_TRUE(desktop.start_game({}, {})) << desktop.game_errors();
    const auto area = work_area(desktop.display());
    ASSERT_TRUE(area);
    ASSERT_EQ(area->h, screen.h - panel);
    // The window manager may still be settling the frame around it.
    std::optional<XBox> box;
    for (auto deadline = std::chrono::steady_clock::now() + 5s; std::chrono::steady_clock::now() < deadline;
         std::this_thread::sleep_for(100ms)) {
        box = framed_box(desktop.display(), desktop.window());
        if (box && box->y >= area->y && box->y + box->h <= area->y + area->h) break;
    }
    ASSERT_TRUE(box);
    EXPECT_GE(box->x, area->x);
    EXPECT_GE(box->y, area->y);
    EXPECT_LE(box->x + box->w, area->x + area->w);
    EXPECT_LE(box->y + box->h, area->y + area->h) << "the bottom of the book under the panel";
    // As large as fits: the usable height, frame and all, give or take a pixel of rounding;
    // and centred across the screen.
    EXPECT_GE(box->h, area->h - 1);
    EXPECT_NEAR(box->x - area->x, area->x + area->w - (box->x + box->w), 1);

    // The whole title page inside it, scaled.
    SurfacePtr title = title_page();
    ASSERT_TRUE(desktop.shows(desktop.window_id(), [&](SDL_Surface* s) {
        return s->w < 1600 && difference(s, 0, 0, scaled_to(title.get(), s->w, s->w * 900 / 1600).get()) < 2.0;
    })) << "the title page, scaled into the window";
    EXPECT_NEAR(desktop.shot->w * 900.0 / 1600, desktop.shot->h, 1.0) << "the book's shape kept";
}

INSTANTIATE_TEST_SUITE_P(Screens, SmallScreen, ::testing::Values(Screen{1366, 768}, Screen{1280, 720}),
                         [](const auto& info) { return std::to_string(info.param.w) + "x" + std::to_string(info.param.h); });

TEST(LargeScreen, TheWindowResizesAndMaximisesWithTheBookScaledToFillIt)
{
    Desktop desktop(2560, 1440, 0, "large-screen");
    if (desktop.missing_tool()) GTEST_SKIP() << desktop.why();
    ASSERT_TRUE(desktop.ready()) << desktop.why();
    ASSERT_TRUE(desktop.start_game({}, {})) << desktop.game_errors();
    SurfacePtr journal = reference("journal.png");
    ASSERT_TRUE(journal);
    SurfacePtr title = title_page();
    ASSERT_TRUE(desktop.shows(desktop.window_id(), [&](SDL_Surface* s) {
        return s->w == 1600 && difference(s, 0, 0, title.get()) < 1.0;
    })) << "a 1600 x 900 window on a screen with room for it";
    desktop.xdotool("windowactivate --sync " + desktop.window_id());
    desktop.xdotool("key space");
    ASSERT_TRUE(desktop.shows(desktop.window_id(), [&](SDL_Surface* s) { return difference(s, 0, 0, journal.get()) < 1.0; }))
        << "the journal page";

    // Half as large again: every pixel of the book blended from its neighbours.
    std::size_t frames = desktop.frames_shown();
    desktop.xdotool("windowsize " + desktop.window_id() + " 2400 1350");
    ASSERT_TRUE(desktop.frame_after(frames)) << "the game draws its screen again at the new size";
    SurfacePtr large = scaled_to(journal.get(), 2400, 1350);
    EXPECT_TRUE(desktop.shows(desktop.window_id(), [&](SDL_Surface* s) {
        return s->w == 2400 && s->h == 1350 && difference(s, 0, 0, large.get()) < 3.0;
    })) << "the journal at 2400 x 1350";

    // Maximised: as large as the screen's height allows below the title bar, the book centred
    // with the desk on either side.
    frames = desktop.frames_shown();
    ASSERT_TRUE(ask_to_maximise(desktop.display(), desktop.window()));
    ASSERT_TRUE(desktop.frame_after(frames)) << "the game draws its screen again, maximised";
    SDL_Rect book{};
    SurfacePtr fitted;
    ASSERT_TRUE(desktop.shows(desktop.window_id(), [&](SDL_Surface* s) {
        if (s->w != 2560 || s->h < 1350) return false;
        if (!fitted || fitted->h != s->h) {
            book.h = s->h;
            book.w = s->h * 1600 / 900;
            book.x = (s->w - book.w) / 2;
            fitted = scaled_to(journal.get(), book.w, book.h);
        }
        return difference(s, book.x, 0, fitted.get()) < 3.0;
    })) << "the journal filling the maximised window's height";
    for (int y = 0; y < desktop.shot->h; y += 25) {
        EXPECT_EQ(pixel_of(desktop.shot.get(), book.x / 2, y), desk) << "left of the book, y " << y;
        EXPECT_EQ(pixel_of(desktop.shot.get(), desktop.shot->w - book.x / 2, y), desk) << "right of the book, y " << y;
    }
}

// The music as the game plays it, written to a file by SDL's disk sound driver instead of a
// sound card, as fast as a sound card would play it. Whether the first second and a half the
// game wrote (44100 stereo samples of 16 bits a second) holds any sound.
bool music_heard(const fs::path& file)
{
    constexpr std::size_t written = 44100 * 2 * 2 * 3 / 2;
    std::string sound;
    // The sound file is the game's signal and gives no word when it grows: it is read again
    // every 100 ms until it holds the samples asked for, so the pause only spaces the looks.
    for (auto deadline = std::chrono::steady_clock::now() + 30s;
         sound.size() < written && std::chrono::steady_clock::now() < deadline; std::this_thread::sleep_for(100ms)) {
        std::ifstream in(file, std::ios::binary);
        sound.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    EXPECT_GE(sound.size(), written) << "a second and a half of sound written";
    return sound.find_first_not_of('\0') != std::string::npos;
}

TEST(Restart, MusicOffAndFullScreenAreAsTheGameWasLeftAndTheCommandLineOverridesThem)
{
    Desktop desktop(1920, 1080, 0, "restart");
    if (desktop.missing_tool()) GTEST_SKIP() << desktop.why();
    ASSERT_TRUE(desktop.ready()) << desktop.why();
    const fs::path sound = desktop.home() / "sound.raw";
    const std::vector<std::string> disk{"SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=" + sound.string()};

    // A first game: music, a window. MUSIC OFF and F12, then the window is closed.
    ASSERT_TRUE(desktop.start_game({}, disk)) << desktop.game_errors();
    EXPECT_TRUE(music_heard(sound));
    EXPECT_THAT(desktop.xdotool("getwindowgeometry " + desktop.window_id()), HasSubstr("Geometry: 1600x900"));
    desktop.xdotool("windowactivate --sync " + desktop.window_id());
    // Keys typed while the title page is still up go to the title page: the command line
    // takes them once the game has shown its first frame of play.
    desktop.xdotool("key space");
    ASSERT_TRUE(desktop.frame_after(0, "play")) << "the journal page";
    desktop.xdotool("type --delay 30 'music off'");
    desktop.xdotool("key Return");
    const auto musicOff = desktop.frame_after(0, "enter");
    ASSERT_TRUE(musicOff) << "the answer to MUSIC OFF";
    desktop.xdotool("key F12");
    ASSERT_TRUE(desktop.frame_after(*musicOff + 1, "key")) << "the screen after F12";
    EXPECT_EQ(desktop.close_game(), 0) << desktop.game_errors();
    EXPECT_THAT(read_file(desktop.settings_file().string()), HasSubstr("music = off"));

    // Started again: silent, and in full screen from the title page on.
    fs::remove(sound);
    ASSERT_TRUE(desktop.start_game({}, disk)) << desktop.game_errors();
    EXPECT_FALSE(music_heard(sound)) << "the music stays off";
    EXPECT_THAT(desktop.xdotool("getwindowgeometry " + desktop.window_id()), HasSubstr("Geometry: 1920x1080"));
    EXPECT_EQ(desktop.close_game(), 0);

    // --window and --mute are for this time only: a window, and the settings as they were.
    const std::string before = read_file(desktop.settings_file().string());
    ASSERT_TRUE(desktop.start_game({"--window", "--mute"}, {})) << desktop.game_errors();
    EXPECT_TRUE(desktop.shows(desktop.window_id(), [](SDL_Surface* s) { return s->w == 1600 && s->h == 900; }));
    EXPECT_EQ(desktop.close_game(), 0);
    EXPECT_EQ(read_file(desktop.settings_file().string()), before);
    EXPECT_THAT(desktop.game_errors(), ::testing::Not(HasSubstr("settings")));

    // A damaged file: one line, and the game starts as new.
    std::ofstream(desktop.settings_file()) << "music = perhaps\n";
    fs::remove(sound);
    ASSERT_TRUE(desktop.start_game({}, disk)) << desktop.game_errors();
    EXPECT_TRUE(music_heard(sound));
    EXPECT_THAT(desktop.game_errors(), HasSubstr("settings in " + desktop.settings_file().string() + " are damaged"));
    EXPECT_EQ(desktop.close_game(), 0) << desktop.game_errors();
}

TEST(DataFolder, AnUnrelatedAssetsFolderIsPassedOverAndNoneFoundIsShownInAMessageBox)
{
    Desktop desktop(1920, 1080, 0, "data-folder");
    if (desktop.missing_tool()) GTEST_SKIP() << desktop.why();
    ASSERT_TRUE(desktop.ready()) << desktop.why();
    // A working folder with someone else's "assets", and the game copied to where it has none.
    const fs::path work = desktop.home() / "project";
    fs::create_directories(work / "assets");
    std::ofstream(work / "assets" / "logo.png") << "someone else's picture";
    const fs::path lonely = desktop.home() / "bin" / "varnholt";
    fs::create_directories(lonely.parent_path());
    fs::copy_file(VARNHOLT_WINDOW_BINARY, lonely);

    // The game as built finds its own files beside the source tree.
    ASSERT_TRUE(desktop.start_game({}, {}, VARNHOLT_WINDOW_BINARY, work.string())) << desktop.game_errors();
    SurfacePtr title = title_page();
    EXPECT_TRUE(desktop.shows(desktop.window_id(), [&](SDL_Surface* s) { return difference(s, 0, 0, title.get()) < 1.0; }))
        << desktop.game_errors();
    EXPECT_EQ(desktop.close_game(), 0);

    // Where no folder has the game's files, a message box says where it looked, as does
    // standard error.
    EXPECT_FALSE(desktop.start_game({}, {}, lonely.string(), work.string())) << "no game window";
    const std::string said = desktop.game_errors();
    EXPECT_THAT(said, HasSubstr((work / "assets").string()));
    EXPECT_THAT(said, HasSubstr((lonely.parent_path() / "assets").string()));
    // The box, found among the screen's windows by its title: it is smaller than the game's.
    const auto box = desktop.window_named("Varnholt");
    ASSERT_TRUE(box) << "a message box";
    const auto boxSize = framed_box(desktop.display(), *box);
    ASSERT_TRUE(boxSize);
    EXPECT_LT(boxSize->h, 600);
    EXPECT_EQ(desktop.close_game(*box), 1) << "closing the box ends the game";
}

}  // namespace
