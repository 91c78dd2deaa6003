// The drawing half of the window: the window itself, the images and fonts from the assets
// folder, the backgrounds, the text pane's lines, the picture and its label. Everything is
// drawn on the canvas, a 1600 x 900 book of our own, in software; each present copies only
// what changed into the window's own surface, scaled to fit with its shape kept only when
// the window is not 1600 x 900: a resized or maximised window, or full screen.
#pragma once

#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "interpreter/game.h"
#include "session/book.h"
#include "session/text_pane.h"
#include "window/pane_geometry.h"
#include "window/sdl_ptrs.h"
#include "world/pictures.h"
#include "world/world.h"

// How the first window opens, as the player left the game or asked on the command line:
// its size (0 x 0: 1600 x 900), in full screen or not, maximised or not.
struct WindowStart {
    int width = 0, height = 0;
    bool fullScreen = false;
    bool maximised = false;
};

// The frame a window manager puts around the window.
struct FrameBorders {
    int top = 0, left = 0, bottom = 0, right = 0;
};
// Where a window of `wanted` size goes on a desktop whose usable area (the screen less its
// panels) is `usable`: as asked when it fits there with its frame, otherwise the largest of
// its shape that does; centred on that area, frame and all. The rectangle is the window's
// inside, without the frame.
SDL_Rect fitted_window(const SDL_Rect& usable, const FrameBorders& frame, SDL_Point wanted);

// The window and everything drawn in it. Its handles are released in the reverse of their
// making when it goes, and it goes before SDL is shut down.
class WindowView {
public:
    WindowView() = default;
    ~WindowView();
    WindowView(const WindowView&) = delete;
    WindowView& operator=(const WindowView&) = delete;

    // Finds the assets and checks that every file is there and readable, without decoding
    // any; on a RESTART it only stops the music, and what is loaded is used again.
    void initialise_assets();
    // The four fonts, opened once and kept for the life of the window.
    void initialise_fonts();
    // The sound device and the music file; without a device the game plays silently.
    void initialise_sound();
    // The window, made once and brought back to its windowed size on every start.
    void initialise_screen();

    // The title pages, decoded when shown; only the page on screen is kept.
    void show_title_image(TitlePage page);
    // On the title page, where a game is kept: its line of keys names the one that continues
    // that game, set in the window's own type over the line the picture has.
    void draw_continue_keys();
    // Play has begun: the title pages are let go.
    void release_title_pages();
    // The backgrounds and the caret, decoded once, when play first needs them.
    void load_play_screen();
    // The window's icon, set once the title page is up.
    void set_window_icon();

    // "left", "right" or "all"; anything else draws nothing.
    void display_background(const std::string& leftOrRightOrAll);
    void display_picture(const Picture& shown);
    // Asks for what has been drawn to be shown; present_frame shows it, once per command.
    void update_display() { presentWanted_ = true; }
    void present_frame();
    // The window was covered, resized or switched: everything is shown again at the next present.
    void screen_needs_showing();

    void fill_screen(Colour colour);
    void draw_image(SDL_Surface* surface, int x, int y);
    void draw_text(FontId font, Colour colour, const std::string& text, int x, int y);
    void draw_prompt();
    // A full command line: a stop mark beside the caret at `caretX` and a short note saying so.
    void draw_full_line_mark(int caretX);
    // The pane's twenty lines over the left background; each line's picture is rendered once
    // and reused while it scrolls up.
    void draw_pane(const PaneContents& shownPane);
    // Reading back: how many lines the pane is scrolled back from its newest ones; every
    // message brings it to 0.
    int pane_scrolled_back() const { return paneBack_; }
    // Shows the pane `lines` further back (negative: nearer the newest), as far as the lines
    // kept allow. Redraws the pane alone, not the command line, with a sign in the margin while
    // it is not at its newest lines.
    void scroll_pane_back(const PaneContents& shownPane, int lines);
    // Where the pane is drawn: the left page above the command line.
    SDL_Rect pane_area() const;

    // Out of full screen, back to the window's last size, as F12 and every restart have it.
    void set_windowed();
    bool is_full_screen() const;
    // The size the game itself last gave the window; any other size is the player's choice.
    SDL_Point size_given_by_the_game() const { return sizeGiven_; }

