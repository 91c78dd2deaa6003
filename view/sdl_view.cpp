/*
 * Draws the game on an off-screen surface, DISPLAYSURF, and copies that surface to the window
 * whenever update_display is called. The assets are read before the window opens, since
 * initialise_screen gives the window the icon that initialise_assets has loaded. Both can run
 * again for a restart: the images, music and fonts are then replaced, while the window, renderer
 * and surface are kept. Loading errors end in fatal_error, which releases everything and leaves
 * the program, so code after a failed check can rely on its pointer. The frontend_ functions at
 * the end connect the text pane and the rest of the game to this drawing.
 */
#include "view/sdl_view.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <SDL_image.h>

#include "shell/asset_folder.h"
#include "view/frontend.h"

// Both stay 0 until initialise_other_variables or initialise_screen runs. update_display divides
// by them, but it returns early until there is a renderer, which is created after they are set.
int screenWidth = 0;
int screenHeight = 0;

SurfacePtr titleScreen, instructionsScreen, creditsScreen;
SurfacePtr background, backgroundLeft, backgroundRight, backgroundBottom;
SurfacePtr square, windowIcon;
// Entries are indexed by picture number from 1, so entry 0 is left empty.
std::array<SurfacePtr, maxLocations - 1> image;
std::array<FontPtr, font04 + 1> fonts;
MusicPtr musicTrack;
bool soundAvailable = false;

WindowPtr window;
RendererPtr renderer;
TexturePtr screenTexture;
SurfacePtr DISPLAYSURF;

std::filesystem::path assetFolder;

void fatal_error(const std::string& message)
{
    std::fprintf(stderr, "Varnholt: %s\n", message.c_str());
    // A message box only where there is a display to show it on.
    const char* driver = SDL_WasInit(SDL_INIT_VIDEO) ? SDL_GetCurrentVideoDriver() : nullptr;
    // The driver is null when video was not started, and the dummy and offscreen drivers have no
    // visible screen; in these cases standard error alone carries the message.
    if (driver && std::strcmp(driver, "dummy") != 0 && std::strcmp(driver, "offscreen") != 0) {
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Varnholt", message.c_str(), window.get());
    }
    // Comes after the message box, which uses the window as its parent.
    release_media();
    std::exit(1);
}

