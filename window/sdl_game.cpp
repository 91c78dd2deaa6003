#include "window/sdl_game.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <iostream>
#include <vector>

#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include "native/settings.h"
#include "session/command_line.h"
#include "session/text_pane.h"
#include "window/tried_again.h"

namespace {

// Page Up and Page Down move by a pane less one line, so the line read last stays in sight.
constexpr int pageLines = paneMaxLines - 1;
// Lines per notch of the mouse wheel.
constexpr int wheelLines = 3;

}  // namespace

void WindowGame::WindowScreen::music(Music wanted)
{
    game.music(wanted);
    game.settings_.music_chosen(wanted == Music::play);
    game.remember_settings();
}

Keeping& WindowGame::keeping() { return fileKeeping_ ? static_cast<Keeping&>(*fileKeeping_) : keepsNothing_; }

// What keeping the game has to tell (a keep that failed, a game that could not be read or
// removed, another copy playing) goes to standard error, and to the pane as well: a player
// of the window sees nothing else. Said as the pane says anything, so it is read back and
// kept with the game; a control character in a folder's name is left out, as the pane
// shows none. True when something was said.
bool WindowGame::show_keeping_notices()
{
    if (!fileKeeping_) return false;
    const std::vector<std::string> notices = fileKeeping_->notices();
    for (std::string notice : notices) {
        std::erase_if(notice, [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f || c == '~'; });
        if (!notice.empty()) notice[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(notice[0])));
        session().say(notice);
    }
    return !notices.empty();
}

namespace {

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

// Left, Right, Home and End move the cursor along the command line.
std::optional<CursorMove> cursor_move(SDL_Keycode key)
{
    switch (key) {
    case SDLK_LEFT: return CursorMove::left;
    case SDLK_RIGHT: return CursorMove::right;
    case SDLK_HOME: return CursorMove::home;
    case SDLK_END: return CursorMove::end;
    default: return std::nullopt;
    }
}

// Ctrl, Alt and the system key make a key a command to the desktop, never a letter.
bool command_modifier(Uint16 mod) { return (mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI)) != 0; }

bool paste_key(const SDL_Keysym& key)
{
    return (key.sym == SDLK_v && (key.mod & KMOD_CTRL) && !(key.mod & (KMOD_ALT | KMOD_GUI))) ||
           (key.sym == SDLK_INSERT && (key.mod & KMOD_SHIFT) && !command_modifier(key.mod));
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

// A display the player can see: SDL's own fall-back to drawing off screen is none. Why it was
// refused goes into `refusal`, for the message that says so.
bool a_display_opened(std::string& refusal)
{
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        refusal = std::string(" (") + SDL_GetError() + ")";
        return false;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    if (video_driver_chosen() || !driver || (std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0))
        return true;
    SDL_Quit();
    refusal.clear();
    return false;
}

void open_the_display()
{
    std::string refusal;
    if (!tried_within_a_second([&] { return a_display_opened(refusal); }, SDL_Delay))
        no_display("no display could be opened" + refusal);
}

}  // namespace

SdlShutdown::~SdlShutdown()
{
    if (Mix_QuerySpec(nullptr, nullptr, nullptr)) Mix_CloseAudio();
    Mix_Quit();
    if (TTF_WasInit()) TTF_Quit();
    IMG_Quit();
    SDL_Quit();
}

