#include "window/sdl_game.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <vector>

#include <SDL_image.h>

#include "persistence/save_game.h"
#include "session/command_line.h"
#include "session/text_pane.h"
#include "native/kept_game.h"
#include "native/settings.h"
#include "window/sdl_view.h"
#include "world/world.h"

int squareX = squareStartX;
int squareY = 0;

namespace {

// Page Up and Page Down move by a pane less one line, so the line read last stays in sight.
constexpr int pageLines = paneMaxLines - 1;
// Lines per notch of the mouse wheel.
constexpr int wheelLines = 3;

// The window was closed, or QUIT confirmed: every loop returns, and main after them.
bool endRequested = false;

bool instructionsShowing = false;
bool creditsShowing = false;

// The settings as the game will be found next time, kept in a file of the player's.
RememberedSettings settings;
std::optional<std::filesystem::path> settingsFolder;
bool settingsWriteFailed = false;
// --mute: the first title page of this launch is silent, whatever the settings say.
bool silenced = false;
// The remembered window size before the last one noted.
SDL_Point sizeBeforeLastNoted{0, 0};

// What the game asks of the window: the pane and the picture drawn in software, the music
// played by the mixer and remembered as the player leaves it.
struct WindowScreen : Screen {
    void redraw_pane(const PaneContents& pane) override { draw_pane(pane); }
    void display_picture(const Picture& picture) override { ::display_picture(picture); }
    void update_display() override { ::update_display(); }
    void music(const std::string& playOrStop) override
    {
        ::music(playOrStop);
        settings.music_chosen(playOrStop == "play");
        remember_settings();
    }
    // The window shows the twenty lines it redraws; the lines above wait for Page Up.
    void pane_restored(const std::vector<std::string>&) override {}
};

WindowScreen windowScreen;
NoKeeping keepsNothing;
std::optional<FileKeeping> fileKeeping;
std::unique_ptr<Session> session;

Keeping& keeping() { return fileKeeping ? static_cast<Keeping&>(*fileKeeping) : keepsNothing; }

// What keeping the game has to tell (a keep that failed, a game that could not be read or
// removed, another copy playing) goes to standard error, and to the pane as well: a player
// of the window sees nothing else. Said as the pane says anything, so it is read back and
// kept with the game; a control character in a folder's name is left out, as the pane
// shows none. True when something was said.
bool show_keeping_notices()
{
    if (!fileKeeping) return false;
    const std::vector<std::string> notices = fileKeeping->notices();
    for (std::string notice : notices) {
        std::erase_if(notice, [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f || c == '~'; });
        if (!notice.empty()) notice[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(notice[0])));
        window_session().say(notice);
    }
    return !notices.empty();
}

// The window's size is remembered only when the player chose it: a size the game gave the
// window to fit a small desktop is not, so that a larger screen later gets the whole book.
void note_window_size()
{
    if (!window) return;
    const Uint32 flags = SDL_GetWindowFlags(window.get());
    if (flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) return;
    settings.now.maximised = (flags & SDL_WINDOW_MAXIMIZED) != 0;
    int width = 0, height = 0;
    SDL_GetWindowSize(window.get(), &width, &height);
    if (settings.now.maximised) {
        // The maximised size may have come before word that the window was maximised.
        if (settings.now.windowWidth == width && settings.now.windowHeight == height) {
            settings.now.windowWidth = sizeBeforeLastNoted.x;
            settings.now.windowHeight = sizeBeforeLastNoted.y;
        }
        return;
    }
    // Back at the game's own size, the size asked for at the start stands.
    const SDL_Point given = size_given_by_the_game();
    const SDL_Point chosen = width == given.x && height == given.y ? SDL_Point{windowStart.width, windowStart.height}
                                                                   : SDL_Point{width, height};
    if (chosen.x == settings.now.windowWidth && chosen.y == settings.now.windowHeight) return;
    sizeBeforeLastNoted = SDL_Point{settings.now.windowWidth, settings.now.windowHeight};
    settings.now.windowWidth = chosen.x;
    settings.now.windowHeight = chosen.y;
}

// Everything waiting in the queue now, oldest first: one pass of a loop handles this batch.
std::vector<SDL_Event> waiting_events()
{
    std::vector<SDL_Event> batch;
    SDL_PumpEvents();
    SDL_Event chunk[32];
    int count = 0;
    while ((count = SDL_PeepEvents(chunk, 32, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT)) > 0) {
        batch.insert(batch.end(), chunk, chunk + count);
    }
    return batch;
}

