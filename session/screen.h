// What a game asks of whichever front end shows it: the window, the terminal edition, the
// page, or a test's recorder. Each front end gives its session one of these; a hook it has
// no use for is left as it is here, doing nothing.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "interpreter/game.h"
#include "session/pane_contents.h"

// The music as the game asks for it: MUSIC ON plays it from its beginning, MUSIC OFF stops it.
enum class Music { stop, play };

struct Screen {
    virtual ~Screen() = default;
    // A finished line has just scrolled into the lowest visible row of the text pane.
    virtual void line_scrolled_in(const PaneLine&) {}
    // The pane's lines have changed: redraw the left background and the twenty lines.
    virtual void redraw_pane(const PaneContents&) {}
    // Draw the picture and label of a place in the right panel (no text).
    virtual void display_picture(const Picture&) {}
    // Present what has been drawn.
    virtual void update_display() {}
    virtual void music(Music) {}
    // What the edition can do, for the answers that speak of it: HELP, PLAY and STOP.
    virtual bool plays_music() const { return true; }
    virtual bool switches_screen_mode() const { return true; }
    // Whether the player has a key to switch it with (F12), which a page on a phone has not.
    virtual bool has_screen_mode_key() const { return true; }
    // A game kept in progress is back: every line of its pane that is still kept, oldest
    // first, as if each had just scrolled in. The picture and the pane are drawn after it.
    virtual void pane_restored(const std::vector<PaneLine>& lines)
    {
        for (const PaneLine& line : lines) line_scrolled_in(line);
    }
};

// The largest text a game in progress can be, in bytes: far more than any game holds. A whole
// evening's play, with 5,000 lines to read back, 1,000 commands and 100 steps to UNDO, is
// some 140 KB, and not half a megabyte with every line full; anything larger is no game of ours.
constexpr std::size_t mostSnapshotSize = 4'000'000;

// Where a front end keeps the game in progress between one launch and the next: a file in
// the player's state folder, the browser's storage, or, in a test, memory.
struct Keeping {
    virtual ~Keeping() = default;
    // The game kept last, if there is one.
    virtual std::optional<std::string> kept_game() = 0;
    // The game as it stands now takes the place of the one kept before, whole or not at all.
    virtual void keep_game(const std::string& snapshot) = 0;
    // RESTART or a confirmed QUIT: that game is over and must not come back.
    virtual void forget_game() = 0;
    // The game kept was damaged and a new one begins: say so, and put the damaged copy aside.
    virtual void kept_game_refused() {}
    // False where nothing is kept: the game is then not even written out.
    virtual bool keeps() const { return true; }
};

// Input from a pipe, a script: nothing is kept, so every run starts the same.
struct NoKeeping : Keeping {
    std::optional<std::string> kept_game() override { return std::nullopt; }
    void keep_game(const std::string&) override {}
    void forget_game() override {}
    bool keeps() const override { return false; }
};
