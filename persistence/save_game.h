// The one saved game: player.sav, locations.sav and objects.sav in ~/Varnholt.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "world/world.h"

// The folder "Varnholt" in the user's home directory: HOME, or the home directory the
// system's user database gives when HOME is unset, empty or not an absolute path (on
// Windows USERPROFILE, else the profile folder the system names). Empty when there is no
// home directory at all; there is then no saved game, and none is made.
std::filesystem::path save_folder();

// Replaces the saved game as one unit and returns true once the new one is the saved game
// (the next SAVE or LOAD finishes whatever tidying is left). False when it could not be
// saved; the old saved game, if any, is then unchanged. A kill or a power cut at any moment
// leaves either the whole old or the whole new game.
struct SaveResult {
    bool saved = false;
    // What stood in the way, for the answer to name: a folder, a link or the like in the
    // saved game's folder where the game needs a file of its own, or a file where the folder
    // itself should be. Empty when nothing did.
    std::filesystem::path inTheWay;
};
SaveResult save_game(const GameState& state);

// Whether SAVE would replace a game saved before: any of its files, or a save still to be
// finished, in the folder. A folder that will not say counts as holding one.
bool saved_game_exists();

enum class LoadOutcome {
    Loaded,
    NoSavedGame,  // no folder, or no saved game in it
    Damaged,      // files missing, malformed, or not from one save
    Unreadable,   // the system would not give the files, or could not say what they are
    Busy,         // another game kept the folder for its own save or load too long
};

// The three files' contents.
struct SavedGameTexts {
    std::string player, locations, objects;
};
// The saved game's own files as they lie in its folder: the three and the manifest, which
// is empty for a game saved before manifests were kept.
struct SavedGameFiles {
    SavedGameTexts texts;
    std::string manifest;
};

struct LoadResult {
    LoadOutcome outcome = LoadOutcome::NoSavedGame;
    // The game read, whole and checked: only with Loaded.
    std::unique_ptr<GameState> state;
    // The files it was read from, unchanged: only with Loaded.
    SavedGameFiles files;
    // What stood in the way, as for SAVE.
    std::filesystem::path inTheWay;
};
// Reads and checks all three files into a new game, read over `current`; the game in play
// is never touched.
LoadResult load_game(const GameState& current);

// The checking and reading half of load_game, from the three files' contents: a new game
// only when all three are whole and well formed. The fuzz target drives this.
std::unique_ptr<GameState> load_game_from(const GameState& base, const std::string& playerText,
                                          const std::string& locationsText, const std::string& objectsText);

// The three files' contents as save_game would write them from a game, for a front end that
// keeps the game in progress somewhere of its own (load_game_from reads them).
SavedGameTexts saved_game_texts(const GameState& state);

// The manifest save_game writes beside the three files.
std::string manifest_text(const SavedGameTexts& texts);

// LOAD's checks on a saved game's files kept elsewhere (the browser's storage, a file brought
// from another device): Loaded with the game and the files, or Damaged.
LoadResult load_game_from_files(const GameState& base, const SavedGameFiles& files);

// Replaces the saved game in the folder with these files, as save_game does with a game's.
// The caller has checked them (load_game_from_files).
SaveResult save_game_files(const SavedGameTexts& texts);
// One record's line of those files, its line break included.
std::string player_line(const Player& p);
std::string location_line(const Location& l);
std::string object_line(const Object& o);

// Sixteen hex digits that tell one text from another or from a damaged copy of it: what the
// commit record holds for each file, and what a game kept in progress is checked by.
std::string text_fingerprint(std::string_view text);

// A file-size limit (ulimit -f) ends a process that writes past it, unless it asks
// otherwise: every edition asks at once, so a write that runs into the limit fails, the game
// says so or forgets quietly, and the game in progress lives on.
void keep_running_past_write_limits();

// How long a second game waits for the one that is saving or loading in the same folder
// before it gives up.
constexpr int saveFolderWaitMilliseconds = 2000;

// For tests only: called before every question and change SAVE and LOAD put to the disk
// (their tidying-up first included), numbered from 0 in order. Crash stops the work there,
// exactly as a killed process would leave it; Error makes that one step fail as a full or
// broken disk would, or a question go unanswered.
enum class SaveFault { None, Crash, Error };
extern SaveFault (*saveFaultAt)(int step);
