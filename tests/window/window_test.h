// The window's tests run the game's own drawing with SDL's dummy video and sound drivers:
// keys are pushed into SDL's queue and the game's screen is read back pixel by pixel.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "window/sdl_view.h"

class WindowGame;

// The game's own assets, as the repository has them.
#define VARNHOLT_TEST_ASSETS VARNHOLT_SOURCE_DIR "/assets"

// The window's game of the suite running now, and its drawing.
WindowGame& window_game();
WindowView& window_view();

struct Rgb {
    int r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Rgb& c);

Rgb pixel_of(SDL_Surface* surface, int x, int y);
inline Rgb screen_pixel(int x, int y) { return pixel_of(window_view().canvas.get(), x, y); }

// The smallest box holding every screen pixel in [x0, x1) x [y0, y1) that differs from
// `reference` drawn at (refX, refY); empty (w == 0) when nothing was drawn there.
SDL_Rect drawn_box(SDL_Surface* reference, int refX, int refY, int x0, int y0, int x1, int y1);

// A copy of what the window shows now, as the player sees it after the last update.
SurfacePtr presented_frame();

// Takes ownership of `surface` and returns it as 32-bit ARGB (null for null).
SurfacePtr argb(SDL_Surface* surface);
// Mean difference per colour channel between `shot` at (x, y) and the opaque pixels of
// `reference`, sampled every other pixel.
double difference(SDL_Surface* shot, int x, int y, SDL_Surface* reference);

// True when the screen at (x, y) shows `surface` pixel for pixel.
bool shows_surface(SDL_Surface* surface, int x, int y);

class WindowTest : public ::testing::Test {
protected:
    // SDL as the game starts it, and shut down again after each suite, so that other
    // suites in the same run find SDL as they left it.
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    // A fresh game's world, window, fonts, sound and backgrounds, as a game has them when
    // play begins, with SDL's queue empty.
    void SetUp() override;
    // The journal page as a game begins: background, location 34, an empty command line.
    void start_play();
    static void press(SDL_Keycode key, Uint16 mod = KMOD_NONE);
    static void press_quit();
    // Presses each character's key: letters, digits and blanks as the keyboard has them.
    static void type_keys(const std::string& keys);
    static int waiting_event_count();
};
