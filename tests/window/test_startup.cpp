// The real game started with a damaged assets folder, or with no sound device.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <signal.h>
#include <thread>

#include <gtest/gtest.h>

#include "tests/window/process.h"
#include "tests/window/window_test.h"

namespace fs = std::filesystem;

namespace {

class StartupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = fs::temp_directory_path() / ("varnholt-startup-" + std::to_string(getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder / "assets");
        for (const auto& entry : fs::directory_iterator(VARNHOLT_TEST_ASSETS)) {
            fs::create_symlink(fs::absolute(entry.path()), folder / "assets" / entry.path().filename());
        }
    }
    void TearDown() override { fs::remove_all(folder); }

    void break_asset(const std::string& name, bool remove)
    {
        fs::remove(folder / "assets" / name);
        if (!remove) std::ofstream(folder / "assets" / name) << "not what the name says";
    }

    // Starts the game with no display but SDL's dummy one, which has no message boxes.
    pid_t start_game(const std::string& soundDriver)
    {
        errors = (folder / "stderr.txt").string();
        frames = (folder / "frames.txt").string();
        return start_process({VARNHOLT_WINDOW_BINARY}, {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=" + soundDriver,
                                                        "HOME=" + folder.string(), "VARNHOLT_FRAME_LOG=" + frames},
                             folder.string(), "", errors);
    }

    fs::path folder;
    std::string errors, frames;
};

TEST_F(StartupTest, AMissingOrBrokenAssetStopsTheGameNamingTheFileAndTheReason)
{
    // Every file is looked for before the window opens; the title page, the icon and the
    // fonts are decoded before the game waits for its first key.
    struct Case {
        const char* file;
        bool remove;
        const char* soundDriver;
    };
    for (const Case& c : {Case{"locationPicture07.png", true, "dummy"}, Case{"backgroundLeft v3.png", true, "dummy"},
                          Case{"creditsScreen01.jpg", true, "dummy"}, Case{"titleScreen01.jpg", false, "dummy"},
                          Case{"icon01.png", true, "dummy"}, Case{"icon01.png", false, "dummy"},
                          Case{"Typo.ttf", false, "dummy"}, Case{"music.mp3", true, "dummy"},
                          Case{"music.mp3", true, "no-such-sound"}, Case{"music.mp3", false, "dummy"}}) {
        SCOPED_TRACE(std::string(c.file) + (c.remove ? " missing" : " broken") + ", sound " + c.soundDriver);
        SetUp();
        break_asset(c.file, c.remove);
        const pid_t game = start_game(c.soundDriver);
        const auto status = wait_for_exit(game, std::chrono::seconds(20));
        if (!status) kill(game, SIGKILL);
        EXPECT_EQ(status, 1);
        const std::string said = read_file(errors);
        const std::string path = "assets/" + std::string(c.file) + "\": ";
        const auto at = said.find(path);
        ASSERT_NE(at, std::string::npos) << said;
        EXPECT_GT(said.find('\n', at), at + path.size() + 3) << "with SDL's reason: " << said;
    }
}

// A file that is there but turns out broken when play first needs it ends the game with the
// same words, whenever that is.
class BrokenAssetTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        folder = fs::temp_directory_path() / ("varnholt-broken-" + std::to_string(getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        for (const auto& entry : fs::directory_iterator(VARNHOLT_TEST_ASSETS))
            fs::create_symlink(fs::absolute(entry.path()), folder / entry.path().filename());
    }
    void TearDown() override
    {
        window_view().assetFolder = VARNHOLT_TEST_ASSETS;
        fs::remove_all(folder);
    }
    fs::path folder;
};

TEST_F(BrokenAssetTest, ABrokenFileFoundWhenFirstNeededEndsTheGameWithItsPathAndReason)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct Case {
        const char* file;
        void (*firstNeed)();
    };
    const Case cases[]{
        {"instructionsScreen01.jpg", [] { window_view().show_title_image(TitlePage::instructions); }},
        {"backgroundLeft v3.png", [] { window_view().backgroundBottom.reset(); window_view().display_background("left"); }},
        {"locationPicture07.png", [] {
             window_view().image[7].reset();
             window_view().display_picture(Picture{7, "THE BEDROOM", {}});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        fs::remove(folder / c.file);
        std::ofstream(folder / c.file) << "not what the name says";
        EXPECT_EXIT(
            {
                window_view().assetFolder = folder;
                // As main does: the error climbs to it, is reported, and the game ends with 1.
                try {
                    c.firstNeed();
                } catch (const FatalError& error) {
                    report_fatal_error(error);
                    std::exit(1);
                }
            },
            ::testing::ExitedWithCode(1), std::string("cannot load \".*") + c.file + "\": .+");
    }
}

TEST_F(StartupTest, FromAnotherFolderAndWithoutASoundDeviceTheGameFindsItsAssetsAndPlaysSilently)
{
    // No assets here: the game finds those of the folder it was built in.
    fs::remove_all(folder / "assets");
    const pid_t game = start_game("no-such-sound");
    // Wait for the title page, then close the game as the desktop would at log-out.
    ASSERT_TRUE(wait_for_frame(frames, "title", 0, game)) << read_file(errors);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (read_file(errors).find("no sound device") == std::string::npos && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(wait_for_exit(game, std::chrono::milliseconds(0)), std::nullopt) << read_file(errors);
    // The close is taken from the title page's queue, which the game waits on once it is past
    // the sound and everything after it: a clean end shows that it got there without a sound device.
    kill(game, SIGTERM);
    EXPECT_EQ(wait_for_exit(game, std::chrono::seconds(10)), 0);
    const std::string said = read_file(errors);
    const auto first = said.find("no sound device");
    ASSERT_NE(first, std::string::npos) << said;
    EXPECT_EQ(said.find("no sound device", first + 1), std::string::npos) << said;
}

}  // namespace
