#include "session/session.h"

#include "interpreter/undo.h"
#include "session/command_line.h"
#include "session/location_view.h"
#include "session/text_pane.h"
#include "world/world.h"

Session::Session(Screen& screen, Keeping& keeping) : keeping_(keeping)
{
    game_.screen = &screen;
    play_in(game_);
}

Session::~Session() { stop_playing_in(game_); }

GameInProgress& Session::play()
{
    play_in(game_);
    return game_;
}

bool Session::begin()
{
    play();
    if (const auto kept = keeping_.kept_game()) {
        if (resume(*kept)) return true;
        keeping_.kept_game_refused();
    }
    new_game();
    return false;
}

void Session::new_game()
{
    GameInProgress& game = play();
    initialise_player();
    initialise_locations();
    initialise_objects();
    initialise_actions();
    if (!game.restartRequested) {
        undo_forget_all();
        game.lastCommand.clear();
        game.namedThing.clear();
    }
    game.restartRequested = false;
    game.ended = false;
    game.saveAnswerHeld.reset();
    initialise_text_area();
    line_.clear();
    forget_history();
    unkept_ = false;
    display_location(player.location);
}

void Session::key(char key) { command_line_key(line_, key); }

void Session::backspace() { command_line_backspace(line_); }

void Session::set_line(std::string_view text) { line_ = typed_line(text); }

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
    if (historyAt_ == history_.size()) lineBeforeRecall_ = line_;
    historyAt_ = step < 0 ? historyAt_ - 1 : historyAt_ + 1;
    line_ = typed_line(historyAt_ == history_.size() ? lineBeforeRecall_ : history_[historyAt_]);
}

Turn Session::enter()
{
    GameInProgress& game = play();
    if (line_.empty()) return Turn::GoesOn;
    const std::string entered = line_;
    remember(entered);
    line_.clear();
    ::say("**" + entered + "**");
    parser(entered);
    if (game.restartRequested || game.ended) {
        // That game is over: a new launch must not bring it back.
        keeping_.forget_game();
        unkept_ = false;
        return game.restartRequested ? Turn::Restarted : Turn::Ended;
    }
    unkept_ = true;
    // Files that could not even be written need no keeping: the answer is said at once.
    if (game.saveAnswerHeld && !*game.saveAnswerHeld) say_save_answer(false);
    return game.saveAnswerHeld ? Turn::WaitsForSavedGame : Turn::GoesOn;
}

SavedGameUse Session::saved_game_use()
{
    play();
    return ::saved_game_use(line_);
}

void Session::save_answer(bool kept)
{
    play();
    say_save_answer(kept);
    unkept_ = true;
}

void Session::keep()
{
    if (!unkept_ || !keeping_.keeps()) return;
    unkept_ = false;
    keeping_.keep_game(snapshot());
}

void Session::say(const std::string& text)
{
    play();
    display_text(1, BLACK, text, font01, true, true);
    unkept_ = true;
}

void Session::show_place()
{
    play();
    display_location(player.location);
    unkept_ = true;
}
