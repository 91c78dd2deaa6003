// The browser edition: the same core compiled to WebAssembly, drawn by a web page as real
// text and images. The page's script (varnholt.js) owns the title pages, the keyboard and
// the music; everything the game says and does comes from here, through the same calls
// the window and the terminal edition make.
#include <emscripten.h>

#include <optional>
#include <string>

#include "persistence/save_game.h"
#include "session/book.h"
#include "session/command_line.h"
#include "session/session.h"
#include "session/settings.h"
#include "session/text_pane.h"
#include "world/names.h"

// ---- calls into the page ----

// What the page shares with the core, said once here: the book's size, the caret, the picture's
// place, the command line's limit, the title keys, and the names of the values the calls below
// pass as numbers. Set before anything else runs, so storage.js has it too.
EM_JS(void, page_share_values, (const char* json), { Module.values = JSON.parse(UTF8ToString(json)); });
// A line is its kind (a PaneLine::Kind as a number) and its words; an echo is the command alone.
EM_JS(void, page_line_scrolled_in, (int kind, const char* text),
      { Module.page.lineScrolledIn({ kind, text: UTF8ToString(text) }); });
// The twenty visible lines, highest first: their kinds as one digit each, their words one a line.
EM_JS(void, page_redraw_pane, (const char* kinds, const char* texts), {
    const words = UTF8ToString(texts).split("\n");
    Module.page.redrawPane([...UTF8ToString(kinds)].map((kind, k) => ({ kind: Number(kind), text: words[k] })));
});
EM_JS(void, page_display_picture, (int picture, const char* label),
      { Module.page.displayPicture(picture, UTF8ToString(label)); });
EM_JS(void, page_music, (int wanted), { Module.page.music(wanted); });
// A phone or a tablet with no keyboard has no F12: HELP does not name it there.
EM_JS(int, page_has_keyboard, (), { return matchMedia("(hover: none) and (pointer: coarse)").matches ? 0 : 1; });
// The settings, kept in the browser's local storage by the page.
EM_JS(void, page_keep_settings, (const char* text), { Module.page.keepSettings(UTF8ToString(text)); });

// The saved game and the game in progress live in the browser's IndexedDB, kept by the
// page's storage.js; the saved game's files are copied into the folder where the game
// expects them before the game starts, and again before every LOAD and SAVE.
EM_JS(void, page_open_storage, (const char* folder), {
    const path = UTF8ToString(folder);
    FS.mkdirTree(path);
    VarnholtStorage.open(Module, path).then((ok) => Module.page.storageReady(ok));
});

// The game in progress is kept by the page's storage.js in the browser's storage, one write
// at a time, in the order the game asks.
EM_JS(void, page_keep_game, (const char* snapshot), { VarnholtStorage.keepProgress(UTF8ToString(snapshot)); });
EM_JS(void, page_forget_game, (), { VarnholtStorage.forgetProgress(); });
EM_JS(void, page_tell, (const char* text), { VarnholtStorage.tell(UTF8ToString(text)); });

