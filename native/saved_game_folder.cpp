/*
 * Connects the game's saving and loading to the saved game on disk, and carries that saved game to
 * and from a single file. Export loads the saved game with the full checks and writes out the
 * files it was read from. Import goes the other way: unpack, check by loading, and only then
 * replace. Both report on `err` and return an exit status, while the class passes results back to
 * the game as values.
 */
#include "native/saved_game_folder.h"

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "persistence/save_folder.h"
#include "persistence/save_game.h"
#include "persistence/saved_game_file.h"

namespace {

// A value outside the enumeration comes out as Unreadable, so it can never pass for a loaded game.
SavedGameRead read_of(LoadOutcome outcome)
{
    switch (outcome) {
    case LoadOutcome::Loaded: return SavedGameRead::Loaded;
    case LoadOutcome::NoSavedGame: return SavedGameRead::NoSavedGame;
    case LoadOutcome::Damaged: return SavedGameRead::Damaged;
    case LoadOutcome::Unreadable: return SavedGameRead::Unreadable;
    case LoadOutcome::Busy: return SavedGameRead::Busy;
    }
    return SavedGameRead::Unreadable;
}

// What LOAD would say, for the player at a shell.
std::string why(const LoadResult& read)
{
    // Stays empty for Loaded, so this is asked only after a load that failed.
    std::string reason;
    switch (read.outcome) {
    case LoadOutcome::Loaded: break;
    case LoadOutcome::NoSavedGame: reason = "there is no saved game"; break;
    case LoadOutcome::Damaged: reason = "the saved game is damaged and cannot be loaded"; break;
    case LoadOutcome::Unreadable: reason = "the saved game cannot be read"; break;
    case LoadOutcome::Busy: reason = "another game is using the saved game; try again in a moment"; break;
    }
    if (!read.inTheWay.empty()) reason += " (" + read.inTheWay.string() + " is in the way)";
    return reason;
}

}  // namespace

void FolderSavedGames::save(const GameState& state, std::function<void(const SaveAnswer&)> answered)
{
    // The answer is given before save() returns, so `answered` must hold a function and may not
    // count on running later.
    const SaveResult saved = save_game(state);
    answered({saved.saved, saved.inTheWay});
}

LoadedGame FolderSavedGames::load(const GameState& current)
{
    // Not const, so that the state can be moved out instead of copied.
    LoadResult read = load_game(current);
    return {read_of(read.outcome), std::move(read.state), read.inTheWay};
}

bool FolderSavedGames::exists() { return saved_game_exists(); }

int export_saved_game(const std::filesystem::path& file, std::ostream& err)
{
    // No game is being played here, so a starting state stands in for the current one. The loaded
    // state is not used, only the files it came from.
    const LoadResult read = load_game(starting_state());
    if (read.outcome != LoadOutcome::Loaded) {
        err << "Varnholt: nothing exported: " << why(read) << ".\n";
        return 1;
    }
    // Written whole under a name of its own, then put in place.
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    // A bare name such as "my.sav" has no parent path, so "." is the folder it is written in.
    if (!save_disk::replace_file(folder, file.filename().string(), saved_game_file(read.files))) {
        err << "Varnholt: the saved game could not be written to " << file.string() << ".\n";
        return 1;
    }
    return 0;
}

int import_saved_game(const std::filesystem::path& file, std::ostream& err)
{
    // Binary, so that Windows does not translate line ends and the text arrives byte for byte.
    std::ifstream in(file, std::ios::binary);
    std::string text;
    if (in) {
        std::ostringstream all;
        all << in.rdbuf();
        text = all.str();
    }
    if (!in) {
        err << "Varnholt: " << file.string() << " cannot be read; your saved game is as it was.\n";
        return 1;
    }
    // An empty file gets this far with an empty text, and it is this call that decides about it.
    const auto files = read_saved_game_file(text);
    if (!files) {
        err << "Varnholt: " << file.string() << " is not a Varnholt saved game; your saved game is as it was.\n";
        return 1;
    }
    // Loaded only as a test, and the state is dropped. It has to come before save_game_files,
    // since every refusal up to here promises that the old saved game is unchanged.
    const LoadResult checked = load_game_from_files(starting_state(), *files);
    if (checked.outcome != LoadOutcome::Loaded) {
        err << "Varnholt: the saved game in " << file.string()
            << " is damaged and cannot be loaded; your saved game is as it was.\n";
        return 1;
    }
    // The texts as they came in the file are stored, not a game saved anew from the loaded state.
    const SaveResult saved = save_game_files(files->texts);
    if (!saved.saved) {
        err << "Varnholt: the saved game could not be written";
        if (!saved.inTheWay.empty()) err << " (" << saved.inTheWay.string() << " is in the way)";
        err << "; your saved game is as it was.\n";
        return 1;
    }
    return 0;
}