    // With VARNHOLT_FRAME_LOG naming a file, each present writes a line there: what caused it,
    // the milliseconds from that key to the frame shown, and the pixels it updated.
    void frame_cause(const char* cause);

    WindowStart windowStart;
    // Where the assets were found: "assets" in the working directory, else beside the game.
    std::filesystem::path assetFolder;

    // The window first, so that it goes last, after everything drawn for it.
    WindowPtr window;
    // The book's 1600 x 900 pixels, drawn in software and copied to the window on a present.
    SurfacePtr canvas;
    // The images, each kept at the size the game draws it, and each decoded only when first
    // needed: the title pages while the title screen shows them, the backgrounds and the caret
    // once play begins (kept across RESTARTs), a location's picture while it is shown.
    SurfacePtr titleScreen, instructionsScreen, creditsScreen;
    SurfacePtr background, backgroundLeft, backgroundRight, backgroundBottom;
    SurfacePtr caret, windowIcon;
    // The picture table: entry n holds "locationPicture<nn>.png" while it is on screen.
    std::array<SurfacePtr, maxLocations - 1> image;
    // Indexed by FontId.
    std::array<FontPtr, labelFont + 1> fonts;
    // The small lettering of the sign shown while the pane is scrolled back.
    FontPtr signFont;
    MusicPtr musicTrack;
    // False when no sound device could be opened: the game then plays without music.
    bool soundAvailable = false;

private:
    SurfacePtr decode(const std::string& fileName);
    SurfacePtr widened(SurfacePtr decoded, const std::string& fileName);
    SurfacePtr load_image(const std::string& fileName);
    SurfacePtr scaled_image(SurfacePtr source, int width, int height, const std::string& fileName);
    SurfacePtr load_background(const std::string& fileName, int width, int height);
    FontPtr load_font(const std::string& fileName, int size);
    void note_changed(const SDL_Rect& rect);
    std::FILE* frame_log();
    SDL_Point wanted_size() const;
    std::optional<SDL_Rect> usable_area() const;
    void give_window_size(int width, int height);
    void place_in_frame();
    void open_window();
    void draw_pane_lines(const PaneContents& shownPane, int back);
    void draw_more_below_sign();

    bool soundTried_ = false;
    // The title page of the first game, decoded beside the window's making so that it is ready
    // the moment the window is.
    std::future<SurfacePtr> earlyTitle_;
    // What was drawn since the last present, and whether the whole window must be shown again.
    std::vector<SDL_Rect> changed_;
    bool presentWanted_ = false;
    bool showEverything_ = true;
    SDL_Surface* lastShown_ = nullptr;
    // The pane's lines as last drawn, each with its rendered picture, reused while it scrolls.
    struct RenderedLine {
        std::u32string text;
        SurfacePtr surface;
    };
    std::array<RenderedLine, paneMaxLines + 1> paneLines_;
    int paneBack_ = 0;
    SDL_Point sizeGiven_{0, 0};
    // The window's size when last shown out of full screen, to go back to.
    SDL_Point lastWindowedSize_{0, 0};
    // Whether the window has been placed allowing for its frame, which is known only once shown.
    bool placedInFrame_ = false;
    // The frame log, for measuring: what caused the next frame, and when.
    struct FileCloser {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
    std::unique_ptr<std::FILE, FileCloser> frameLog_;
    bool frameLogChecked_ = false;
    const char* nextFrameCause_ = nullptr;
    std::chrono::steady_clock::time_point causeTime_;
};

// Where the assets are: "assets" in the working directory, else beside the game.
std::filesystem::path find_asset_folder();

// The game cannot go on. Thrown from wherever that is found (a loader, the window's set-up)
// up to main, which reports it and returns 1.
struct FatalError : std::runtime_error {
    FatalError(const std::string& message, std::string box) : std::runtime_error(message), boxMessage(std::move(box)) {}
    // What the message box says, when it says otherwise than standard error.
    std::string boxMessage;
};
[[noreturn]] void fatal_error(const std::string& message, const std::string& boxMessage = "");
// Says why on standard error, and in a message box where there is a display; called once the
// window is gone, and leaves SDL shut down.
void report_fatal_error(const FatalError& error);
// A file the game cannot do without failed to load: a fatal error naming it and why.
[[noreturn]] void asset_failure(const std::filesystem::path& path, const std::string& reason);
