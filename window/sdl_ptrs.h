// Every SDL resource the window holds is owned by one of these, so replacing a picture,
// a font or the music on RESTART frees the old one and nothing is ever freed by hand.
#pragma once

#include <memory>

#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

// False once the process has begun to exit. When the display goes away under the game,
// Xlib ends the process from inside exit(), and the handles still held then are left to
// the system: destroying a window on the dead connection would wait for it for ever.
inline bool sdlHandlesReleasable = true;

struct SdlDeleter {
    void operator()(SDL_Surface* p) const { if (sdlHandlesReleasable) SDL_FreeSurface(p); }
    void operator()(SDL_Texture* p) const { if (sdlHandlesReleasable) SDL_DestroyTexture(p); }
    void operator()(SDL_Renderer* p) const { if (sdlHandlesReleasable) SDL_DestroyRenderer(p); }
    void operator()(SDL_Window* p) const { if (sdlHandlesReleasable) SDL_DestroyWindow(p); }
    void operator()(TTF_Font* p) const { if (sdlHandlesReleasable) TTF_CloseFont(p); }
    void operator()(Mix_Music* p) const { if (sdlHandlesReleasable) Mix_FreeMusic(p); }
};

using SurfacePtr = std::unique_ptr<SDL_Surface, SdlDeleter>;
using TexturePtr = std::unique_ptr<SDL_Texture, SdlDeleter>;
using RendererPtr = std::unique_ptr<SDL_Renderer, SdlDeleter>;
using WindowPtr = std::unique_ptr<SDL_Window, SdlDeleter>;
using FontPtr = std::unique_ptr<TTF_Font, SdlDeleter>;
using MusicPtr = std::unique_ptr<Mix_Music, SdlDeleter>;