// The desktop may have covered the window or changed its size: show the screen again.
void handle_window_event(const SDL_Event& event)
{
    if (event.type != SDL_WINDOWEVENT) return;
    const auto what = event.window.event;
    if (what == SDL_WINDOWEVENT_EXPOSED || what == SDL_WINDOWEVENT_SIZE_CHANGED || what == SDL_WINDOWEVENT_RESTORED) {
        screen_needs_showing();
    }
    if (what == SDL_WINDOWEVENT_SIZE_CHANGED || what == SDL_WINDOWEVENT_MAXIMIZED || what == SDL_WINDOWEVENT_RESTORED) {
        note_window_size();
    }
}

// Keys by their key codes, so the layout, Shift and Caps Lock change nothing.
char typed_character(SDL_Keycode key)
{
    if (key >= SDLK_a && key <= SDLK_z) return static_cast<char>('A' + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9) return static_cast<char>('0' + (key - SDLK_0));
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return static_cast<char>('1' + (key - SDLK_KP_1));
    if (key == SDLK_KP_0) return '0';
    if (key == SDLK_SPACE) return ' ';
    return 0;
}

// Ctrl, Alt and the system key make a key a command to the desktop, never a letter.
bool command_modifier(Uint16 mod) { return (mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI)) != 0; }

bool paste_key(const SDL_Keysym& key)
{
    return (key.sym == SDLK_v && (key.mod & KMOD_CTRL) && !(key.mod & (KMOD_ALT | KMOD_GUI))) ||
           (key.sym == SDLK_INSERT && (key.mod & KMOD_SHIFT) && !command_modifier(key.mod));
}

void draw_caret()
{
    draw_image(square.get(), squareX, squareY);
}

// Shift, Ctrl, Alt, AltGr, Super, Caps Lock and Num Lock pressed alone are no keys to the
// title page: Shift+I must reach the I, not start the game on the Shift.
bool modifier_key(SDL_Keycode key)
{
    switch (key) {
    case SDLK_LSHIFT: case SDLK_RSHIFT: case SDLK_LCTRL: case SDLK_RCTRL: case SDLK_LALT: case SDLK_RALT:
    case SDLK_LGUI: case SDLK_RGUI: case SDLK_MODE: case SDLK_CAPSLOCK: case SDLK_NUMLOCKCLEAR:
        return true;
    default:
        return false;
    }
}

[[noreturn]] void no_display(const std::string& why)
{
    throw NoDisplay("Varnholt: cannot show the window: " + why + "; try ./play --text to play in this terminal.");
}

// Over ssh or from a console there is no desktop to show the window on, and SDL would quietly
// fall back to drawing where nobody can see it. Asking for a driver by SDL_VIDEODRIVER is
// the player's own choice, and is respected.
bool video_driver_chosen()
{
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    return asked && *asked;
}

void check_a_display_is_named()
{
#if defined(__unix__) && !defined(__APPLE__) && !defined(__ANDROID__)
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if (!video_driver_chosen() && !(x && *x) && !(wayland && *wayland)) {
        no_display("there is no display (neither DISPLAY nor WAYLAND_DISPLAY is set)");
    }
#endif
}

void open_the_display()
{
    if (SDL_Init(SDL_INIT_VIDEO) != 0) no_display(std::string("no display could be opened (") + SDL_GetError() + ")");
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!video_driver_chosen() && driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0)) {
        SDL_Quit();
        no_display("no display could be opened");
    }
}

}  // namespace

Session& window_session()
{
    if (!session) session = std::make_unique<Session>(windowScreen, keeping());
    return *session;
}

Session& new_window_session()
{
    session.reset();
    endRequested = false;
    return window_session();
}

void keep_games_in(const std::filesystem::path& folder)
{
    fileKeeping.emplace(folder, "window-game.txt", std::cerr);
    session.reset();
}

void keep_no_games()
{
    fileKeeping.reset();
    session.reset();
}

void begin_window_game()
{
    window_session().begin();
    show_keeping_notices();
}

void initialise_settings(const WindowOptions& asked)
{
    settingsFolder = settings_folder();
    if (settingsFolder) {
        settings.now = read_settings(*settingsFolder, std::cerr);
        settings.kept();
    }
    silenced = asked.mute;
    windowStart.width = settings.now.windowWidth;
    windowStart.height = settings.now.windowHeight;
    windowStart.fullScreen = asked.fullScreen.value_or(settings.now.fullScreen);
    windowStart.maximised = settings.now.maximised;
}

