// The files in assets/: each one the game loads is there under its exact name, decodes
// in its format at the size the screen layout was drawn for, and the pictures, labels,
// fonts and caret fit the places where the game draws them. Runs with SDL's dummy video
// and audio drivers, so it needs no display and no sound card.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "world/pictures.h"
#include "world/world.h"

#ifndef VARNHOLT_SOURCE_DIR
#define VARNHOLT_SOURCE_DIR "."
#endif

namespace {

namespace fs = std::filesystem;

fs::path asset(const std::string& name) { return fs::path(VARNHOLT_SOURCE_DIR) / "assets" / name; }

// Where the game draws, in screen pixels.
constexpr int rightPanelLeft = 832;
constexpr int screenWidth = 1600;
constexpr int pictureCentreX = 1164;
constexpr int pictureCentreY = 386;
constexpr int labelCentreY = 636;
constexpr int caretY = 789;
constexpr int commandLineY = 783;
constexpr int bottomStripTop = 788;

enum class Format { Png, Jpeg };

class Assets : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The dummy drivers only for this suite: the window tests in the same program
        // want the real display.
        for (Saved& s : saved) {
            const char* value = std::getenv(s.name);
            s.had = value != nullptr;
            s.value = s.had ? value : "";
            setenv(s.name, "dummy", 1);
        }
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO), 0) << SDL_GetError();
        ASSERT_NE(IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG) & (IMG_INIT_PNG | IMG_INIT_JPG), 0);
        ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    }
    static void TearDownTestSuite() {
        TTF_Quit();
        IMG_Quit();
        SDL_Quit();
        for (const Saved& s : saved) {
            if (s.had)
                setenv(s.name, s.value.c_str(), 1);
            else
                unsetenv(s.name);
        }
    }

    struct Saved {
        const char* name;
        bool had;
        std::string value;
    };
    static inline Saved saved[] = {{"SDL_VIDEODRIVER", false, ""}, {"SDL_AUDIODRIVER", false, ""}};

    // Checks the file's own signature, then decodes it and returns its size.
    static SDL_Point decoded_size(const std::string& name, Format format) {
        const fs::path path = asset(name);
        EXPECT_TRUE(fs::is_regular_file(path)) << path;
        SDL_RWops* rw = SDL_RWFromFile(path.string().c_str(), "rb");
        if (rw == nullptr) {
            ADD_FAILURE() << name << ": " << SDL_GetError();
            return {0, 0};
        }
        const bool signature = format == Format::Png ? IMG_isPNG(rw) : IMG_isJPG(rw);
        EXPECT_TRUE(signature) << name << " is not a " << (format == Format::Png ? "PNG" : "JPEG");
        SDL_Surface* surface = format == Format::Png ? IMG_LoadPNG_RW(rw) : IMG_LoadJPG_RW(rw);
        SDL_RWclose(rw);
        if (surface == nullptr) {
            ADD_FAILURE() << name << " does not decode: " << IMG_GetError();
            return {0, 0};
        }
        const SDL_Point size{surface->w, surface->h};
        SDL_FreeSurface(surface);
        return size;
    }

    static std::string picture_name(int n) {
        char name[32];
        SDL_snprintf(name, sizeof name, "locationPicture%02d.png", n);
        return name;
    }
};

struct ImageCase {
    const char* name;
    Format format;
    int width;
    int height;
};

TEST_F(Assets, TitlePagesBackgroundsAndIconDecodeAtTheirSizes) {
    const ImageCase cases[] = {
        {"titleScreen01.jpg", Format::Jpeg, 1600, 900},
        {"instructionsScreen01.jpg", Format::Jpeg, 1600, 900},
        {"creditsScreen01.jpg", Format::Jpeg, 1600, 900},
        // The backgrounds are drawn at these sizes; files of the same size are not rescaled.
        {"8cEbq5qMi v3.png", Format::Png, 1600, 900},
        {"backgroundLeft v3.png", Format::Png, 800, 900},
        {"backgroundRight v3.png", Format::Png, 768, 900},
        {"backgroundBottom v3b.png", Format::Png, 1600, 112},
    };
    for (const ImageCase& c : cases) {
        const SDL_Point size = decoded_size(c.name, c.format);
        EXPECT_EQ(size.x, c.width) << c.name;
        EXPECT_EQ(size.y, c.height) << c.name;
    }
    const SDL_Point icon = decoded_size("icon01.png", Format::Png);
    EXPECT_EQ(icon.x, icon.y) << "the window icon is square";
    EXPECT_GE(icon.x, 32);
    EXPECT_LE(icon.x, 256);
}