// The window's size is remembered only when the player chose it: a size the game gave the
// window to fit a small desktop is not, so that a larger screen later gets the whole book.
void WindowGame::note_window_size()
{
    if (!view_.window) return;
    const Uint32 flags = SDL_GetWindowFlags(view_.window.get());
    if (flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) return;
    settings_.now.maximised = (flags & SDL_WINDOW_MAXIMIZED) != 0;
    int width = 0, height = 0;
    SDL_GetWindowSize(view_.window.get(), &width, &height);
    if (settings_.now.maximised) {
        // The maximised size may have come before word that the window was maximised.
        if (settings_.now.windowWidth == width && settings_.now.windowHeight == height) {
            settings_.now.windowWidth = sizeBeforeLastNoted_.x;
            settings_.now.windowHeight = sizeBeforeLastNoted_.y;
        }
        return;
    }
    // Back at the game's own size, the size asked for at the start stands.
    const SDL_Point given = view_.size_given_by_the_game();
    const SDL_Point chosen = width == given.x && height == given.y ? SDL_Point{view_.windowStart.width, view_.windowStart.height}
                                                                   : SDL_Point{width, height};
    if (chosen.x == settings_.now.windowWidth && chosen.y == settings_.now.windowHeight) return;
    sizeBeforeLastNoted_ = SDL_Point{settings_.now.windowWidth, settings_.now.windowHeight};
    settings_.now.windowWidth = chosen.x;
    settings_.now.windowHeight = chosen.y;
}

// The desktop may have covered the window or changed its size: show the screen again.
void WindowGame::handle_window_event(const SDL_Event& event)
{
    if (event.type != SDL_WINDOWEVENT) return;
    const auto what = event.window.event;
    if (what == SDL_WINDOWEVENT_EXPOSED || what == SDL_WINDOWEVENT_SIZE_CHANGED || what == SDL_WINDOWEVENT_RESTORED) {
        view_.screen_needs_showing();
    }
    if (what == SDL_WINDOWEVENT_SIZE_CHANGED || what == SDL_WINDOWEVENT_MAXIMIZED || what == SDL_WINDOWEVENT_RESTORED) {
        note_window_size();
    }
}

void WindowGame::draw_caret() { view_.draw_image(view_.caret.get(), caret_x(), caret_y()); }

WindowGame::WindowGame(const WindowOptions& asked, const std::optional<std::filesystem::path>& keptIn,
                       const std::optional<std::filesystem::path>& settingsIn)
    : settingsFolder_(settingsIn)
{
    if (keptIn) fileKeeping_.emplace(*keptIn, "window-game.txt", std::cerr);
    if (settingsFolder_) {
        settings_.now = read_settings(*settingsFolder_, std::cerr);
        settings_.kept();
    }
    silenced_ = asked.mute;
    view_.windowStart.width = settings_.now.windowWidth;
    view_.windowStart.height = settings_.now.windowHeight;
    view_.windowStart.fullScreen = asked.fullScreen.value_or(settings_.now.fullScreen);
    view_.windowStart.maximised = settings_.now.maximised;
    session_ = std::make_unique<Session>(screen_, keeping(), savedGames_);
    open_media();
}

WindowGame::~WindowGame()
{
    // The session goes first: its last words are drawn in a window that is still there.
    session_.reset();
}

Session& WindowGame::new_session()
{
    session_.reset();
    session_ = std::make_unique<Session>(screen_, keeping(), savedGames_);
    endRequested_ = false;
    return *session_;
}

void WindowGame::keep_games_in(const std::filesystem::path& folder)
{
    session_.reset();
    fileKeeping_.emplace(folder, "window-game.txt", std::cerr);
    new_session();
}

void WindowGame::keep_no_games()
{
    session_.reset();
    fileKeeping_.reset();
    new_session();
}

void WindowGame::begin_game()
{
    session().begin();
    show_keeping_notices();
}

void WindowGame::remember_settings()
{
    note_window_size();
    if (!settings_.unkept() || !settingsFolder_ || settingsWriteFailed_) return;
    if (write_settings(*settingsFolder_, settings_.now)) {
        settings_.kept();
    } else {
        // Said once: the game plays on, it only forgets.
        settingsWriteFailed_ = true;
        std::fprintf(stderr, "Varnholt: cannot write the settings in %s; they will not be remembered.\n",
                     settingsFolder_->string().c_str());
    }
}