void remember_settings()
{
    note_window_size();
    if (!settings.unkept() || !settingsFolder || settingsWriteFailed) return;
    if (write_settings(*settingsFolder, settings.now)) {
        settings.kept();
    } else {
        // Said once: the game plays on, it only forgets.
        settingsWriteFailed = true;
        std::fprintf(stderr, "Varnholt: cannot write the settings in %s; they will not be remembered.\n",
                     settingsFolder->string().c_str());
    }
}

void initialise_media()
{
    // Registered after every global handle was made, so it runs before their destructors:
    // nothing talks to SDL once the process is on its way out.
    std::atexit([] { sdlHandlesReleasable = false; });
    SDL_SetMainReady();
    // On Windows the game draws its own pixels rather than being enlarged by the system.
    SDL_SetHint(SDL_HINT_WINDOWS_DPI_AWARENESS, "system");
    // A game that sits waiting for the next command lets the screen saver and the desktop's
    // compositor go on as they would for any other window.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    check_a_display_is_named();
    // The assets are checked, and the title page begins decoding, while the display opens.
    initialise_assets();
    open_the_display();
    // A page of a book drawn in software: X11 takes the pixels as they are, with no OpenGL
    // driver loaded behind the window (which costs a second and tens of megabytes).
    if (std::strcmp(SDL_GetCurrentVideoDriver(), "x11") == 0) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Keys are read one by one by their codes; no input method needs to compose text.
    SDL_StopTextInput();
    // SDL_image starts each decoder when it first needs it.
    if (TTF_Init() != 0) fatal_error(std::string("cannot start the font renderer: ") + TTF_GetError());
}

void game_loop()
{
    while (!endRequested) {
        initialise_other_variables();
        initialise_assets();
        initialise_screen();
        title_screen();
        if (endRequested) break;
        display_background("all");
        // The game in progress, with its pane and picture, or a new one on the journal page;
        // after a RESTART always a new one, which can still UNDO back into the old.
        begin_window_game();
        check_keyboard_input();
    }
    finish_game();
}

void show_title_page()
{
    endRequested = false;
    SDL_SetWindowTitle(window.get(), "Varnholt");
    // The title page is the first thing the player sees, before anything else is read.
    fill_screen(BLACK);
    show_title_image(TitlePage::title);
    frame_cause("title");
    update_display();
    present_frame();
    initialise_sound();
    if (settings.title_page_shown(silenced)) music("play");
    remember_settings();
    instructionsShowing = false;
    creditsShowing = false;
}

bool title_screen_pass()
{
    bool started = false;
    // The whole batch is handled even after the key that starts the game, so a window
    // close that came with it still ends the game.
    for (const SDL_Event& event : waiting_events()) {
        if (event.type == SDL_QUIT) {
            end_game();
            started = true;
            continue;
        }
        handle_window_event(event);
        // A key held down on the title page does not run on into the game.
        if (event.type != SDL_KEYDOWN || event.key.repeat) continue;
        const SDL_Keycode key = event.key.keysym.sym;
        if (modifier_key(key)) continue;
        if (key == SDLK_i && !instructionsShowing) {
            show_title_image(TitlePage::instructions);
            update_display();
            instructionsShowing = true;
            creditsShowing = false;
        } else if (key == SDLK_c && !creditsShowing) {
            show_title_image(TitlePage::credits);
            update_display();
            creditsShowing = true;
            instructionsShowing = false;
        } else {
            started = true;
        }
    }
    if (!started) present_frame();
    return started;
}

void title_screen()
{
    show_title_page();
    // Read while the player looks at the title page; kept for every later game.
    set_window_icon();
    initialise_fonts();
    // Wait for the player rather than asking the queue again and again.
    do {
        SDL_WaitEvent(nullptr);
    } while (!title_screen_pass());
    release_title_pages();
    fill_screen(BLACK);
}

void start_command_line()
{
    window_session().set_line("");
    squareX = squareStartX;
    squareY = screenHeight - 111;
    draw_caret();
    // The first frame in which the player's keys reach the command line, not the title page.
    frame_cause("play");
    update_display();
    present_frame();
}

void check_keyboard_input()
{
    start_command_line();
    for (;;) {
        SDL_WaitEvent(nullptr);
        if (!command_loop_pass()) return;
    }
}