namespace {

// The music and the screen mode, by the same rules as the window's.
RememberedSettings settings;

void keep_settings()
{
    if (!settings.unkept()) return;
    page_keep_settings(settings_text(settings.now).c_str());
    settings.kept();
}

struct PageScreen : Screen {
    void line_scrolled_in(const PaneLine& line) override
    {
        page_line_scrolled_in(static_cast<int>(line.kind), line.text.c_str());
    }
    void redraw_pane(const PaneContents& pane) override
    {
        // Highest line first, as the pane reads from the top.
        std::string kinds;
        std::string texts;
        for (int k = paneMaxLines; k >= 1; --k) {
            const PaneLine line = pane_line_of(pane_line(pane, k));
            kinds += static_cast<char>('0' + static_cast<int>(line.kind));
            texts += line.text;
            if (k > 1) texts += '\n';
        }
        page_redraw_pane(kinds.c_str(), texts.c_str());
    }
    void display_picture(const Picture& picture) override
    {
        page_display_picture(picture.image, picture.label.c_str());
    }
    bool has_screen_mode_key() const override { return page_has_keyboard() != 0; }
    void music(Music wanted) override
    {
        page_music(static_cast<int>(wanted));
        settings.music_chosen(wanted == Music::play);
        keep_settings();
    }
};

// The game in progress in the browser's storage: the page reads it when it opens, before the
// first key, and hands it over as the game begins; the session says when to keep it and when
// it is over.
struct PageKeeping : Keeping {
    std::optional<std::string> found;
    std::optional<std::string> kept_game() override
    {
        auto game = std::move(found);
        found.reset();
        return game;
    }
    void keep_game(const std::string& snapshot) override { page_keep_game(snapshot.c_str()); }
    void forget_game() override { page_forget_game(); }
    void kept_game_refused() override
    {
        page_tell("The game in progress kept in this browser could not be read, so a new game begins.");
    }
};

PageScreen pageScreen;
PageKeeping keptByThePage;

// The values page_share_values hands the page, as one JSON object.
std::string shared_values()
{
    auto number = [](const char* name, int value) { return "\"" + std::string(name) + "\":" + std::to_string(value); };
    auto letter = [](const char* name, char key) { return "\"" + std::string(name) + "\":\"" + std::string(1, key) + "\""; };
    const std::string fields[] = {
        number("bookWidth", bookWidth),
        number("bookHeight", bookHeight),
        number("caretAdvance", caretAdvance),
        number("pictureCentreX", pictureCentreX),
        number("pictureCentreY", pictureCentreY),
        number("maxInputString", static_cast<int>(maxInputString)),
        "\"fullLineNote\":\"" + full_line_note() + "\"",
        letter("instructionsKey", instructionsKey),
        letter("creditsKey", creditsKey),
        "\"titlePage\":{" + number("title", static_cast<int>(TitlePage::title)) + "," +
            number("instructions", static_cast<int>(TitlePage::instructions)) + "," +
            number("credits", static_cast<int>(TitlePage::credits)) + "}",
        "\"turn\":{" + number("goesOn", static_cast<int>(Turn::GoesOn)) + "," +
            number("restarted", static_cast<int>(Turn::Restarted)) + "," + number("ended", static_cast<int>(Turn::Ended)) +
            "," + number("waitsForSavedGame", static_cast<int>(Turn::WaitsForSavedGame)) + "}",
        "\"savedGameUse\":{" + number("none", static_cast<int>(SavedGameUse::None)) + "," +
            number("read", static_cast<int>(SavedGameUse::Read)) + "," +
            number("write", static_cast<int>(SavedGameUse::Write)) + "}",
        "\"music\":{" + number("stop", static_cast<int>(Music::stop)) + "," + number("play", static_cast<int>(Music::play)) +
            "}",
        "\"lineKind\":{" + number("story", static_cast<int>(PaneLine::Kind::story)) + "," +
            number("echo", static_cast<int>(PaneLine::Kind::echo)) + "}",
        "\"cursorMove\":{" + number("left", static_cast<int>(CursorMove::left)) + "," +
            number("right", static_cast<int>(CursorMove::right)) + "," + number("home", static_cast<int>(CursorMove::home)) +
            "," + number("end", static_cast<int>(CursorMove::end)) + "}",
    };
    std::string json = "{";
    for (const std::string& field : fields) json += (json.size() > 1 ? "," : "") + field;
    return json + "}";
}

// Made at its first use, once every catalogue's word lists exist: a session made among the
// globals could read the rules before their words were there.
Session& session()
{
    static Session page(pageScreen, keptByThePage);
    return page;
}

}  // namespace

// ---- what the page calls ----