void WindowGame::open_media()
{
    SDL_SetMainReady();
    // On Windows the game draws its own pixels rather than being enlarged by the system.
    SDL_SetHint(SDL_HINT_WINDOWS_DPI_AWARENESS, "system");
    // A game that sits waiting for the next command lets the screen saver and the desktop's
    // compositor go on as they would for any other window.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    check_a_display_is_named();
    // The assets are checked, and the title page begins decoding, while the display opens.
    view_.initialise_assets();
    open_the_display();
    // A page of a book drawn in software: X11 takes the pixels as they are, with no OpenGL
    // driver loaded behind the window (which costs a second and tens of megabytes).
    if (std::strcmp(SDL_GetCurrentVideoDriver(), "x11") == 0) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Keys are read one by one by their codes; no input method needs to compose text.
    SDL_StopTextInput();
    // SDL_image starts each decoder when it first needs it.
    if (TTF_Init() != 0) fatal_error(std::string("cannot start the font renderer: ") + TTF_GetError());
}

void WindowGame::run()
{
    while (!endRequested_) {
        view_.initialise_assets();
        view_.initialise_screen();
        title_screen();
        if (endRequested_) break;
        view_.display_background("all");
        // The game in progress, with its pane and picture, or a new one on the journal page;
        // after a RESTART always a new one, which can still UNDO back into the old.
        begin_game();
        check_keyboard_input();
    }
    // A window closed straight after a command still keeps what that command did.
    session().keep();
    remember_settings();
}

void WindowGame::show_title_page()
{
    endRequested_ = false;
    SDL_SetWindowTitle(view_.window.get(), "Varnholt");
    // The title page is the first thing the player sees, before anything else is read.
    view_.fill_screen(BLACK);
    view_.show_title_image(TitlePage::title);
    view_.frame_cause("title");
    view_.update_display();
    view_.present_frame();
    view_.initialise_sound();
    if (settings_.title_page_shown(silenced_)) music(Music::play);
    remember_settings();
    titleShown_ = TitlePage::title;
}

bool WindowGame::offer_kept_game()
{
    // Any key that starts play brings the kept game back; the page names the one to press, so
    // a player coming back does not take the title page for a lost game.
    if (!keeping().kept_game()) return false;
    view_.draw_continue_keys();
    view_.update_display();
    view_.present_frame();
    return true;
}

bool WindowGame::title_screen_pass()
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
        if (const auto next = title_page_after(titleShown_, typed_character(key))) {
            view_.show_title_image(*next);
            view_.update_display();
            titleShown_ = *next;
        } else {
            started = true;
        }
    }
    if (!started) view_.present_frame();
    return started;
}

void WindowGame::title_screen()
{
    show_title_page();
    // Read while the player looks at the title page; kept for every later game.
    view_.set_window_icon();
    view_.initialise_fonts();
    offer_kept_game();
    // Wait for the player rather than asking the queue again and again.
    do {
        SDL_WaitEvent(nullptr);
    } while (!title_screen_pass());
    view_.release_title_pages();
    view_.fill_screen(BLACK);
}

void WindowGame::start_command_line()
{
    session().set_line("");
    draw_caret();
    // The first frame in which the player's keys reach the command line, not the title page.
    view_.frame_cause("play");
    view_.update_display();
    view_.present_frame();
}

void WindowGame::check_keyboard_input()
{
    start_command_line();
    for (;;) {
        SDL_WaitEvent(nullptr);
        if (!command_loop_pass()) return;
    }
}

bool WindowGame::command_loop_pass()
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
    view_.present_frame();
    session().keep();
    if (show_keeping_notices()) view_.present_frame();
    return true;
}