TEST_F(Assets, EveryPictureIsTheSameSizeAndFitsTheRightPanelAboveTheLabel) {
    TTF_Font* label = TTF_OpenFont(asset("Typo.ttf").string().c_str(), 36);
    ASSERT_NE(label, nullptr) << TTF_GetError();
    // The label is drawn centred on y 636: its line box starts half a line above that.
    const int labelTop = labelCentreY - TTF_FontHeight(label) / 2;
    TTF_CloseFont(label);

    const SDL_Point first = decoded_size(picture_name(1), Format::Png);
    for (int n = 1; n <= pictureCount; ++n) {
        const SDL_Point size = decoded_size(picture_name(n), Format::Png);
        EXPECT_EQ(size.x, first.x) << picture_name(n);
        EXPECT_EQ(size.y, first.y) << picture_name(n);
        // Drawn 1.25 times larger, fractions dropped, centred on (1164, 386).
        const int w = size.x * 5 / 4;
        const int h = size.y * 5 / 4;
        const int left = pictureCentreX - w / 2;
        const int top = pictureCentreY - h / 2;
        EXPECT_GE(left, rightPanelLeft) << picture_name(n);
        EXPECT_LE(left + w, screenWidth) << picture_name(n);
        EXPECT_GE(top, 0) << picture_name(n);
        EXPECT_LT(top + h, labelTop) << picture_name(n) << " would run into the label";
    }
    // The pictures fill most of the panel rather than sitting small in it.
    EXPECT_GE(first.x * 5 / 4, 500);
    EXPECT_GE(first.y * 5 / 4, 360);
}

TEST_F(Assets, NoPictureNumberOfAPlaceIsMissing) {
    for (int i = 1; i < maxLocations; ++i) {
        ASSERT_GE(starting_state().location[i].image, 1) << "location " << i;
        ASSERT_LE(starting_state().location[i].image, pictureCount) << "location " << i;
        EXPECT_TRUE(fs::is_regular_file(asset(picture_name(starting_state().location[i].image))))
            << "location " << i;
    }
    // The pictures of places the story changes, and no file beyond the last of them.
    for (const PictureWhileOpen& changed : picturesWhileOpen) {
        ASSERT_LE(changed.picture, pictureCount);
        EXPECT_TRUE(fs::is_regular_file(asset(picture_name(changed.picture)))) << changed.picture;
    }
    EXPECT_FALSE(fs::exists(asset(picture_name(pictureCount + 1))));
}

TEST_F(Assets, TextFontIsMonospacedAtFifteenPixelsWithTypographicQuotes) {
    TTF_Font* font = TTF_OpenFont(asset("Cascadia.ttf").string().c_str(), 25);
    ASSERT_NE(font, nullptr) << TTF_GetError();
    EXPECT_NE(TTF_FontFaceIsFixedWidth(font), 0);
    int advance = 0;
    ASSERT_EQ(TTF_GlyphMetrics32(font, 'M', nullptr, nullptr, nullptr, nullptr, &advance), 0);
    EXPECT_NEAR(advance, 15, 1) << "the caret steps 15 pixels a letter";
    // Every character the pane shows must keep the same step, or lines drift from the caret.
    std::string printable;
    for (Uint32 c = 0x20; c < 0x7f; ++c) {
        int a = 0;
        ASSERT_EQ(TTF_GlyphMetrics32(font, c, nullptr, nullptr, nullptr, nullptr, &a), 0) << c;
        EXPECT_EQ(a, advance) << "character " << static_cast<char>(c);
        printable += static_cast<char>(c);
    }
    for (Uint32 quote : {0x2018u, 0x2019u}) {
        EXPECT_NE(TTF_GlyphIsProvided32(font, quote), 0) << std::hex << quote;
        int a = 0;
        ASSERT_EQ(TTF_GlyphMetrics32(font, quote, nullptr, nullptr, nullptr, nullptr, &a), 0);
        EXPECT_EQ(a, advance);
    }
    // A full pane line of 41 characters stays on the left page (x 130 to 799).
    int width = 0;
    ASSERT_EQ(TTF_SizeUTF8(font, std::string(41, 'W').c_str(), &width, nullptr), 0);
    EXPECT_LT(130 + width, 800);
    // Lines are 33 pixels apart; the font's line must not be taller than that.
    EXPECT_LE(TTF_FontHeight(font), 34);
    SDL_Surface* text = TTF_RenderUTF8_Blended(font, "‘Varnholt’ awaits.", SDL_Color{0, 0, 0, 255});
    ASSERT_NE(text, nullptr) << TTF_GetError();
    SDL_FreeSurface(text);
    TTF_CloseFont(font);
}

