// The browser edition: the same core compiled to WebAssembly, drawn by a web page as real
// text and images. The page's script (varnholt.js) owns the title pages, the keyboard and
// the music; everything the game says and does comes from here, through the same calls
// the window and the terminal edition make.
#include <emscripten.h>

#include <string>

#include "interpreter/parser.h"
#include "persistence/save_game.h"
#include "shell/game.h"
#include "shell/game_snapshot.h"
#include "view/frontend.h"
#include "view/location_view.h"
#include "view/text_pane.h"
#include "world/world.h"

namespace {

std::string inputString;
// Set by a confirmed QUIT: the game is over on the page until the player starts again.
bool gameEnded = false;

}  // namespace

// ---- calls into the page ----

EM_JS(void, page_line_scrolled_in, (const char* line), { Module.page.lineScrolledIn(UTF8ToString(line)); });
EM_JS(void, page_redraw_pane, (const char* lines), { Module.page.redrawPane(UTF8ToString(lines).split("\n")); });
EM_JS(void, page_display_picture, (int picture, const char* label),
      { Module.page.displayPicture(picture, UTF8ToString(label)); });
EM_JS(void, page_music, (const char* playOrStop), { Module.page.music(UTF8ToString(playOrStop)); });

// The saved game and the game in progress live in the browser's IndexedDB, kept by the
// page's storage.js; the saved game's files are copied into the folder where the game
// expects them before the game starts, and again before every LOAD and SAVE.
EM_JS(void, page_open_storage, (const char* folder), {
    const path = UTF8ToString(folder);
    FS.mkdirTree(path);
    VarnholtStorage.open(Module, path).then((ok) => Module.page.storageReady(ok));
});

void frontend_line_scrolled_in(const std::string& line) { page_line_scrolled_in(line.c_str()); }

void frontend_redraw_pane()
{
    // Highest line first, as the pane reads from the top.
    std::string lines;
    for (int k = textArea[1].maxLines; k >= 1; --k) {
        lines += u32_to_utf8(textLine[k]);
        if (k > 1) lines += '\n';
    }
    page_redraw_pane(lines.c_str());
}

void frontend_display_picture(int locationToUse)
{
    page_display_picture(location[locationToUse].image, picture_label(locationToUse).c_str());
}

// The browser shows what has changed as soon as the script hands control back.
void frontend_update_display() {}

void frontend_music(const std::string& playOrStop) { page_music(playOrStop.c_str()); }

// A page cannot end its own process: the game stops taking commands and the page offers
// a new one. The interpreter has nothing left to do after a confirmed QUIT, so returning
// from here ends the command as the window's exit would.
void frontend_end_game() { gameEnded = true; }

// ---- what the page calls ----

extern "C" {

// The steps after the title pages: a fresh world, an empty pane and the journal page.
EMSCRIPTEN_KEEPALIVE void web_start()
{
    initialise_world();
    initialise_text_area();
    display_location(player.location);
    restartRequested = false;
    gameEnded = false;
    inputString.clear();
}

// One typed character by the game's keyboard rules; the page maps keys to characters.
EMSCRIPTEN_KEEPALIVE void web_key(int key) { command_line_key(inputString, static_cast<char>(key)); }

EMSCRIPTEN_KEEPALIVE void web_backspace() { command_line_backspace(inputString); }

// Enter: 0 = the game goes on, 1 = RESTART (back to the title pages), 2 = the game has ended,
// 3 = SAVE has written the saved game's files and its answer waits for the page to keep them.
EMSCRIPTEN_KEEPALIVE int web_enter()
{
    if (!inputString.empty()) remember_command(inputString);
    if (command_line_enter(inputString)) {
        if (restartRequested) return 1;
        if (gameEnded) return 2;
        inputString.clear();
        // Files that could not even be written here need no keeping: the answer is at once.
        if (saveAnswerHeld && !*saveAnswerHeld) say_save_answer(false);
        if (saveAnswerHeld) return 3;
    }
    return 0;
}

// What the line on the command line does with the saved game: 0 nothing, 1 LOAD reads it,
// 2 SAVE's Y replaces it. The page fetches the saved game from its storage first.
EMSCRIPTEN_KEEPALIVE int web_saved_game_use() { return static_cast<int>(saved_game_use(inputString)); }

// The page has kept the saved game (0), could not (1), or has no storage at all (2): SAVE's
// answer, where the window shows it.
EMSCRIPTEN_KEEPALIVE void web_save_answer(int kept)
{
    say_save_answer(kept == 0);
    if (kept == 2) say("This browser lets the page keep nothing, so no game can be saved in it.");
}

// The game in progress as one text, for the page to keep after every command.
EMSCRIPTEN_KEEPALIVE const char* web_snapshot()
{
    static std::string snapshot;
    snapshot = game_snapshot();
    return snapshot.c_str();
}

// Back to a game kept by web_snapshot, its pane and its picture as they were: 1 when it is
// back, 0 when the text is not a whole game (the page then starts a new one).
EMSCRIPTEN_KEEPALIVE int web_resume(const char* snapshot)
{
    initialise_world();
    initialise_text_area();
    if (!restore_game_snapshot(snapshot)) return 0;
    for (const std::u32string& line : pane_lines_scrolled_in()) page_line_scrolled_in(u32_to_utf8(line).c_str());
    frontend_redraw_pane();
    frontend_display_picture(player.location);
    restartRequested = false;
    gameEnded = false;
    inputString.clear();
    return 1;
}

// The whole command line at once, for editing in the middle of it and for pasting: it is
// typed again character by character, so the keyboard rules still decide what stays.
EMSCRIPTEN_KEEPALIVE void web_set_line(const char* line)
{
    inputString.clear();
    for (const char* c = line; *c != '\0'; ++c) command_line_key(inputString, *c);
}

// The pictures of the places one step away, for the page to fetch quietly before the
// player walks there: picture numbers separated by commas.
EMSCRIPTEN_KEEPALIVE const char* web_nearby_pictures()
{
    static std::string pictures;
    pictures.clear();
    for (const int next : location[player.location].exit) {
        if (next <= 0 || next >= maxLocations) continue;
        if (!pictures.empty()) pictures += ',';
        pictures += std::to_string(location[next].image);
    }
    return pictures.c_str();
}

// The command line as it stands, for the page to draw.
EMSCRIPTEN_KEEPALIVE const char* web_input() { return inputString.c_str(); }

// Up (-1) or Down (+1): an earlier command on the command line, as in the window.
EMSCRIPTEN_KEEPALIVE void web_recall(int step) { recall_command(inputString, step); }

// The browser has gone into or out of full screen: the game says so and shows the place
// again, as F12 does in the window.
EMSCRIPTEN_KEEPALIVE void web_screen_mode_changed()
{
    display_text(1, BLACK, "Screen mode changed.", font01, true, true);
    display_location(player.location);
}

}  // extern "C"

int main()
{
    holdSaveAnswer = true;
    page_open_storage(save_folder().string().c_str());
    return 0;
}
