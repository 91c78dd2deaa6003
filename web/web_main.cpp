// The browser edition: the same core compiled to WebAssembly, drawn by a web page as real
// text and images. The page's script (varnholt.js) owns the title pages, the keyboard and
// the music; everything the game says and does comes from here, through the same calls
// the window and the terminal edition make.
#include <emscripten.h>

#include <string>

#include "persistence/save_game.h"
#include "session/location_view.h"
#include "session/session.h"
#include "session/text_pane.h"
#include "world/world.h"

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

namespace {

struct PageScreen : Screen {
    void line_scrolled_in(const std::string& line) override { page_line_scrolled_in(line.c_str()); }
    void redraw_pane() override
    {
        // Highest line first, as the pane reads from the top.
        std::string lines;
        for (int k = textArea[1].maxLines; k >= 1; --k) {
            lines += u32_to_utf8(pane_line(k));
            if (k > 1) lines += '\n';
        }
        page_redraw_pane(lines.c_str());
    }
    void display_picture(int locationToUse) override
    {
        page_display_picture(location[locationToUse].image, picture_label(locationToUse).c_str());
    }
    void music(const std::string& playOrStop) override { page_music(playOrStop.c_str()); }
};

// The page keeps the game in progress itself, in the browser's storage (storage.js): it
// takes each snapshot through web_snapshot once a command is done, and hands a kept one back
// through web_resume. The session keeps nothing of its own here.
PageScreen pageScreen;
NoKeeping keptByThePage;
Session session(pageScreen, keptByThePage);

}  // namespace

// ---- what the page calls ----

extern "C" {

// The steps after the title pages: a fresh world, an empty pane and the journal page.
EMSCRIPTEN_KEEPALIVE void web_start() { session.new_game(); }

// One typed character by the game's keyboard rules; the page maps keys to characters.
EMSCRIPTEN_KEEPALIVE void web_key(int key) { session.key(static_cast<char>(key)); }

EMSCRIPTEN_KEEPALIVE void web_backspace() { session.backspace(); }

// Enter: 0 = the game goes on, 1 = RESTART (back to the title pages), 2 = the game has ended,
// 3 = SAVE has written the saved game's files and its answer waits for the page to keep them.
static_assert(static_cast<int>(Turn::GoesOn) == 0 && static_cast<int>(Turn::Restarted) == 1 &&
              static_cast<int>(Turn::Ended) == 2 && static_cast<int>(Turn::WaitsForSavedGame) == 3);
EMSCRIPTEN_KEEPALIVE int web_enter() { return static_cast<int>(session.enter()); }

// What the line on the command line does with the saved game: 0 nothing, 1 LOAD reads it,
// 2 SAVE's Y replaces it. The page fetches the saved game from its storage first.
EMSCRIPTEN_KEEPALIVE int web_saved_game_use() { return static_cast<int>(session.saved_game_use()); }

// The page has kept the saved game (0), could not (1), or has no storage at all (2): SAVE's
// answer, where the window shows it.
EMSCRIPTEN_KEEPALIVE void web_save_answer(int kept)
{
    session.save_answer(kept == 0);
    if (kept == 2) session.say("This browser lets the page keep nothing, so no game can be saved in it.");
}

// The game in progress as one text, for the page to keep after every command.
EMSCRIPTEN_KEEPALIVE const char* web_snapshot()
{
    static std::string snapshot;
    snapshot = session.snapshot();
    return snapshot.c_str();
}

// Back to a game kept by web_snapshot, its pane and its picture as they were: 1 when it is
// back, 0 when the text is not a whole game (the page then starts a new one).
EMSCRIPTEN_KEEPALIVE int web_resume(const char* snapshot) { return session.resume(snapshot) ? 1 : 0; }

// The whole command line at once, for editing in the middle of it and for pasting: it is
// typed again character by character, so the keyboard rules still decide what stays.
EMSCRIPTEN_KEEPALIVE void web_set_line(const char* line) { session.set_line(line); }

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
EMSCRIPTEN_KEEPALIVE const char* web_input() { return session.line().c_str(); }

// Up (-1) or Down (+1): an earlier command on the command line, as in the window.
EMSCRIPTEN_KEEPALIVE void web_recall(int step) { session.recall(step); }

// The browser has gone into or out of full screen: the game says so and shows the place
// again, as F12 does in the window.
EMSCRIPTEN_KEEPALIVE void web_screen_mode_changed()
{
    session.say("Screen mode changed.");
    session.show_place();
}

}  // extern "C"

int main()
{
    keep_running_past_write_limits();
    session.hold_save_answers();
    page_open_storage(save_folder().string().c_str());
    return 0;
}
