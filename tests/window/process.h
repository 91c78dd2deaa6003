// Runs the real game, and the X tools around it, as separate processes.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

// Starts `argv` in `folder` with this process's environment, less any display, SDL and
// XDG_CONFIG_HOME settings, plus `extraEnvironment` ("NAME=value"), which wins over it (and the later of a name given there twice). Standard output and error go to the
// files given (or are dropped when empty); `keepFd` stays open in the child.
pid_t start_process(const std::vector<std::string>& argv, const std::vector<std::string>& extraEnvironment,
                    const std::string& folder, const std::string& outputFile, const std::string& errorFile,
                    int keepFd = -1);
// The exit status, or 128 + the signal that ended it; nothing when it is still running at the deadline.
std::optional<int> wait_for_exit(pid_t pid, std::chrono::milliseconds timeout);
// Runs a command under `display` and returns what it printed.
std::string command_output(const std::string& display, const std::string& command);
bool program_installed(const std::string& name);
std::string read_file(const std::string& path);

// The frames the game has shown, oldest first, as it logs them to the file that
// VARNHOLT_FRAME_LOG names: the cause of each ("title", "play", "key", "enter", ...).
std::vector<std::string> frames_logged(const std::string& log);
// Waits for a frame of `cause` (of any cause when empty) after the first `after` frames of
// the log; its index, or nothing when none came by the deadline or `game` ended first.
std::optional<std::size_t> wait_for_frame(const std::string& log, const std::string& cause, std::size_t after,
                                          pid_t game, std::chrono::milliseconds timeout = std::chrono::seconds(30));

// An X server of its own (Xvfb), on whatever display number is free, for the life of the
// object; `name` is empty when it did not start.
struct VirtualDisplay {
    pid_t pid = -1;
    std::string name;

    explicit VirtualDisplay(const std::string& screen = "1600x900x24");
    ~VirtualDisplay();
    // The server goes away at once, as when a session ends under its programs.
    void kill_now();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;
};