TEST_F(Assets, LabelFontFitsEveryPlaceNameInThePanel) {
    TTF_Font* font = TTF_OpenFont(asset("Typo.ttf").string().c_str(), 36);
    ASSERT_NE(font, nullptr) << TTF_GetError();
    for (int i = 1; i < maxLocations; ++i) {
        std::string label = starting_state().location[i].imageLabel;
        std::transform(label.begin(), label.end(), label.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        int w = 0, h = 0;
        ASSERT_EQ(TTF_SizeUTF8(font, label.c_str(), &w, &h), 0) << label;
        EXPECT_GE(pictureCentreX - w / 2, rightPanelLeft + 16) << label;
        EXPECT_LE(pictureCentreX + w / 2, screenWidth - 16) << label;
        for (unsigned char c : label)
            EXPECT_NE(TTF_GlyphIsProvided32(font, c), 0) << label << " needs '" << c << "'";
    }
    TTF_CloseFont(font);
}

TEST_F(Assets, CaretIsOneLetterWideAndSitsOnTheCommandLine) {
    const SDL_Point caret = decoded_size("square03.png", Format::Png);
    // It stands 2 pixels into a 15-pixel letter cell and must not touch the next letter.
    EXPECT_GE(caret.x, 4);
    EXPECT_LE(caret.x, 13);
    EXPECT_GE(caret.y, 16);
    EXPECT_LE(caret.y, 30);

    TTF_Font* font = TTF_OpenFont(asset("Cascadia.ttf").string().c_str(), 25);
    ASSERT_NE(font, nullptr) << TTF_GetError();
    // The caret covers the typed letters' height: from the capitals' tops to the baseline.
    const int baseline = commandLineY + TTF_FontAscent(font);
    int minY = 0, maxY = 0;
    ASSERT_EQ(TTF_GlyphMetrics32(font, 'H', nullptr, nullptr, &minY, &maxY, nullptr), 0);
    const int capitalsTop = baseline - maxY;
    EXPECT_LE(caretY, capitalsTop + 2);
    EXPECT_GE(caretY + caret.y, baseline);
    EXPECT_LE(caretY + caret.y, SDL_min(baseline + 12, bottomStripTop + 112));
    TTF_CloseFont(font);
}

TEST_F(Assets, MusicDecodesAsAnMp3LoopOfOneAndAHalfToThreeMinutes) {
    const fs::path path = asset("music.mp3");
    ASSERT_TRUE(fs::is_regular_file(path));
    std::ifstream in(path, std::ios::binary);
    const std::vector<unsigned char> head((std::istreambuf_iterator<char>(in)), {});
    ASSERT_GT(head.size(), 4u);
    // An MPEG audio frame header, not a tag or some other container.
    EXPECT_EQ(head[0], 0xFF);
    EXPECT_EQ(head[1] & 0xE0, 0xE0);

    ASSERT_EQ(Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3, MIX_INIT_MP3) << Mix_GetError();
    ASSERT_EQ(Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024), 0) << Mix_GetError();
    Mix_Music* music = Mix_LoadMUS(path.string().c_str());
    ASSERT_NE(music, nullptr) << Mix_GetError();
    EXPECT_EQ(Mix_GetMusicType(music), MUS_MP3);
    const double seconds = Mix_MusicDuration(music);
    EXPECT_GE(seconds, 90.0);
    EXPECT_LE(seconds, 180.0);
    EXPECT_EQ(Mix_PlayMusic(music, -1), 0) << Mix_GetError();
    Mix_HaltMusic();
    Mix_FreeMusic(music);
    Mix_CloseAudio();
    Mix_Quit();
}

TEST_F(Assets, LicenceTextsShipBesideTheFontsAndTheMusic) {
    struct Licence {
        const char* file;
        const char* mustName;
    };
    const Licence licences[] = {
        {"Cascadia-LICENSE.txt", "SIL Open Font License"},
        {"Typo-LICENSE.txt", "SIL Open Font License"},
        {"music-LICENSE.txt", "CC BY 4.0"},
        {"pictures-LICENSE.txt", "CC BY 4.0"},
    };
    for (const Licence& l : licences) {
        std::ifstream in(asset(l.file));
        ASSERT_TRUE(in) << l.file;
        const std::string text((std::istreambuf_iterator<char>(in)), {});
        EXPECT_NE(text.find(l.mustName), std::string::npos) << l.file;
    }
}

}  // namespace
