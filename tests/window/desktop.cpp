/*
 * Brings up a private X desktop and runs the game on it as a separate process. The constructor
 * goes in stages, tools, X server, window manager, panel, and stops at the first that fails,
 * leaving the reason in why_; an empty why_ is what makes the desktop ready. start_game then sets
 * game_ and window_, which closing the game and waiting for its frames rely on. Logs and
 * screenshots go through files in home_, so that folder must outlive the processes, and the
 * destructor deletes it last.
 */
#include "tests/window/desktop.h"

#include <signal.h>
#include <thread>
#include <unistd.h>

#include <SDL_image.h>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// The window manager the tests run under; Debian's package of the same name.
constexpr const char* windowManager = "openbox";

}  // namespace

Desktop::Desktop(int width, int height, int panelHeight, const std::string& name)
{
    // The process id keeps test processes running side by side apart; two desktops alive in one
    // process need different names, or the second would delete the first one's folder.
    home_ = fs::temp_directory_path() / ("varnholt-" + name + "-" + std::to_string(getpid()));
    fs::remove_all(home_);
    fs::create_directories(home_);
    // Checked before anything is started. This return leaves display_ null, so display() must not
    // be called on such a desktop.
    for (const char* tool : {"Xvfb", windowManager, "xdotool", "import"}) {
        if (!program_installed(tool)) {
            why_ = std::string(tool) + " is not installed";
            missingTool_ = true;
            return;
        }
    }
    display_ = std::make_unique<VirtualDisplay>(std::to_string(width) + "x" + std::to_string(height) + "x24");
    if (display_->name.empty()) {
        why_ = "Xvfb did not start";
        return;
    }
    // Started again should it give up while the new server settles.
    const std::string log = (home_ / "manager.txt").string();
    for (int attempt = 0; attempt < 5 && !window_manager_running(display()); ++attempt) {
        manager_ = start_process({windowManager, "--sm-disable"}, {"DISPLAY=" + display(), "HOME=" + home_.string()},
                                 "", log, log);
        // Ends at the first of three events: the manager answers, ten seconds pass, or its process
        // exits, which moves on to the next attempt at once.
        for (auto deadline = std::chrono::steady_clock::now() + 10s; !window_manager_running(display()) &&
                                                                     std::chrono::steady_clock::now() < deadline &&
                                                                     !wait_for_exit(manager_, 0ms);)
            std::this_thread::sleep_for(100ms);
    }
    // Each start truncates the log, so the reason carries the last attempt's output.
    if (!window_manager_running(display())) {
        why_ = std::string(windowManager) + " did not start: " + read_file(log);
        return;
    }
    // The window manager takes the panel's strip off the usable area; a manager still busy
    // starting may miss the first panel, so a second one is put up.
    for (int attempt = 0; attempt < 2 && panelHeight > 0; ++attempt) {
        // The old panel goes first; assigning alone would build the second while the first still
        // held its strip.
        panel_.reset();
        panel_ = std::make_unique<ReservedPanel>(display(), panelHeight);
        for (auto deadline = std::chrono::steady_clock::now() + 8s; std::chrono::steady_clock::now() < deadline;
             std::this_thread::sleep_for(50ms)) {
            const auto area = work_area(display());
            // On a screen 900 high with a panel of 40, the usable height must come to 860.
            // Returning here leaves why_ empty.
            if (area && area->h == height - panelHeight) return;
        }
    }
    if (panelHeight > 0) why_ = "the panel was not reserved";
}

Desktop::~Desktop()
{
    // The clients go before their server. One that has already exited is reaped by the zero wait
    // and gets no signal.
    for (pid_t pid : {game_, manager_}) {
        if (pid > 0 && !wait_for_exit(pid, 0ms)) {
            kill(pid, SIGKILL);
            wait_for_exit(pid, 5s);
        }
    }
    panel_.reset();
    display_.reset();
    fs::remove_all(home_);
}

bool Desktop::start_game(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
                         const std::string& program, const std::string& folder)
{
    std::vector<std::string> argv{program};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::vector<std::string> all{"DISPLAY=" + display(), "HOME=" + home_.string(), "SDL_AUDIODRIVER=dummy",
                                 "VARNHOLT_FRAME_LOG=" + frame_log()};
    // Appended last because start_process keeps the later of two equal names: a test can so
    // override even HOME or DISPLAY.
    all.insert(all.end(), environment.begin(), environment.end());
    fs::remove(home_ / "stderr.txt");
    // Frames left from an earlier run would be counted as this game's.
    fs::remove(frame_log());
    game_ = start_process(argv, all, folder.empty() ? fs::path(VARNHOLT_TEST_ASSETS).parent_path().string() : folder,
                          "", (home_ / "stderr.txt").string());
    window_ = 0;
    for (auto deadline = std::chrono::steady_clock::now() + 30s; std::chrono::steady_clock::now() < deadline;
         std::this_thread::sleep_for(100ms)) {
        // Found once shown: a window that is still being made has no place yet.
        const std::string found = xdotool("search --onlyvisible --name '^Varnholt$'");
        if (!found.empty()) {
            window_ = std::stoul(found);
            return true;
        }
        // A game that dies at startup ends the wait without using up the 30 seconds.
        if (wait_for_exit(game_, 0ms)) return false;
    }
    return false;
}

std::optional<int> Desktop::close_game(std::optional<unsigned long> other)
{
    ask_window_to_close(display(), other.value_or(window_));
    return wait_for_exit(game_, 10s);
}

std::optional<unsigned long> Desktop::window_named(const std::string& title) const
{
    // SDL's message box is not found by xdotool's search: the window tree has it.
    const std::string quoted = " \"" + title + "\": ";
    for (auto deadline = std::chrono::steady_clock::now() + 10s; std::chrono::steady_clock::now() < deadline;
         std::this_thread::sleep_for(200ms)) {
        const std::string tree = command_output(display(), "xwininfo -root -tree");
        const auto at = tree.find(quoted);
        if (at == std::string::npos) continue;
        // The id stands before the title on its line: from 0x1a00003 "Note": the last 0x ahead of
        // the title starts the number, read as 27262979.
        const auto start = tree.rfind("0x", at);
        return std::stoul(tree.substr(start, at - start), nullptr, 16);
    }
    return std::nullopt;
}

std::string Desktop::game_errors() const { return read_file((home_ / "stderr.txt").string()); }

std::string Desktop::xdotool(const std::string& arguments) const
{
    return command_output(display(), "xdotool " + arguments);
}

SurfacePtr Desktop::capture(const std::string& what) const
{
    const std::string file = (home_ / "shot.png").string();
    // If import fails, there is then no earlier picture to load by mistake.
    fs::remove(file);
    command_output(display(), "import -window " + what + " png:" + file);
    return argb(IMG_Load(file.c_str()));
}

bool Desktop::shows(const std::string& what, const std::function<bool(SDL_Surface*)>& condition)
{
    // Long enough for a machine busy with other tests: large screenshots are slow to take.
    const auto deadline = std::chrono::steady_clock::now() + 40s;
    // The time is looked at after a capture, so there is at least one, and shot keeps the last
    // picture even when the condition never held.
    do {
        shot = capture(what);
        if (shot && condition(shot.get())) return true;
        std::this_thread::sleep_for(200ms);
    } while (std::chrono::steady_clock::now() < deadline);
    return false;
}

SurfacePtr scaled_to(SDL_Surface* surface, int width, int height)
{
    // The stretch does not convert pixels: the source must have this same 32-bit format.
    SurfacePtr scaled(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_SoftStretchLinear(surface, nullptr, scaled.get(), nullptr);
    return scaled;
}
