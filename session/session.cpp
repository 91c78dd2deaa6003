/*
 * Carries one game from typed keys to answers. The editing calls change line_ and cursor_ by the
 * command line's rules; enter() takes the line, echoes it and hands it to the interpreter with a
 * Game put together from the session's own parts, and the narration comes back through Voice to
 * the pane and the screen. Changes worth keeping set unkept_, which a later keep() acts on. A
 * front end starts with begin(), and calls new_game() after enter() has answered Restarted.
 */
#include "session/session.h"

#include <algorithm>

#include "interpreter/place_view.h"
#include "interpreter/undo.h"
#include "session/command_line.h"
#include "session/text_pane.h"

Session::Session(Screen& screen, Keeping& keeping, SavedGames& saved, const Rules& book)
    : screen_(screen), keeping_(keeping), saved_(saved), book_(book), state_(std::make_unique<GameState>(starting_state()))
{
}

Session::~Session() = default;

Game Session::game() { return Game{*state_, talk_, undo_, voice_, saved_, book_}; }

void Session::Voice::say(const std::string& text, bool endsLine)
{
    display_text(session.pane_, session.screen_, text, true, endsLine);
}

void Session::Voice::show_picture(const Picture& picture)
{
    session.screen_.display_picture(picture);
    session.screen_.update_display();
}

void Session::Voice::music(bool on) { session.screen_.music(on ? Music::play : Music::stop); }

bool Session::Voice::plays_music() const { return session.screen_.plays_music(); }

bool Session::Voice::switches_screen_mode() const { return session.screen_.switches_screen_mode(); }

bool Session::Voice::has_screen_mode_key() const { return session.screen_.has_screen_mode_key(); }

Picture Session::picture() const { return picture_of(*state_, state_->player.location); }

bool Session::begin()
{
    if (const auto kept = keeping_.kept_game()) {
        // A refused text has changed nothing, so the new game below starts as if none had been
        // kept.
        if (resume(*kept)) return true;
        keeping_.kept_game_refused();
    }
    new_game();
    return false;
}

void Session::new_game()
{
    *state_ = starting_state();
    // After a RESTART, UNDO can still bring back the game that was thrown away.
    if (!restartPending_) {
        undo_forget_all(undo_);
        talk_ = Conversation{};
    }
    // A question still waiting belongs to the game just left, so it goes even after a RESTART,
    // when the rest of the conversation stays.
    restartPending_ = false;
    talk_.asked = Question::None;
    pane_ = PaneContents{};
    line_.clear();
    cursor_ = 0;
    forget_history();
    // A game nobody has played yet is not written out; the first command entered marks it.
    unkept_ = false;
    Game g = game();
    describe_place(g);
}

void Session::key(char key) { cursor_ = command_line_replace(line_, cursor_, cursor_, std::string_view(&key, 1)); }

void Session::backspace()
{
    // Replacing one character with nothing also drops blanks this leaves in front: Backspace after
    // the A of "A B" leaves "B" with the cursor at 0.
    if (cursor_ > 0) cursor_ = command_line_replace(line_, cursor_ - 1, cursor_, "");
}

void Session::delete_key()
{
    if (cursor_ < line_.size()) cursor_ = command_line_replace(line_, cursor_, cursor_ + 1, "");
}

void Session::move_cursor(CursorMove move) { cursor_ = moved_cursor(line_, cursor_, move); }

void Session::set_line(std::string_view text)
{
    line_ = typed_line(text);
    cursor_ = line_.size();
}

void Session::replace_in_line(std::size_t start, std::size_t end, std::string_view text)
{
    cursor_ = command_line_replace(line_, start, end, text);
}

void Session::set_line(std::string_view before, std::string_view after)
{
    line_ = typed_line(std::string(before) + std::string(after));
    // The cursor counts what is left of the first part once typed: "go!" before "n" gives the line
    // "GON" and the cursor 2.
    cursor_ = std::min(typed_line(before).size(), line_.size());
}

void Session::remember(const std::string& line)
{
    if (history_.empty() || history_.back() != line) history_.push_back(line);
    if (history_.size() > rememberedCommands) history_.erase(history_.begin());
    historyAt_ = history_.size();
    lineBeforeRecall_.clear();
}

void Session::forget_history()
{
    history_.clear();
    historyAt_ = 0;
    lineBeforeRecall_.clear();
}

void Session::recall(int step)
{
    if (step < 0 && historyAt_ == 0) return;
    if (step > 0 && historyAt_ >= history_.size()) return;
    // Leaving the newest position saves the unfinished line. With two commands entered, Up goes
    // from 2 to 1 and shows the second; Down returns to 2 and puts the unfinished line back.
    if (historyAt_ == history_.size()) lineBeforeRecall_ = line_;
    historyAt_ = step < 0 ? historyAt_ - 1 : historyAt_ + 1;
    line_ = typed_line(historyAt_ == history_.size() ? lineBeforeRecall_ : history_[historyAt_]);
    cursor_ = line_.size();
}

Turn Session::enter()
{
    if (line_.empty()) return Turn::GoesOn;
    // A copy, because line_ is emptied before the interpreter runs.
    const std::string entered = line_;
    remember(entered);
    line_.clear();
    cursor_ = 0;
    say_in_pane(echo_of(entered));
    Game g = game();
    const TurnResult result = interpret_line(g, entered);
    if (result.outcome == Outcome::Restart || result.outcome == Outcome::Quit) {
        // That game is over: a new launch must not bring it back.
        keeping_.forget_game();
        // Without this, the next keep() would write the finished game back.
        unkept_ = false;
        if (result.outcome == Outcome::Quit) return Turn::Ended;
        // The old state stays in place until new_game(), which reads this flag to spare UNDO's
        // steps.
        restartPending_ = true;
        return Turn::Restarted;
    }
    unkept_ = true;
    return Turn::GoesOn;
}

void Session::keep()
{
    if (!unkept_ || !keeping_.keeps()) return;
    unkept_ = false;
    keeping_.keep_game(snapshot());
}

void Session::say_in_pane(const std::string& text) { display_text(pane_, screen_, text, true, true); }

void Session::say(const std::string& text)
{
    say_in_pane(text);
    // The message is now part of the pane, and the pane is part of what is kept.
    unkept_ = true;
}

void Session::show_place()
{
    Game g = game();
    describe_place(g);
    unkept_ = true;
}
