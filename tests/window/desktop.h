// A desktop of the tests' own: a virtual X screen with a window manager (openbox, from
// Debian) and, when asked, a panel reserved along its bottom, and the real game run on it.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/window/process.h"
#include "tests/window/window_test.h"
#include "tests/window/x_desktop.h"

class Desktop {
public:
    // The screen's size, and a panel of `panelHeight` pixels (none for 0). `ready()` says
    // whether it all started; `why()` says what did not.
    Desktop(int width, int height, int panelHeight, const std::string& name);
    ~Desktop();
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;
    bool ready() const { return why_.empty(); }
    const std::string& why() const { return why_; }
    // Not ready because a program is not installed here: a test is skipped, not failed.
    bool missing_tool() const { return missingTool_; }

    // The folder of the desktop's player: HOME, with the settings under its .config.
    const std::filesystem::path& home() const { return home_; }
    std::filesystem::path settings_file() const { return home_ / ".config" / "varnholt" / "settings.ini"; }
    const std::string& display() const { return display_->name; }

    // Starts the game in `folder` (the source tree's, where its assets are, when empty) and
    // waits for its window; false when none came.
    bool start_game(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
                    const std::string& program = VARNHOLT_WINDOW_BINARY, const std::string& folder = "");
    // Closes the game's window (or `other`, one of its windows) as the close button does;
    // the game's exit status.
    std::optional<int> close_game(std::optional<unsigned long> other = std::nullopt);
    // A window of that title anywhere on the screen, looked for over 10 s.
    std::optional<unsigned long> window_named(const std::string& title) const;
    std::string game_errors() const;
    // The game's own log of the frames it has shown: how many so far, and the first frame of
    // `cause` (any cause when empty) after the first `after`, waited for with a deadline.
    std::size_t frames_shown() const { return frames_logged(frame_log()).size(); }
    std::optional<std::size_t> frame_after(std::size_t after, const std::string& cause = "") const
    {
        return wait_for_frame(frame_log(), cause, after, game_);
    }
    unsigned long window() const { return window_; }
    std::string window_id() const { return std::to_string(window_); }

    std::string xdotool(const std::string& arguments) const;
    // A screenshot of the game's window (or of "root"), as 32-bit pixels.
    SurfacePtr capture(const std::string& what) const;
    // Captures `what` until `condition` holds, for up to 40 s; the last capture in `shot`.
    bool shows(const std::string& what, const std::function<bool(SDL_Surface*)>& condition);
    SurfacePtr shot;

private:
    std::string frame_log() const { return (home_ / "frames.txt").string(); }
    std::filesystem::path home_;
    std::unique_ptr<VirtualDisplay> display_;
    std::unique_ptr<ReservedPanel> panel_;
    pid_t manager_ = -1, game_ = -1;
    unsigned long window_ = 0;
    std::string why_;
    bool missingTool_ = false;
};

// A screen's size in pixels, a parameter of the tests that run on several.
struct Screen {
    int w, h;
};
inline void PrintTo(const Screen& s, std::ostream* out) { *out << s.w << " x " << s.h; }

// `surface` scaled smoothly to width x height, as the game scales its screen.
SurfacePtr scaled_to(SDL_Surface* surface, int width, int height);
