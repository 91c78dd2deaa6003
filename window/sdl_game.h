// The windowed game: start-up and restart, the title screen, the command loop, the music
// and the switch between a window and full screen, all in one object that main owns.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <SDL.h>

#include "native/kept_game.h"
#include "native/options.h"
#include "native/saved_game_folder.h"
#include "session/session.h"
#include "session/settings.h"
#include "window/sdl_view.h"

// No desktop to show the window on: main says so and returns 1.
struct NoDisplay : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// SDL and its image, font and sound libraries, shut down when this goes: the first member of
// the window's game, so the last to go, after every handle has been released.
struct SdlShutdown {
    SdlShutdown() = default;
    ~SdlShutdown();
    SdlShutdown(const SdlShutdown&) = delete;
    SdlShutdown& operator=(const SdlShutdown&) = delete;
};

class WindowGame {
public:
    // The settings the player left the game in `settingsIn` and what the command line asks of
    // this launch (the first window's size and mode, whether the first title page plays
    // music); the game in progress kept in `keptIn`; either folder may be none. Opens SDL's video,
    // events, images and fonts; a missing sound device only means silence. Throws NoDisplay
    // where there is no desktop, and FatalError where the game cannot start.
    WindowGame(const WindowOptions& asked, const std::optional<std::filesystem::path>& keptIn,
               const std::optional<std::filesystem::path>& settingsIn);
    ~WindowGame();
    WindowGame(const WindowGame&) = delete;
    WindowGame& operator=(const WindowGame&) = delete;

    // Title pages and games one after another, again after every RESTART, until the window
    // is closed or QUIT confirmed; then the game is kept and the settings written.
    void run();

    // The game in progress: its command line, pane and everything else.
    Session& session() { return *session_; }
    // A fresh session in place of the one before, keeping nothing: a window test's own game.
    Session& new_session();
    // From now on the window keeps its game in progress in `folder` and offers it back.
    void keep_games_in(const std::filesystem::path& folder);
    // From now on nothing is kept: a window test's own game.
    void keep_no_games();
    // The game in progress, or a new one, as every game after the title page begins, with
    // whatever keeping the game had to say (since the last command) in the pane.
    void begin_game();

    void title_screen();
    // The title page with the music starting, as the title screen first shows it.
    void show_title_page();
    // Where a game is kept in progress, the title page names the key that continues it, once
    // the fonts are there; true when it does.
    bool offer_kept_game();
    // Handles the events waiting now; true once a key has started the game.
    bool title_screen_pass();

    void check_keyboard_input();
    // An empty command line with the caret at its start, drawn and shown, as every game begins.
    void start_command_line();
    // Handles the events waiting now; false when a RESTART or the end of the game leaves the
    // command loop.
    bool command_loop_pass();
    // One key of the command line; false when the line entered asked for a RESTART or ended
    // the game.
    bool command_line_press(const SDL_Keysym& key);
    // The mouse wheel turned `notches` away from the player (towards earlier lines).
    void command_line_wheel(int notches);
    // The clipboard's text typed into the command line by the line's own rules, up to its
    // first line break.
    void paste_clipboard();
    void redraw_command_line();
    // Where the caret stands: before the character the next key types over, or after the line.
    int caret_x() const { return ::caret_x(session_->cursor()); }
    int caret_y() const { return caretTop; }

    void music(Music wanted);
    void change_screen_mode();
    // The window was closed or QUIT confirmed: the loops return at their next step.
    void end_game() { endRequested_ = true; }
    bool game_ended() const { return endRequested_; }
    // Writes the settings when they have changed since they were last written.
    void remember_settings();

    WindowView& view() { return view_; }

private:
    // What the game asks of the window: the pane and the picture drawn in software, the music
    // played by the mixer and remembered as the player leaves it.
    struct WindowScreen : Screen {
        explicit WindowScreen(WindowGame& g) : game(g) {}
        void redraw_pane(const PaneContents& pane) override { game.view_.draw_pane(pane); }
        void display_picture(const Picture& picture) override { game.view_.display_picture(picture); }
        void update_display() override { game.view_.update_display(); }
        void music(Music wanted) override;
        // The window shows the twenty lines it redraws; the lines above wait for Page Up.
        void pane_restored(const std::vector<PaneLine>&) override {}
        WindowGame& game;
    };

    Keeping& keeping();
    bool show_keeping_notices();
    void note_window_size();
    void handle_window_event(const SDL_Event& event);
    void open_media();
    void draw_caret();

    // First in, last out: SDL is shut down once everything below has gone.
    SdlShutdown sdl_;
    WindowView view_;
    // The settings as the game will be found next time, kept in a file of the player's.
    RememberedSettings settings_;
    std::optional<std::filesystem::path> settingsFolder_;
    bool settingsWriteFailed_ = false;
    // --mute: the first title page of this launch is silent, whatever the settings say.
    bool silenced_ = false;
    // The remembered window size before the last one noted.
    SDL_Point sizeBeforeLastNoted_{0, 0};
    WindowScreen screen_{*this};
    NoKeeping keepsNothing_;
    std::optional<FileKeeping> fileKeeping_;
    FolderSavedGames savedGames_;
    std::unique_ptr<Session> session_;
    // The window was closed, or QUIT confirmed: every loop returns, and main after them.
    bool endRequested_ = false;
    TitlePage titleShown_ = TitlePage::title;
};
