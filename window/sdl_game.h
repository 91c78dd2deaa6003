// The windowed game: start-up and restart, the title screen, the command loop, the music
// and the switch between a window and full screen.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include <SDL.h>

#include "session/session.h"
#include "native/options.h"

// The window's game: its command line, pane and everything else of the game in progress.
Session& window_session();
// A fresh session in place of the one before, keeping nothing: a window test's own game.
Session& new_window_session();
// From now on the window keeps its game in progress in `folder` and offers it back.
void keep_games_in(const std::filesystem::path& folder);
// From now on nothing is kept: a window test's own game.
void keep_no_games();
// The game in progress, or a new one, as every game after the title page begins, with
// whatever keeping the game had to say (since the last command) in the pane.
void begin_window_game();

// The caret of the command line.
constexpr int squareStartX = 158;
constexpr int squareMove = 15;
extern int squareX;
extern int squareY;

// The settings the player left the game with, and what the command line asks of this
// launch: the first window's size and mode, and whether the first title page plays music.
void initialise_settings(const WindowOptions& asked);
// Writes the settings when they have changed since they were last written.
void remember_settings();
// SDL's video, events, sound, images and fonts; a missing sound device only means silence.
void initialise_media();
// Runs start-up, the title screen and the command loop, again after every RESTART. Never returns.
// Title pages and games one after another, until the window is closed or QUIT confirmed;
// then the game is kept, the settings written and the media released.
void game_loop();

void title_screen();
// The title page with the music starting, as the title screen first shows it.
void show_title_page();
// Handles the events waiting now; true once a key has started the game.
bool title_screen_pass();

void check_keyboard_input();
// An empty command line with the caret at its start, drawn and shown, as every game begins.
void start_command_line();
// Handles the events waiting now; false when a RESTART asks for a fresh start.
bool command_loop_pass();
// One key of the command line; false when the line entered asked for a RESTART.
bool command_line_press(const SDL_Keysym& key);
// The mouse wheel turned `notches` away from the player (towards earlier lines).
void command_line_wheel(int notches);
// The clipboard's text typed into the command line by the line's own rules, up to its
// first line break.
void paste_clipboard();
void redraw_command_line();

void music(const std::string& playOrStop);
void change_screen_mode();
// Window close or a confirmed QUIT: shut everything down and leave with status 0.
// The window was closed or QUIT confirmed: the loops return at their next step.
void end_game();
bool game_ended();
// Keeps the game, writes the settings and releases the media: the window's last act.
void finish_game();
// No desktop to show the window on: main says so and returns 1.
struct NoDisplay : std::runtime_error {
    using std::runtime_error::runtime_error;
};
