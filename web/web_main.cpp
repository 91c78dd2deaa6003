// The browser edition: the same core compiled to WebAssembly, drawn by a web page as real
// text and images. The page's script (varnholt.js) owns the title pages, the keyboard and
// the music; everything the game says and does comes from here, through the same calls
// the window and the terminal edition make.
#include <emscripten.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "persistence/save_game.h"
#include "persistence/saved_game_file.h"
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
// page's storage.js. The saved game's files are kept there under the names of the folder the
// native editions use, as pages before this one kept them.
EM_JS(void, page_open_storage, (const char* folder), {
    VarnholtStorage.open(Module, UTF8ToString(folder)).then((ok) => Module.page.storageReady(ok));
});
// SAVE's files, for storage.js to keep once the command is over; it answers with
// web_save_answer.
EM_JS(void, page_store_saved_game, (const char* player, const char* locations, const char* objects, const char* manifest), {
    VarnholtStorage.saveAsked({
        "player.sav": UTF8ToString(player),
        "locations.sav": UTF8ToString(locations),
        "objects.sav": UTF8ToString(objects),
        "save.manifest": UTF8ToString(manifest),
    });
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

// The saved game as storage.js read it from the browser just before the command, and SAVE's
// files handed to it to keep, the answer said once it has them.
struct PageSavedGames : SavedGames {
    // The browser would not hand it over.
    bool unreadable = false;
    // Some file of it there is no file (a record of the wrong kind, far too large).
    bool spoilt = false;
    std::optional<std::string> files[4];
    std::function<void(const SaveAnswer&)> answer;

    void save(const GameState& state, std::function<void(const SaveAnswer&)> answered) override
    {
        answer = std::move(answered);
        const SavedGameTexts texts = saved_game_texts(state);
        page_store_saved_game(texts.player.c_str(), texts.locations.c_str(), texts.objects.c_str(),
                              manifest_text(texts).c_str());
    }
    LoadedGame load(const GameState& current) override
    {
        if (unreadable) return {SavedGameRead::Unreadable, nullptr, {}};
        if (!exists()) return {SavedGameRead::NoSavedGame, nullptr, {}};
        if (spoilt || !files[0] || !files[1] || !files[2]) return {SavedGameRead::Damaged, nullptr, {}};
        LoadResult read = load_game_from_files(current, {{*files[0], *files[1], *files[2]}, files[3].value_or("")});
        if (read.outcome != LoadOutcome::Loaded) return {SavedGameRead::Damaged, nullptr, {}};
        return {SavedGameRead::Loaded, std::move(read.state), {}};
    }
    bool exists() override { return unreadable || spoilt || files[0] || files[1] || files[2]; }
    std::string saved_answer() const override { return "Your game is saved in this browser."; }
};

PageScreen pageScreen;
PageKeeping keptByThePage;
PageSavedGames savedInTheBrowser;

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
            "}",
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
    static Session page(pageScreen, keptByThePage, savedInTheBrowser);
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

// The saved game as one file, from what the page has just handed over (web_saved_game_found):
// 0 with the file's text in web_saved_file(), 1 when there is no saved game, 2 when it is
// damaged or could not be read, as LOAD would say.
std::string savedFile;
EMSCRIPTEN_KEEPALIVE int web_export_save()
{
    PageSavedGames& saved = savedInTheBrowser;
    savedFile.clear();
    if (!saved.exists()) return 1;
    if (saved.unreadable || saved.spoilt || !saved.files[0] || !saved.files[1] || !saved.files[2]) return 2;
    const LoadResult read = load_game_from_files(
        starting_state(), {{*saved.files[0], *saved.files[1], *saved.files[2]}, saved.files[3].value_or("")});
    if (read.outcome != LoadOutcome::Loaded) return 2;
    savedFile = saved_game_file(read.files);
    return 0;
}
EMSCRIPTEN_KEEPALIVE const char* web_saved_file() { return savedFile.c_str(); }

// A saved game brought as one file, checked as LOAD checks it: 0 when it passes, and its
// files go to the page to keep (as SAVE's do); 1 when it is no saved game of Varnholt's, 2
// when it is damaged. Nothing is kept on a refusal.
EMSCRIPTEN_KEEPALIVE int web_import_save(const char* text)
{
    const auto files = read_saved_game_file(text);
    if (!files) return 1;
    if (load_game_from_files(starting_state(), *files).outcome != LoadOutcome::Loaded) return 2;
    page_store_saved_game(files->texts.player.c_str(), files->texts.locations.c_str(), files->texts.objects.c_str(),
                          manifest_text(files->texts).c_str());
    return 0;
}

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

// Enter: what the command did, as the values' turn names it.
EMSCRIPTEN_KEEPALIVE int web_enter() { return static_cast<int>(session().enter()); }

// The saved game as the page has just read it from the browser, before a command: `state` 0
// when read (each file null when there is none), 1 when the browser would not hand it over,
// 2 when some record of it is no file at all.
EMSCRIPTEN_KEEPALIVE void web_saved_game_found(int state, const char* player, const char* locations,
                                               const char* objects, const char* manifest)
{
    PageSavedGames& saved = savedInTheBrowser;
    saved.unreadable = state == 1;
    saved.spoilt = state == 2;
    const char* const texts[] = {player, locations, objects, manifest};
    for (int i = 0; i < 4; ++i) saved.files[i] = texts[i] ? std::optional<std::string>(texts[i]) : std::nullopt;
}

// The page has kept SAVE's files (0), could not (1), or has no storage at all (2): SAVE's
// answer, in the pane where the window shows it.
EMSCRIPTEN_KEEPALIVE void web_save_answer(int kept)
{
    if (auto answer = std::exchange(savedInTheBrowser.answer, nullptr)) answer({kept == 0, {}});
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
    NoSavedGames nothingSaved;
    Session trial(unseen, nothing, nothingSaved);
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
    page_open_storage(save_folder().string().c_str());
    return 0;
}
