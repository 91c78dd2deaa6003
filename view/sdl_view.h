// The drawing half of the view: the window, the images and fonts from the assets folder,
// the backgrounds, the text pane's lines, the picture and its label. Everything is drawn
// on DISPLAYSURF, a 1600 x 900 screen of our own, and each display update shows it in the
// window scaled to fit, so full screen works on whatever mode the desktop has.
#pragma once

#include <array>
#include <filesystem>
#include <string>

#include "view/sdl_ptrs.h"
#include "view/text_pane.h"
#include "world/world.h"

constexpr int BACKGROUNDSCALEX = 1600;
constexpr int BACKGROUNDSCALEY = 900;
extern int screenWidth;
extern int screenHeight;

// The images, each kept at the size the game draws it.
extern SurfacePtr titleScreen, instructionsScreen, creditsScreen;
extern SurfacePtr background, backgroundLeft, backgroundRight, backgroundBottom;
extern SurfacePtr square, windowIcon;
// The picture table: entry n holds "locationPicture<nn>.png"; 0 and 29 to 33 stay empty.
extern std::array<SurfacePtr, maxLocations - 1> image;
constexpr int pictureCount = 28;
// font01 to font04, indexed by the pane's FontId.
extern std::array<FontPtr, font04 + 1> fonts;
extern MusicPtr musicTrack;
// False when no sound device could be opened: the game then plays without music.
extern bool soundAvailable;

extern WindowPtr window;
extern RendererPtr renderer;
extern TexturePtr screenTexture;
extern SurfacePtr DISPLAYSURF;

// Where the assets were found: "assets" in the working directory, else beside the game.
extern std::filesystem::path assetFolder;
std::filesystem::path find_asset_folder();

void initialise_other_variables();
void initialise_assets();
void initialise_fonts();
void initialise_screen();

// "left", "right" or "all"; anything else draws nothing.
void display_background(const std::string& leftOrRightOrAll);
void display_picture(int locationToUse);
void update_display();

void fill_screen(Colour colour);
void draw_image(SDL_Surface* surface, int x, int y);
void draw_text(FontId font, Colour colour, const std::string& text, int x, int y);
void draw_prompt();
// Back to a 1600 x 900 window, as every start and restart has it.
void set_windowed();
bool is_full_screen();

// The game cannot go on: say why on standard error, and in a message box where there is a
// display, and leave with status 1.
[[noreturn]] void fatal_error(const std::string& message);
// A file the game cannot do without failed to load: say which and why, on standard error
// and in a message box where there is a display, and leave with status 1.
[[noreturn]] void asset_failure(const std::filesystem::path& path, const std::string& reason);
// Frees the images and the music (stopping it), as a restart does before reading them again.
void release_assets();
// Frees every picture, font, the music and the window, then shuts SDL down.
void release_media();