namespace {

// Images keep the pixel format they are read in, widened to 32 bits so that they can be
// stretched; nothing here needs the window.
SurfacePtr load_image(const std::string& fileName)
{
    const auto path = assetFolder / fileName;
    SurfacePtr loaded(IMG_Load(path.string().c_str()));
    if (!loaded) asset_failure(path, IMG_GetError());
    SurfacePtr wide(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!wide) asset_failure(path, SDL_GetError());
    return wide;
}

// Scaled smoothly, every pixel a blend of its neighbours, never by dropping or doubling pixels.
SurfacePtr scaled_image(SurfacePtr source, int width, int height, const std::string& fileName)
{
    // An image already of the right size is handed straight back, without a second copy.
    if (source->w == width && source->h == height) return source;
    SurfacePtr scaled(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    // The linear stretch works on 32-bit surfaces of one format, which is why load_image converts
    // every file to ARGB8888 first.
    if (!scaled || SDL_SoftStretchLinear(source.get(), nullptr, scaled.get(), nullptr) != 0) {
        asset_failure(assetFolder / fileName, SDL_GetError());
    }
    return scaled;
}

SurfacePtr load_image(const std::string& fileName, int width, int height)
{
    return scaled_image(load_image(fileName), width, height, fileName);
}

FontPtr load_font(const std::string& fileName, int size)
{
    const auto path = assetFolder / fileName;
    FontPtr font(TTF_OpenFont(path.string().c_str(), size));
    if (!font) asset_failure(path, TTF_GetError());
    return font;
}

MusicPtr load_music(const std::string& fileName)
{
    const auto path = assetFolder / fileName;
    // Returns an empty pointer when there is no sound, so musicTrack may be null in a game that
    // runs normally.
    if (!soundAvailable) {
        // Without a sound device the mixer cannot decode, but a missing file is still an error.
        SDL_RWops* file = SDL_RWFromFile(path.string().c_str(), "rb");
        if (!file) asset_failure(path, SDL_GetError());
        // SDL_RWsize gives a negative number when the size cannot be told, and that is treated
        // like an empty file.
        const Sint64 size = SDL_RWsize(file);
        SDL_RWclose(file);
        if (size <= 0) asset_failure(path, "the file is empty");
        return nullptr;
    }
    MusicPtr music(Mix_LoadMUS(path.string().c_str()));
    if (!music) asset_failure(path, Mix_GetError());
    return music;
}

SDL_Color sdl_colour(Colour colour) { return SDL_Color{colour.r, colour.g, colour.b, 255}; }

}  // namespace

std::filesystem::path find_asset_folder()
{
    std::filesystem::path programFolder;
    if (char* base = SDL_GetBasePath()) {
        programFolder = base;
        SDL_free(base);
        // SDL's base path ends in a separator, so "/games/x/" has no file name and its parent_path
        // is "/games/x". If SDL gives no base path, the folder stays empty.
        if (!programFolder.has_filename()) programFolder = programFolder.parent_path();
    }
    const auto candidates = asset_folder_candidates(programFolder);
    if (auto folder = first_asset_folder(candidates)) return *folder;
    // asset_failure does not return, so this path needs no return value.
    asset_failure("assets", missing_asset_folder_message(candidates));
}

void initialise_other_variables()
{
    screenWidth = BACKGROUNDSCALEX;
    screenHeight = BACKGROUNDSCALEY;
}

void initialise_assets()
{
    // The search is made once; a restart reads from the same folder again.
    if (assetFolder.empty()) assetFolder = find_asset_folder();
    // A restart lets go of the old images and music before reading them again, so that
    // two sets are never held at once.
    release_assets();
    titleScreen = load_image("titleScreen01.jpg");
    instructionsScreen = load_image("instructionsScreen01.jpg");
    creditsScreen = load_image("creditsScreen01.jpg");
    background = load_image("8cEbq5qMi v3.png", BACKGROUNDSCALEX, BACKGROUNDSCALEY);
    backgroundLeft = load_image("backgroundLeft v3.png", static_cast<int>(BACKGROUNDSCALEX * 0.5), BACKGROUNDSCALEY);
    // Fractions are cut off by the casts: the right background becomes 768 wide (from 768.9), and
    // the bottom one below 112 high (from 112.5).
    backgroundRight = load_image("backgroundRight v3.png", static_cast<int>(BACKGROUNDSCALEX * 0.4805936073059361),
                                 BACKGROUNDSCALEY);
    backgroundBottom = load_image("backgroundBottom v3b.png", BACKGROUNDSCALEX, static_cast<int>(BACKGROUNDSCALEY * 0.125));
    square = load_image("square03.png");
    // Read with the other images so that a broken icon stops the game before its window opens.
    windowIcon = load_image("icon01.png");
    for (int n = 1; n <= pictureCount; ++n) {
        char name[32];
        // Numbers are padded to two digits, so picture 7 is read from "locationPicture07.png".
        std::snprintf(name, sizeof name, "locationPicture%02d.png", n);
        SurfacePtr file = load_image(name);
        // Multiplying before dividing keeps the quarter: a width of 333 gives 1665 / 4 = 416. Both
        // sizes are taken before the surface is moved away on the next line.
        const int width = file->w * 5 / 4, height = file->h * 5 / 4;  // 1.25 times, fraction dropped
        image[n] = scaled_image(std::move(file), width, height, name);
    }
    // Loading the music again stops the old one, if it was playing.
    musicTrack = load_music("music.mp3");
}

void initialise_fonts()
{
    // Old fonts are closed before new ones are opened. SDL_ttf must already be running, or the
    // first load ends the game.
    for (auto& font : fonts) font.reset();
    fonts[font01] = load_font("Cascadia.ttf", 25);
    fonts[font02] = load_font("Cascadia.ttf", 25);
    fonts[font03] = load_font("Cascadia.ttf", 25);
    fonts[font04] = load_font("Typo.ttf", 36);
}

void initialise_screen()
{
    screenWidth = BACKGROUNDSCALEX;
    screenHeight = BACKGROUNDSCALEY;
    // The window, renderer, texture and surface are made once. Later calls find the window there
    // and just bring it back to its normal size.
    if (!window) {
        window.reset(SDL_CreateWindow("Varnholt", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, screenWidth,
                                      screenHeight, SDL_WINDOW_ALLOW_HIGHDPI));
        if (!window) fatal_error(std::string("cannot open the window: ") + SDL_GetError());
        renderer.reset(SDL_CreateRenderer(window.get(), -1, 0));
        // If no renderer can be had by SDL's own choice, the software one is tried before giving
        // up.
        if (!renderer) renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE));
        if (!renderer) fatal_error(std::string("cannot draw in the window: ") + SDL_GetError());
        // The screen is always 1600 x 900 for the game; the renderer fits it to the window,
        // to a full-screen desktop of any shape (with black bars) and to high-density pixels.
        SDL_RenderSetLogicalSize(renderer.get(), screenWidth, screenHeight);
        // The texture and DISPLAYSURF share one pixel format and size, so update_display can copy
        // the raw pixels across without converting them. Change one and the other must follow.
        screenTexture.reset(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                              screenWidth, screenHeight));
        DISPLAYSURF.reset(SDL_CreateRGBSurfaceWithFormat(0, screenWidth, screenHeight, 32, SDL_PIXELFORMAT_RGB888));
        if (!screenTexture || !DISPLAYSURF) fatal_error(std::string("cannot draw in the window: ") + SDL_GetError());
    } else {
        set_windowed();
    }
    SDL_SetWindowTitle(window.get(), "Varnholt");
    SDL_SetWindowIcon(window.get(), windowIcon.get());
    fill_screen(BLACK);
    update_display();
}

