// The game in progress kept in a file of its own, for the window and the terminal edition:
// after every command, and offered back at the next launch. The player's saved game (SAVE
// and LOAD, in ~/Varnholt) is another thing and is never touched.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "persistence/save_folder.h"
#include "session/screen.h"

// $XDG_STATE_HOME/varnholt, or ~/.local/state/varnholt when that is not set
// (%LOCALAPPDATA%\Varnholt on Windows); none when there is no home folder either.
std::optional<std::filesystem::path> state_folder();

// The game kept in `folder` under `name`; each edition keeps its own, so a game at a terminal
// never takes the place of the one left in the window. One game at a time keeps it: a second
// copy of the same edition says so and plays a new game of its own that is not kept.
//
// Whatever goes wrong is said on `err` and waits in notices() for a front end that shows it
// in its pane too, and the game plays on. A keep that fails is said once and tried again
// after the next command; a kept game that cannot be read is left as it is, and only one read
// and refused is put aside, never over one put aside before.
class FileKeeping : public Keeping {
public:
    FileKeeping(std::filesystem::path folder, std::string name, std::ostream& err);
    std::optional<std::string> kept_game() override;
    void keep_game(const std::string& snapshot) override;
    void forget_game() override;
    void kept_game_refused() override;
    bool keeps() const override;

    // What has been said since the last call, each a sentence without the "Varnholt: " that
    // starts it on standard error.
    std::vector<std::string> notices();

private:
    // Whose game the file holds as far as this game knows.
    enum class Holds { Nothing, ThisGame, EndedGame };
    void open();
    void say(const std::string& notice);
    std::string where(const std::string& name) const;

    std::filesystem::path folder_;
    std::string name_;
    std::ostream& err_;
    // Opened at the first use, and kept open: it holds the lock for as long as the game runs.
    std::unique_ptr<save_disk::Folder> place_;
    bool opened_ = false;
    bool keeping_ = true;
    bool failing_ = false;
    // After RESTART or QUIT nothing comes back in this run, even if the file could not go.
    bool ended_ = false;
    Holds holds_ = Holds::Nothing;
    std::vector<std::string> notices_;
};
