/*
 * Drives one game per test suite by putting events into SDL's queue, and reads back what it drew.
 * The suite set-up builds the game, and SetUp() then gives each test a new session and an empty
 * queue. Pushed events wait there until a test runs one of the game's passes. drawn_box() and
 * shows_surface() look at the canvas the game draws on, while presented_frame() looks at the
 * window's own surface, so a change to the canvas shows in the latter only after an update.
 */
#include "tests/window/window_test.h"

#include <cstdlib>
#include <cmath>
#include <memory>
#include <ostream>

#include "interpreter/parser.h"
#include "session/command_line.h"
#include "window/sdl_game.h"
#include "world/world.h"

namespace {

// Null outside a running suite. window_game() and window_view() dereference it unchecked, so they
// may be called only between SetUpTestSuite() and TearDownTestSuite().
std::unique_ptr<WindowGame> suiteGame;

}  // namespace

WindowGame& window_game() { return *suiteGame; }

WindowView& window_view() { return suiteGame->view(); }

// Lets GoogleTest print a colour when a comparison fails. The channels are int, so they come out
// as numbers and not as characters.
std::ostream& operator<<(std::ostream& out, const Rgb& c)
{
    return out << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

Rgb pixel_of(SDL_Surface* surface, int x, int y)
{
    // Any format the game keeps: 8-bit backgrounds, 24-bit title pages, 32-bit everything else.
    const int bytes = surface->format->BytesPerPixel;
    // Rows are stepped by pitch because SDL may pad them beyond width times bytes. Nothing checks
    // the range: x and y must lie inside the surface.
    const auto* at = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * bytes;
    Uint32 value = 0;
    if (bytes == 1) {
        value = *at;
    } else if (bytes == 3) {
        // The three bytes are put together by hand, as no integer type has that size: 0x10, 0x20,
        // 0x30 give 0x302010 on a little-endian machine.
        value = SDL_BYTEORDER == SDL_LIL_ENDIAN ? at[0] | at[1] << 8 | at[2] << 16 : at[2] | at[1] << 8 | at[0] << 16;
    } else {
        value = *reinterpret_cast<const Uint32*>(at);
    }
    Uint8 r = 0, g = 0, b = 0;
    // The surface's format turns the raw value into a colour; for an 8-bit surface that is a
    // palette lookup.
    SDL_GetRGB(value, surface->format, &r, &g, &b);
    return {r, g, b};
}

SDL_Rect drawn_box(SDL_Surface* reference, int refX, int refY, int x0, int y0, int x1, int y1)
{
    // The box starts inside out, so the first differing pixel sets all four edges, and right stays
    // below left only if none differs.
    int left = x1, top = y1, right = x0 - 1, bottom = y0 - 1;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            if (screen_pixel(x, y) == pixel_of(reference, x - refX, y - refY)) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < left) return SDL_Rect{0, 0, 0, 0};
    // Both edges are inclusive, hence the + 1: columns 130 to 139 make a width of 10.
    return SDL_Rect{left, top, right - left + 1, bottom - top + 1};
}

SurfacePtr presented_frame()
{
    SDL_Surface* shown = SDL_GetWindowSurface(window_view().window.get());
    if (!shown) return nullptr;
    // The window keeps its own surface, which must not be freed here; the converted copy is the
    // caller's and outlasts later updates.
    return SurfacePtr(SDL_ConvertSurfaceFormat(shown, SDL_PIXELFORMAT_ARGB8888, 0));
}


SurfacePtr argb(SDL_Surface* surface)
{
    // Owned from the start, so the original is freed on every way out, even when the conversion
    // fails.
    SurfacePtr owned(surface);
    if (!owned) return nullptr;
    return SurfacePtr(SDL_ConvertSurfaceFormat(owned.get(), SDL_PIXELFORMAT_ARGB8888, 0));
}