void set_windowed()
{
    // Full screen is left first, so that the new size applies to the ordinary window. The window
    // must already exist.
    if (is_full_screen()) SDL_SetWindowFullscreen(window.get(), 0);
    SDL_SetWindowSize(window.get(), BACKGROUNDSCALEX, BACKGROUNDSCALEY);
}

bool is_full_screen() { return (SDL_GetWindowFlags(window.get()) & SDL_WINDOW_FULLSCREEN) != 0; }

void fill_screen(Colour colour)
{
    SDL_FillRect(DISPLAYSURF.get(), nullptr, SDL_MapRGB(DISPLAYSURF->format, colour.r, colour.g, colour.b));
}

void draw_image(SDL_Surface* surface, int x, int y)
{
    // Lets callers pass on a picture that was not loaded or a text that failed to render; nothing
    // is drawn then.
    if (!surface) return;
    // The blit uses only the position and writes the clipped area back into the rectangle, hence a
    // local one.
    SDL_Rect where{x, y, 0, 0};
    SDL_BlitSurface(surface, nullptr, DISPLAYSURF.get(), &where);
}

void draw_text(FontId font, Colour colour, const std::string& text, int x, int y)
{
    if (text.empty()) return;  // an empty line draws nothing
    // The surface is rendered afresh on each call and freed on return; x and y are its top left
    // corner.
    SurfacePtr rendered(TTF_RenderUTF8_Blended(fonts[font].get(), text.c_str(), sdl_colour(colour)));
    draw_image(rendered.get(), x, y);
}

void draw_prompt() { draw_text(font02, GREY, ">", textArea[1].xLeft, textArea[1].yBottom + 32); }

void display_background(const std::string& leftOrRightOrAll)
{
    if (leftOrRightOrAll == "left") {
        draw_image(backgroundLeft.get(), 0, 0);
        // The left background covers the prompt's place, so the prompt is drawn again after it;
        // the same holds for "all" below.
        draw_prompt();
    } else if (leftOrRightOrAll == "right") {
        // Set against the right edge: a background 768 wide starts at x = 832.
        draw_image(backgroundRight.get(), screenWidth - backgroundRight->w, 0);
    } else if (leftOrRightOrAll == "all") {
        draw_image(background.get(), 0, 0);
        draw_prompt();
    }
}

