// What the player sees, pixel for pixel: the title page, the journal page and the bedroom
// after START, EXAMINE TABLE, TAKE HAIRPIN, each compared with its picture in
// tests/window/reference/. When a text or a picture of the game changes on purpose, make
// the pictures again with tests/window/update-references and look at them before committing.
#include <cstdlib>
#include <filesystem>
#include <string>

#include <SDL_image.h>

#include "window/sdl_game.h"
#include "tests/window/window_test.h"

namespace fs = std::filesystem;

namespace {

const fs::path referenceFolder = fs::path(VARNHOLT_SOURCE_DIR) / "tests" / "window" / "reference";

class ReferenceTest : public WindowTest {
protected:
    // Compares the frame the window shows now with reference/<name>.png, or writes it there
    // when VARNHOLT_UPDATE_REFERENCES is set.
    static void expect_frame(const std::string& name)
    {
        SCOPED_TRACE(name);
        SurfacePtr shown = presented_frame();
        ASSERT_TRUE(shown) << SDL_GetError();
        const fs::path file = referenceFolder / (name + ".png");
        if (std::getenv("VARNHOLT_UPDATE_REFERENCES")) {
            fs::create_directories(referenceFolder);
            // Without an alpha channel: the screen has none, and the file is smaller.
            SurfacePtr rgb(SDL_ConvertSurfaceFormat(shown.get(), SDL_PIXELFORMAT_RGB24, 0));
            ASSERT_EQ(IMG_SavePNG(rgb.get(), file.c_str()), 0) << IMG_GetError();
            std::printf("wrote %s\n", file.c_str());
            return;
        }
        SurfacePtr loaded(IMG_Load(file.c_str()));
        ASSERT_TRUE(loaded) << file << ": " << IMG_GetError();
        SurfacePtr reference(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
        ASSERT_EQ(reference->w, shown->w);
        ASSERT_EQ(reference->h, shown->h);
        long differing = 0;
        SDL_Rect box{shown->w, shown->h, 0, 0};
        int right = -1, bottom = -1;
        for (int y = 0; y < shown->h; ++y) {
            for (int x = 0; x < shown->w; ++x) {
                if (pixel_of(shown.get(), x, y) == pixel_of(reference.get(), x, y)) continue;
                ++differing;
                box.x = std::min(box.x, x);
                box.y = std::min(box.y, y);
                right = std::max(right, x);
                bottom = std::max(bottom, y);
            }
        }
        if (differing == 0) return;
        const fs::path seen = fs::temp_directory_path() / ("varnholt-" + name + "-seen.png");
        IMG_SavePNG(shown.get(), seen.c_str());
        ADD_FAILURE() << differing << " pixels differ from " << file << ", between (" << box.x << ", " << box.y
                      << ") and (" << right << ", " << bottom << "); the frame shown is in " << seen;
    }
};

TEST_F(ReferenceTest, TitleJournalAndBedroomLookAsTheyAlwaysHave)
{
    window_game().show_title_page();
    expect_frame("title");

    press(SDLK_SPACE);
    ASSERT_TRUE(window_game().title_screen_pass());
    start_play();
    expect_frame("journal");

    for (const char* command : {"START", "EXAMINE TABLE", "TAKE HAIRPIN"}) {
        type_keys(command);
        press(SDLK_RETURN);
        ASSERT_TRUE(window_game().command_loop_pass());
    }
    expect_frame("bedroom");
}

}  // namespace
