// One game in progress, from its first key to RESTART or QUIT, the same in every edition.
// A front end reads its own keys and hands them here, draws what its Screen is told, and
// keeps the game where its platform keeps such things; it keeps no game state of its own.
// The session owns the whole game: its state, the conversation, UNDO's steps, the pane and
// the command line; two sessions are two games.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "interpreter/game.h"
#include "interpreter/parser.h"
#include "session/command_line.h"
#include "session/pane_contents.h"
#include "session/screen.h"

// What a command did, for the front end to act on.
enum class Turn {
    GoesOn,             // the game goes on
    Restarted,          // RESTART: back to the title pages, then a new game
    Ended,              // a confirmed QUIT: the game is over
};

class Session {
public:
    // `saved` is where SAVE and LOAD keep the player's saved game; `book` is the game's own
    // rules, or a test's.
    Session(Screen& screen, Keeping& keeping, SavedGames& saved, const Rules& book = rules());
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // The game kept in progress if there is a whole one, with its pane and picture shown
    // again (true); else a new game on the journal page (false).
    bool begin();
    // A new game on the journal page, with an empty pane, command line and history. After a
    // RESTART, UNDO can still bring back the game that was thrown away.
    void new_game();

    // The command line: one key where the cursor stands, Backspace (the character before the
    // cursor), Delete (the one after it), Left, Right, Home and End, Up (-1) and Down (+1)
    // through the commands entered, or a whole text typed key by key (a paste, a piped line).
    void key(char key);
    void backspace();
    void delete_key();
    void move_cursor(CursorMove move);
    void recall(int step);
    void set_line(std::string_view text);
    // The page's own editing: the line's characters from `start` to `end` replaced by `text`
    // (a selection typed over, a paste), or the line its field now holds, the cursor after
    // `before`; typed again by the keyboard rules either way.
    void replace_in_line(std::size_t start, std::size_t end, std::string_view text);
    void set_line(std::string_view before, std::string_view after);
    const std::string& line() const { return line_; }
    // Where in the line the next character goes: the caret stands there.
    std::size_t cursor() const { return cursor_; }
    // The commands Up brings back, oldest first; a command repeated at once is kept once.
    const std::vector<std::string>& history() const { return history_; }

    // Enter: a non-empty line is echoed and interpreted, and the line emptied; an empty line
    // does nothing. A RESTART or QUIT forgets the game kept in progress.
    Turn enter();

    // Keeps the game as it stands, if a command changed it since it was last kept. Called by
    // the front end once the command's answer is on the screen, so it never delays a frame.
    void keep();

    // Everything of the game in progress as one text, and the way back to it: the world,
    // the rules' counters, the question waiting, the pane, the history, UNDO's steps, G and
    // IT. resume() changes nothing and answers false for a text that is not a whole game.
    std::string snapshot();
    bool resume(std::string_view text);

    // A message of the front end's own ("Screen mode changed."), and the place shown again.
    void say(const std::string& text);
    void show_place();

    // The game as it stands, for a front end to show and a test to look at.
    const GameState& state() const { return *state_; }
    const Conversation& conversation() const { return talk_; }
    const PaneContents& pane() const { return pane_; }
    // How many moves UNDO can take back.
    std::size_t undo_steps() const { return undo_.steps.size(); }
    // What the front end shows for the player's place.
    Picture picture() const;
    // For tests: the game's state, to set up a scene directly.
    GameState& state_for_tests() { return *state_; }

private:
    // The interpreter's narration, laid into this session's pane and screen.
    struct Voice : Narration {
        explicit Voice(Session& s) : session(s) {}
        void say(const std::string& text, bool endsLine) override;
        void show_picture(const Picture& picture) override;
        void music(bool on) override;
        bool plays_music() const override;
        bool switches_screen_mode() const override;
        bool has_screen_mode_key() const override;
        Session& session;
    };

    Game game();
    void say_in_pane(const std::string& text);
    void remember(const std::string& line);
    void forget_history();

    Screen& screen_;
    Keeping& keeping_;
    SavedGames& saved_;
    const Rules& book_;
    Voice voice_{*this};
    // One game is large: it lives on the heap, away from a small stack such as the browser's.
    std::unique_ptr<GameState> state_;
    Conversation talk_;
    UndoSteps undo_;
    PaneContents pane_;
    // RESTART: the new game begins once the front end has shown its title pages, and UNDO
    // can still bring back the one thrown away.
    bool restartPending_ = false;
    std::string line_;
    std::size_t cursor_ = 0;
    std::vector<std::string> history_;
    // Where Up and Down have got to: history_.size() is the line being typed, kept in
    // lineBeforeRecall_ while an earlier command stands in its place.
    std::size_t historyAt_ = 0;
    std::string lineBeforeRecall_;
    bool unkept_ = false;
};
