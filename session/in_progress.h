// The game being played: everything a game in progress is besides the four world tables.
// A Session owns one and makes it the game every command works on; the interpreter's stages
// reach it here rather than keeping anything of their own between commands.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "interpreter/world_step.h"
#include "session/screen.h"
#include "session/pane_contents.h"

struct GameInProgress {
    // The front end that shows this game; a game with none shows nothing.
    Screen* screen = nullptr;
    PaneContents pane;
    // UNDO: the world before each of the last commands that changed it, the oldest first,
    // and the note taken before the command being handled.
    std::deque<WorldStep> undoSteps;
    std::optional<WorldStep> beforeCommand;
    // What G and AGAIN repeat: the last line entered, as it was typed.
    std::string lastCommand;
    // The thing IT stands for: the words the player used first, then every other name it has.
    std::vector<std::string> namedThing;
    // What the command just handled did besides answering: RESTART asks for a fresh start
    // (the new world is built only once the command is over, so UNDO keeps its steps), and a
    // confirmed QUIT ends the game.
    bool restartRequested = false;
    bool ended = false;
    // SAVE's answer is said once the saved game is kept. The window and the terminal say it
    // as soon as the files are written. The page keeps the game in the browser's storage after
    // that, so it holds the answer: whether the files were written waits in saveAnswerHeld
    // until the page says it with say_save_answer.
    bool holdSaveAnswer = false;
    std::optional<bool> saveAnswerHeld;
};

// The game the command being handled belongs to.
GameInProgress& in_progress();
// Makes `game` the one every later command works on, until another is made so.
void play_in(GameInProgress& game);
// No game of its own any more: commands go back to a game with no front end.
void stop_playing_in(GameInProgress& game);
// The front end of the game being played (one that shows nothing when it has none).
Screen& screen();