extern "C" {

// The first key on the title page: back to the game the page found in the browser's storage
// (1), with its pane and picture, kept at once as this tab's own; else (0) a fresh world, an
// empty pane and the journal page. `found` is null when there was none, and empty when what
// was there could not be a game.
EMSCRIPTEN_KEEPALIVE int web_begin(const char* found)
{
    if (found) keptByThePage.found = found;
    if (!session().begin()) return 0;
    keptByThePage.keep_game(session().snapshot());
    return 1;
}

// Once the page has shown what a command did: the game as it now stands goes to the browser's
// storage, if anything changed it.
EMSCRIPTEN_KEEPALIVE void web_keep() { session().keep(); }

// The largest text the page hands to web_begin: anything larger is set aside unread.
EMSCRIPTEN_KEEPALIVE int web_most_snapshot_size() { return static_cast<int>(mostSnapshotSize); }

// The settings the page kept in the browser, or null; a page before this one kept only the
// music's "on" or "off", under a name of its own.
EMSCRIPTEN_KEEPALIVE void web_settings(const char* kept, const char* olderMusic)
{
    std::optional<std::string> text;
    if (kept) text = kept;
    else if (olderMusic) text = std::string("music = ") + olderMusic;
    settings.read(text);
}

// A title page is shown: 1 when it plays the music.
EMSCRIPTEN_KEEPALIVE int web_title_page_shown()
{
    const bool plays = settings.title_page_shown();
    keep_settings();
    return plays ? 1 : 0;
}

// 1 when the game about to begin starts in full screen, as the player left the last one.
EMSCRIPTEN_KEEPALIVE int web_game_starts_full_screen() { return settings.game_starts_full_screen() ? 1 : 0; }

// The player switched the music with the page's sound button, or the browser went into or
// out of full screen.
EMSCRIPTEN_KEEPALIVE void web_music_chosen(int on)
{
    settings.music_chosen(on != 0);
    keep_settings();
}
EMSCRIPTEN_KEEPALIVE void web_screen_chosen(int fullScreen)
{
    settings.screen_chosen(fullScreen != 0);
    keep_settings();
}

// One typed character where the cursor stands, by the game's keyboard rules; the page maps
// keys to characters.
EMSCRIPTEN_KEEPALIVE void web_key(int key) { session().key(static_cast<char>(key)); }

// Backspace and Delete: the character before the cursor, or the one under it.
EMSCRIPTEN_KEEPALIVE void web_backspace() { session().backspace(); }
EMSCRIPTEN_KEEPALIVE void web_delete() { session().delete_key(); }

// Left, Right, Home or End, as the values' cursorMove names them.
EMSCRIPTEN_KEEPALIVE void web_move_cursor(int move) { session().move_cursor(static_cast<CursorMove>(move)); }

// Where the next character goes, and the caret's left edge on the book for a cursor there.
EMSCRIPTEN_KEEPALIVE int web_cursor() { return static_cast<int>(session().cursor()); }
EMSCRIPTEN_KEEPALIVE int web_caret_x(int cursor) { return caret_x(static_cast<std::size_t>(cursor)); }

// What a character typed on the line adds to it, by the keyboard rules (a letter its capital),
// or 0 for one that types nothing.
EMSCRIPTEN_KEEPALIVE int web_key_adds(int key)
{
    std::string line = "A";
    command_line_key(line, static_cast<char>(key));
    return line.size() > 1 ? line[1] : 0;
}

// Enter: what the command did, as the values' turn names it (SAVE's files written and its
// answer waiting for the page to keep them among them).
EMSCRIPTEN_KEEPALIVE int web_enter() { return static_cast<int>(session().enter()); }

// What the line on the command line does with the saved game, as the values' savedGameUse
// names it: nothing, LOAD reads it, or SAVE's Y replaces it. The page fetches the saved game from its storage first.
EMSCRIPTEN_KEEPALIVE int web_saved_game_use() { return static_cast<int>(session().saved_game_use()); }

// The page has kept the saved game (0), could not (1), or has no storage at all (2): SAVE's
// answer, where the window shows it.
EMSCRIPTEN_KEEPALIVE void web_save_answer(int kept)
{
    session().save_answer(kept == 0);
    if (kept == 2) session().say("This browser lets the page keep nothing, so no game can be saved in it.");
}

// A selection typed over or a paste: the line's characters from `start` to `end` replaced by
// `text`, typed by the keyboard rules, the cursor after what went in.
EMSCRIPTEN_KEEPALIVE void web_replace_in_line(int start, int end, const char* text)
{
    session().replace_in_line(static_cast<std::size_t>(start), static_cast<std::size_t>(end), text);
}

// What the field holds after a phone's keyboard or dictation changed it, split where its
// cursor stands: typed again key by key, so the keyboard rules still decide what stays.
EMSCRIPTEN_KEEPALIVE void web_set_line_around(const char* before, const char* after)
{
    session().set_line(before, after);
}

// The picture's file among the assets, and its size on the book for a file `size` pixels across.
EMSCRIPTEN_KEEPALIVE const char* web_picture_file(int picture)
{
    static std::string file;
    file = picture_file(picture);
    return file.c_str();
}
EMSCRIPTEN_KEEPALIVE int web_picture_shown_size(int size) { return picture_shown_size(size); }

// The title page a key shows after the one shown (as the values' titlePage number them), or -1
// when the key begins the game.
EMSCRIPTEN_KEEPALIVE int web_title_page_after(int shown, int key)
{
    const auto next = title_page_after(static_cast<TitlePage>(shown), static_cast<char>(key));
    return next ? static_cast<int>(*next) : -1;
}

// 1 when `kept` is a whole game in progress, which the first key on the title page would take
// up: the title page then offers to continue it.
EMSCRIPTEN_KEEPALIVE int web_game_continues(const char* kept)
{
    struct Unseen : Screen {
        void music(Music) override {}
    } unseen;
    NoKeeping nothing;
    Session trial(unseen, nothing);
    return trial.resume(kept) ? 1 : 0;
}

// 1 while the player is on the journal page every game begins on, whose commands a touch
// screen offers as buttons too.
EMSCRIPTEN_KEEPALIVE int web_on_journal_page() { return session().state().player.location == place::journal ? 1 : 0; }

// The pictures of the places one step away, for the page to fetch quietly before the
// player walks there: picture numbers separated by commas.
EMSCRIPTEN_KEEPALIVE const char* web_nearby_pictures()
{
    static std::string pictures;
    pictures.clear();
    for (const int next : session().picture().nearby) {
        if (!pictures.empty()) pictures += ',';
        pictures += std::to_string(next);
    }
    return pictures.c_str();
}

// How many lines of the story the page keeps for reading back: as many as come back after a
// reload.
EMSCRIPTEN_KEEPALIVE int web_read_back_lines() { return static_cast<int>(paneReadBackLines); }

// The command line as it stands, for the page to draw.
EMSCRIPTEN_KEEPALIVE const char* web_input() { return session().line().c_str(); }

// Up (-1) or Down (+1): an earlier command on the command line, as in the window.
EMSCRIPTEN_KEEPALIVE void web_recall(int step) { session().recall(step); }

// The browser has gone into or out of full screen: the game says so and shows the place
// again, as F12 does in the window.
EMSCRIPTEN_KEEPALIVE void web_screen_mode_changed()
{
    session().say("Screen mode changed.");
    session().show_place();
    session().keep();
}

}  // extern "C"

int main()
{
    page_share_values(shared_values().c_str());
    keep_running_past_write_limits();
    session().hold_save_answers();
    page_open_storage(save_folder().string().c_str());
    return 0;
}
