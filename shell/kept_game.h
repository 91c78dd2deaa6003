// The game in progress kept in a file of its own, for the window and the terminal edition:
// after every command, and offered back at the next launch. The player's saved game (SAVE
// and LOAD, in ~/Varnholt) is another thing and is never touched.
#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

#include "session/screen.h"

// $XDG_STATE_HOME/varnholt, or ~/.local/state/varnholt when that is not set
// (%LOCALAPPDATA%\Varnholt on Windows); none when there is no home folder either.
std::optional<std::filesystem::path> state_folder();

// The game kept in `folder` under `name`; each edition keeps its own, so a game at a terminal
// never takes the place of the one left in the window. Anything that goes wrong is said once,
// on `err`, and the game plays on.
class FileKeeping : public Keeping {
public:
    FileKeeping(std::filesystem::path folder, std::string name, std::ostream& err);
    std::optional<std::string> kept_game() override;
    void keep_game(const std::string& snapshot) override;
    void forget_game() override;
    void kept_game_refused() override;

private:
    std::filesystem::path folder_;
    std::string name_;
    std::ostream& err_;
    bool writeFailed_ = false;
};