// Mean difference per colour channel between the screenshot at (x, y) and the opaque
// pixels of `reference`.
double difference(SDL_Surface* shot, int x, int y, SDL_Surface* reference)
{
    double total = 0;
    long count = 0;
    for (int j = 0; j < reference->h; j += 2) {
        for (int i = 0; i < reference->w; i += 2) {
            const auto* row = static_cast<const Uint8*>(reference->pixels) + j * reference->pitch;
            Uint8 r, g, b, a;
            // Four bytes are read for each pixel, so `reference` has to be a 32-bit surface such
            // as argb() returns.
            SDL_GetRGBA(*reinterpret_cast<const Uint32*>(row + i * 4), reference->format, &r, &g, &b, &a);
            if (a != 255) continue;
            const Rgb seen = pixel_of(shot, x + i, y + j);
            total += std::abs(seen.r - r) + std::abs(seen.g - g) + std::abs(seen.b - b);
            count += 3;
        }
    }
    // With no opaque pixel sampled the answer is the largest difference there is, so an empty
    // comparison never looks like a match.
    return count ? total / count : 255;
}

bool shows_surface(SDL_Surface* surface, int x, int y)
{
    for (int j = 0; j < surface->h; ++j) {
        for (int i = 0; i < surface->w; ++i) {
            // Only where the image is opaque does the screen show exactly its colour.
            const auto* row = static_cast<const Uint8*>(surface->pixels) + j * surface->pitch;
            Uint8 r = 0, g = 0, b = 0, a = 0;
            SDL_GetRGBA(*reinterpret_cast<const Uint32*>(row + i * 4), surface->format, &r, &g, &b, &a);
            if (a == 255 && !(screen_pixel(x + i, y + j) == Rgb{r, g, b})) return false;
        }
    }
    // A surface without a single opaque pixel also ends up here and counts as shown.
    return true;
}

void WindowTest::SetUpTestSuite()
{
    // SDL reads these when its video and sound start, so they are set before the game is built.
    // The 1 replaces values already in the environment.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The player's own settings and kept game are no business of a test's.
    suiteGame = std::make_unique<WindowGame>(WindowOptions{}, std::nullopt, std::nullopt);
    // Set once for the suite and not again in SetUp(), so a test that changes the folder must put
    // it back.
    window_view().assetFolder = VARNHOLT_TEST_ASSETS;
}

void WindowTest::TearDownTestSuite() { suiteGame.reset(); }

void WindowTest::SetUp()
{
    window_view().initialise_assets();
    window_view().initialise_screen();
    window_view().initialise_fonts();
    window_view().initialise_sound();
    window_view().load_play_screen();
    // A fresh game each time, not one restarted from the test before.
    window_game().new_session().new_game();
    // Flushing drops only what is already queued, so pending system events are pumped in first.
    // This comes last because setting up the window can queue events too.
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

void WindowTest::start_play()
{
    // The background covers the whole screen, so drawn any later it would paint over what the new
    // game had put there.
    window_view().display_background("all");
    window_game().session().new_game();
    window_game().start_command_line();
}

void WindowTest::press(SDL_Keycode key, Uint16 mod)
{
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.state = SDL_PRESSED;
    event.key.keysym.sym = key;
    event.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    // The modifier travels in the event alone; SDL's own keyboard state does not change, and no
    // key-up follows.
    event.key.keysym.mod = mod;
    event.key.windowID = SDL_GetWindowID(window_view().window.get());
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

void WindowTest::press_quit()
{
    SDL_Event event{};
    event.type = SDL_QUIT;
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

void WindowTest::type_keys(const std::string& keys)
{
    for (char c : keys) {
        // SDL's key codes for letters are the lower-case ASCII codes, so "START" is sent as the
        // keys s, t, a, r, t. Return is left to the caller.
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        press(static_cast<SDL_Keycode>(c));
    }
}

int WindowTest::waiting_event_count()
{
    SDL_PumpEvents();
    // With no buffer and a peek, SDL only counts: the key presses stay queued, and other kinds of
    // event are left out.
    return SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_KEYDOWN, SDL_KEYDOWN);
}
