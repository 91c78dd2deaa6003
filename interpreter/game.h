// One game as the interpreter works on it: the state of the world, the conversation around
// it, UNDO's steps, and the narration through which it speaks to whichever edition shows it.
// The interpreter knows nothing of panes, windows or pages: it says texts and shows places.
#pragma once

#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "interpreter/saved_games.h"
#include "interpreter/world_step.h"
#include "world/world.h"

// What a front end shows for a place: its picture, the label under it in capitals, and the
// pictures of the places its ways lead to (which a page may fetch ahead of the player).
struct Picture {
    int image = 0;
    std::string label;
    std::vector<int> nearby;

    bool operator==(const Picture&) const = default;
};

// Everything the interpreter may do to the outside.
struct Narration {
    virtual ~Narration() = default;
    // A text in the text pane, "~" breaking its lines. A list of things ends with its own
    // break, so `endsLine` false leaves its last line open.
    virtual void say(const std::string& text, bool endsLine) = 0;
    // The player is at this place: its picture and label, then everything said is shown.
    virtual void show_picture(const Picture& picture) = 0;
    // PLAY and STOP.
    virtual void music(bool on) = 0;
    // What the edition can do, for the answers that speak of it: HELP, PLAY and STOP.
    virtual bool plays_music() const = 0;
    virtual bool switches_screen_mode() const = 0;
    // Whether the player has a key to switch it with (F12): a phone's page has none.
    virtual bool has_screen_mode_key() const = 0;
};

// The question waiting for its Y or N.
enum class Question { None, Save, Quit };

// What the game remembers of the exchange besides the world: what G and AGAIN repeat, the
// thing IT stands for, and the question asked.
struct Conversation {
    // The last line entered, as it was typed.
    std::string lastCommand;
    // The thing IT stands for: the words the player used first, then every other name it has.
    std::vector<std::string> namedThing;
    Question asked = Question::None;
    // The verb of a "What do you want to ...?" just asked, which a thing named alone answers.
    std::string askedFor;
    // The person HIM and HER stand for, by number; 0 for none.
    int namedPerson = 0;
    // The line a "Did you mean ...?" just offered, which YES runs.
    std::string offered;
    // After "Which do you mean, ...?": the phrase asked about and the things it may mean, and
    // the line it was asked for, which a thing named alone then completes.
    std::string whichPhrase;
    std::vector<int> whichThings;
    std::string whichLine;
    // The places the player has stood in, for GO TO.
    std::vector<int> placesSeen;
    // The turns spent in a row with someone pressing on the player, for their next line.
    int pressedTurns = 0;

    bool operator==(const Conversation&) const = default;
};

// UNDO: the world before each of the last commands that changed it, the oldest first, and
// the note taken before the command being handled.
struct UndoSteps {
    std::deque<WorldStep> steps;
    std::optional<WorldStep> beforeCommand;
    // The command being handled, as read, and how many commands have been entered so far,
    // this one included; one line of several commands counts each.
    std::string command;
    std::uint64_t commandsEntered = 0;
};

// What a line did besides answering.
enum class Outcome {
    GoesOn,
    Restart,  // RESTART: a new game, once the front end has shown its title pages
    Quit,     // a confirmed QUIT: the game is over
};

// The game a command works on. The tables go by the names the rules and the catalogues use.
struct Game {
    Game(GameState& s, Conversation& t, UndoSteps& u, Narration& n, SavedGames& v, const Rules& b)
        : state(s), talk(t), undo(u), narration(n), saved(v), book(b)
    {
    }

    GameState& state;
    Conversation& talk;
    UndoSteps& undo;
    Narration& narration;
    // Where SAVE and LOAD keep the player's saved game.
    SavedGames& saved;
    // The rules: the game's own book, or a test's.
    const Rules& book;
    Player& player = state.player;
    Places& location = state.location;
    Things& object = state.object;
    // What the line has done besides answering, for the session to act on.
    Outcome outcome = Outcome::GoesOn;
    // Whether the line has shown the player's place, picture and all.
    bool placeShown = false;

    void say(const std::string& text) { narration.say(text, true); }
};

