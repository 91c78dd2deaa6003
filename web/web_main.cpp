// The browser edition: the same core compiled to WebAssembly, drawn by a web page as real
// text and images. The page's script (varnholt.js) owns the title pages, the keyboard and
// the music; everything the game says and does comes from here, through the same calls
// the window and the terminal edition make.
#include <emscripten.h>

#include <string>

#include "interpreter/parser.h"
#include "persistence/save_game.h"
#include "shell/game.h"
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

// The saved game lives in the browser's IndexedDB, mounted where the game expects its folder.
// Loading it is the first thing the page does; the game starts once it is in.
EM_JS(void, page_mount_saved_games, (const char* folder), {
    const path = UTF8ToString(folder);
    FS.mkdirTree(path);
    FS.mount(IDBFS, {}, path);
    FS.syncfs(true, (error) => Module.page.storageReady(!error));
});

// Writing the files back to IndexedDB takes a moment; two write-backs must never overlap,
// so one that is asked for while another runs waits and then runs once for both.
EM_JS(void, page_write_back, (), {
    const state = Module.writeBack || (Module.writeBack = {running : false, again : false});
    if (state.running) {
        state.again = true;
        return;
    }
    const run = () => {
        state.running = true;
        state.again = false;
        Module.page.storage("saving");
        FS.syncfs(false, (error) => {
            if (state.again) return run();
            state.running = false;
            Module.page.storage(error ? "failed" : "saved");
        });
    };
    run();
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

// Enter: 0 = the game goes on, 1 = RESTART (back to the title pages), 2 = the game has ended.
EMSCRIPTEN_KEEPALIVE int web_enter()
{
    const bool askedToSave = player.saveCheck;
    if (!inputString.empty()) remember_command(inputString);
    if (command_line_enter(inputString)) {
        // The answer to "Are you sure (Y/N)?" may have written the saved game.
        if (askedToSave && !player.saveCheck) page_write_back();
        if (restartRequested) return 1;
        if (gameEnded) return 2;
        inputString.clear();
    }
    return 0;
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
    page_mount_saved_games(save_folder().string().c_str());
    return 0;
}
