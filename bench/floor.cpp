// The floor the benchmark measures Varnholt against: the least an SDL2 window can do. It
// opens a 1600 x 900 window, fills its software surface, presents it once and notes when,
// then times a few more full-screen presents and waits to be ended.
#define SDL_MAIN_HANDLED
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

long long now_ns()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

int main()
{
    SDL_SetMainReady();
    // The same software window surface the game uses, with no OpenGL behind it.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("Floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1600, 900, 0);
    SDL_Surface* surface = window ? SDL_GetWindowSurface(window) : nullptr;
    if (!surface) return 1;
    std::FILE* log = std::getenv("VARNHOLT_FRAME_LOG") ? std::fopen(std::getenv("VARNHOLT_FRAME_LOG"), "a") : stdout;
    std::setvbuf(log, nullptr, _IOLBF, 0);

    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 200, 180, 140));
    SDL_UpdateWindowSurface(window);
    std::fprintf(log, "title 0 %d %lld\n", surface->w * surface->h, now_ns());

    // Its own full-screen present, the most a frame of the game should ever cost.
    for (int i = 0; i < 10; ++i) {
        const long long start = now_ns();
        SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 200, 180 + i, 140));
        SDL_UpdateWindowSurface(window);
        std::fprintf(log, "full %.3f %d %lld\n", (now_ns() - start) / 1e6, surface->w * surface->h, now_ns());
    }
    SDL_Event event;
    while (SDL_WaitEvent(&event) && event.type != SDL_QUIT) {
    }
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