void display_picture(int locationToUse)
{
    // Wipes the previous picture and label, so a place with neither shows a bare panel.
    display_background("right");
    // On a screen 1600 wide this is 800 + 400 - 36 = 1164, the line on which both picture and
    // label are centred.
    const int centreX = screenWidth / 2 + screenWidth / 4 - 36;
    const Location& here = location[locationToUse];
    // `at` throws for a number outside the table, while an empty entry within it merely leaves the
    // picture out.
    if (SDL_Surface* picture = image.at(here.image).get()) {
        draw_image(picture, centreX - picture->w / 2, screenHeight / 2 - 64 - picture->h / 2);
    }
    std::string label = here.imageLabel;
    std::transform(label.begin(), label.end(), label.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    if (!label.empty()) {
        // Rendered here and not through draw_text, because the label's size is needed to centre
        // it.
        SurfacePtr rendered(TTF_RenderUTF8_Blended(fonts[font04].get(), label.c_str(), sdl_colour(BLACK)));
        if (rendered) draw_image(rendered.get(), centreX - rendered->w / 2, screenHeight / 2 + 186 - rendered->h / 2);
    }
    update_display();
}

void update_display()
{
    if (!renderer) return;
    // Whole multiples of the screen stay crisp with plain pixel copies; any other size is blended.
    int outputWidth = 0, outputHeight = 0;
    // This is the real size in pixels, not the logical 1600 x 900, so high-density screens are
    // measured correctly.
    SDL_GetRendererOutputSize(renderer.get(), &outputWidth, &outputHeight);
    const int scale = std::min(outputWidth / screenWidth, outputHeight / screenHeight);
    // The scale is the smaller of the two ratios, so one exact side is enough. An output of 1600 x
    // 1200 has scale 1 and a matching width: plain copies with bars. At 1920 x 1080 the scale is
    // also 1 but neither side matches, so the picture is blended.
    const bool wholeMultiple = scale >= 1 && (outputWidth == scale * screenWidth || outputHeight == scale * screenHeight);
    SDL_SetTextureScaleMode(screenTexture.get(), wholeMultiple ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    SDL_UpdateTexture(screenTexture.get(), nullptr, DISPLAYSURF->pixels, DISPLAYSURF->pitch);
    SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, 255);
    // Clears the whole output, which paints the bars around the picture black.
    SDL_RenderClear(renderer.get());
    SDL_RenderCopy(renderer.get(), screenTexture.get(), nullptr, nullptr);
    SDL_RenderPresent(renderer.get());
}

void asset_failure(const std::filesystem::path& path, const std::string& reason)
{
    fatal_error("cannot load \"" + path.string() + "\": " + reason);
}

void release_assets()
{
    // Mix_QuerySpec gives 0 while the mixer is not open, so music is halted only when there is a
    // mixer to halt it.
    if (Mix_QuerySpec(nullptr, nullptr, nullptr)) Mix_HaltMusic();
    musicTrack.reset();
    for (auto& picture : image) picture.reset();
    for (SurfacePtr* surface : {&titleScreen, &instructionsScreen, &creditsScreen, &background, &backgroundLeft,
                                &backgroundRight, &backgroundBottom, &square}) {
        surface->reset();
    }
    // The icon stays until a new one is read: the window may still be showing it.
}

// fatal_error can call this at any stage of starting up, so it has to cope with pointers that are
// still empty and libraries that were not started.
void release_media()
{
    release_assets();
    for (auto& font : fonts) font.reset();
    windowIcon.reset();
    DISPLAYSURF.reset();
    // What depends on something else goes first: the texture before its renderer, the renderer
    // before its window, and all of them, like the fonts and music, before the libraries that made
    // them shut down.
    screenTexture.reset();
    renderer.reset();
    window.reset();
    if (Mix_QuerySpec(nullptr, nullptr, nullptr)) Mix_CloseAudio();
    Mix_Quit();
    if (TTF_WasInit()) TTF_Quit();
    IMG_Quit();
    SDL_Quit();
}

// The pane's lines: twenty of them, redrawn in full over the left background on every message.
void frontend_line_scrolled_in(const std::string&) {}

void frontend_redraw_pane()
{
    // Covers the old lines, which would otherwise show through the new ones.
    display_background("left");
    const TextArea& pane = textArea[1];
    for (int k = pane.maxLines; k >= 1; --k) {
        draw_text(font01, BLACK, u32_to_utf8(textLine[k]), pane.xLeft, pane.yBottom - pane.lineGap * k);
    }
}

// display_picture ends with its own update_display, so the picture appears at once, along with any
// pane lines drawn before it.
void frontend_display_picture(int locationToUse) { display_picture(locationToUse); }

// frontend_redraw_pane draws on the surface alone, so new pane lines reach the window through a
// call such as this.
void frontend_update_display() { update_display(); }