bool command_loop_pass()
{
    for (const SDL_Event& event : waiting_events()) {
        if (event.type == SDL_QUIT) {
            end_game();
            return false;
        }
        handle_window_event(event);
        if (event.type == SDL_MOUSEWHEEL) {
            const int notches = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y;
            command_line_wheel(notches);
        }
        // On RESTART the rest of the batch is dropped: the new game starts from a clean slate.
        if (event.type == SDL_KEYDOWN && !command_line_press(event.key.keysym)) return false;
    }
    // Whatever the batch changed is shown at once, in one frame; only then is the game kept,
    // so keeping it never delays what the player sees.
    present_frame();
    window_session().keep();
    if (show_keeping_notices()) present_frame();
    return true;
}

bool command_line_press(const SDL_Keysym& key)
{
    // Reading back moves only the pane; the command line stays as it is.
    if ((key.sym == SDLK_PAGEUP || key.sym == SDLK_PAGEDOWN) && !command_modifier(key.mod)) {
        scroll_pane_back(window_session().pane(), key.sym == SDLK_PAGEUP ? pageLines : -pageLines);
        return true;
    }
    frame_cause(key.sym == SDLK_RETURN ? "enter" : "key");
    const bool paste = paste_key(key);
    const char typed = command_modifier(key.mod) ? 0 : typed_character(key.sym);
    const bool recall = (key.sym == SDLK_UP || key.sym == SDLK_DOWN) && !command_modifier(key.mod);
    // A key the command line takes brings the newest lines back first, then does its work.
    if (typed || paste || recall || key.sym == SDLK_RETURN || key.sym == SDLK_BACKSPACE) {
        scroll_pane_back(window_session().pane(), -pane_scrolled_back());
    }
    if (key.sym == SDLK_F12) change_screen_mode();
    Session& game = window_session();
    if (key.sym == SDLK_RETURN) {
        // A good moment to keep a window size the player has just chosen.
        remember_settings();
        const Turn turn = game.enter();
        if (turn == Turn::Restarted) return false;
        if (turn == Turn::Ended) {
            end_game();
            return false;
        }
    } else if (key.sym == SDLK_BACKSPACE) {
        game.backspace();
    } else if (paste) {
        paste_clipboard();
    } else if (recall) {
        game.recall(key.sym == SDLK_UP ? -1 : +1);
    } else if (typed) {
        game.key(typed);
    }
    squareX = squareStartX + squareMove * static_cast<int>(game.line().size());
    redraw_command_line();
    return true;
}

void command_line_wheel(int notches)
{
    if (notches == 0) return;
    scroll_pane_back(window_session().pane(), notches * wheelLines);
}

void paste_clipboard()
{
    if (!SDL_HasClipboardText()) return;
    char* text = SDL_GetClipboardText();
    if (!text) return;
    // Lower case becomes capitals, a tab a blank, anything else the keys cannot type is left out.
    for (const char* c = text; *c && *c != '\n' && *c != '\r'; ++c) window_session().key(*c == '\t' ? ' ' : *c);
    SDL_free(text);
}

void redraw_command_line()
{
    draw_image(backgroundBottom.get(), 0, screenHeight - backgroundBottom->h);
    draw_prompt();
    draw_text(font03, GREY, window_session().line(), 156, screenHeight - 117);
    draw_caret();
    update_display();
}

void music(const std::string& playOrStop)
{
    if (playOrStop == "play") {
        // From its beginning, also when it was already playing; looping for good.
        if (musicTrack) Mix_PlayMusic(musicTrack.get(), -1);
    } else if (playOrStop == "stop") {
        if (soundAvailable) Mix_HaltMusic();
    }
}

void change_screen_mode()
{
    // Full screen keeps the desktop's own mode; the 1600 x 900 screen is fitted into it.
    if (is_full_screen()) {
        set_windowed();
    } else {
        SDL_SetWindowFullscreen(window.get(), SDL_WINDOW_FULLSCREEN_DESKTOP);
    }
    settings.screen_chosen(is_full_screen());
    remember_settings();
    screen_needs_showing();
    display_background("all");
    window_session().say("Screen mode changed.");
    window_session().show_place();
}

void end_game() { endRequested = true; }

bool game_ended() { return endRequested; }

void finish_game()
{
    // A window closed straight after a command still keeps what that command did.
    if (session) session->keep();
    remember_settings();
    release_media();
}