bool WindowGame::command_line_press(const SDL_Keysym& key)
{
    // Reading back moves only the pane; the command line stays as it is.
    if ((key.sym == SDLK_PAGEUP || key.sym == SDLK_PAGEDOWN) && !command_modifier(key.mod)) {
        view_.scroll_pane_back(session().pane(), key.sym == SDLK_PAGEUP ? pageLines : -pageLines);
        return true;
    }
    view_.frame_cause(key.sym == SDLK_RETURN ? "enter" : "key");
    const bool paste = paste_key(key);
    const char typed = command_modifier(key.mod) ? 0 : typed_character(key.sym);
    const bool recall = (key.sym == SDLK_UP || key.sym == SDLK_DOWN) && !command_modifier(key.mod);
    const std::optional<CursorMove> move = command_modifier(key.mod) ? std::nullopt : cursor_move(key.sym);
    const bool erase = key.sym == SDLK_BACKSPACE || (key.sym == SDLK_DELETE && !command_modifier(key.mod));
    // A key the command line takes brings the newest lines back first, then does its work.
    if (typed || paste || recall || move || erase || key.sym == SDLK_RETURN) {
        view_.scroll_pane_back(session().pane(), -view_.pane_scrolled_back());
    }
    if (key.sym == SDLK_F12) change_screen_mode();
    Session& game = session();
    if (key.sym == SDLK_RETURN) {
        // A good moment to keep a window size the player has just chosen.
        remember_settings();
        const std::size_t scrollsBefore = game.pane().scrolls;
        const Turn turn = game.enter();
        if (turn == Turn::Restarted) return false;
        if (turn == Turn::Ended) {
            end_game();
            return false;
        }
        // An answer taller than the pane opens at its first line, "more below" at its foot
        // until the player has read down to its end.
        view_.scroll_pane_back(game.pane(), pane_back_to_answer(game.pane(), scrollsBefore));
    } else if (key.sym == SDLK_BACKSPACE) {
        game.backspace();
    } else if (key.sym == SDLK_DELETE && erase) {
        game.delete_key();
    } else if (move) {
        game.move_cursor(*move);
    } else if (paste) {
        paste_clipboard();
    } else if (recall) {
        game.recall(key.sym == SDLK_UP ? -1 : +1);
    } else if (typed) {
        game.key(typed);
    }
    redraw_command_line();
    return true;
}

void WindowGame::command_line_wheel(int notches)
{
    if (notches == 0) return;
    view_.scroll_pane_back(session().pane(), notches * wheelLines);
}

void WindowGame::paste_clipboard()
{
    if (!SDL_HasClipboardText()) return;
    char* text = SDL_GetClipboardText();
    if (!text) return;
    // Lower case becomes capitals, a tab a blank, anything else the keys cannot type is left out.
    for (const char* c = text; *c && *c != '\n' && *c != '\r'; ++c) session().key(*c == '\t' ? ' ' : *c);
    SDL_free(text);
}

void WindowGame::redraw_command_line()
{
    view_.draw_image(view_.backgroundBottom.get(), 0, bookHeight - view_.backgroundBottom->h);
    view_.draw_prompt();
    const std::string& line = session().line();
    view_.draw_text(commandLineFont, BLACK, line, commandLineX, commandLineY);
    draw_caret();
    if (line.size() >= maxInputString) view_.draw_full_line_mark(::caret_x(line.size()));
    // Moved back into the line, the caret stands on a character, shown in the paper's colour
    // on the block as a typewriter terminal shows it.
    if (const std::size_t at = session().cursor(); at < line.size()) {
        view_.draw_text(commandLineFont, paperColour, line.substr(at, 1), commandLineX + caretAdvance * static_cast<int>(at),
                        commandLineY);
    }
    view_.update_display();
}

void WindowGame::music(Music wanted)
{
    if (wanted == Music::play) {
        // From its beginning, also when it was already playing; looping for good.
        if (view_.musicTrack) Mix_PlayMusic(view_.musicTrack.get(), -1);
    } else if (view_.soundAvailable) {
        Mix_HaltMusic();
    }
}

void WindowGame::change_screen_mode()
{
    // Full screen keeps the desktop's own mode; the 1600 x 900 screen is fitted into it.
    if (view_.is_full_screen()) {
        view_.set_windowed();
    } else {
        SDL_SetWindowFullscreen(view_.window.get(), SDL_WINDOW_FULLSCREEN_DESKTOP);
    }
    settings_.screen_chosen(view_.is_full_screen());
    remember_settings();
    view_.screen_needs_showing();
    view_.display_background("all");
    session().say("Screen mode changed.");
    session().show_place();
}

