// Times Varnholt against the floor program on the X display in DISPLAY, round after round,
// interleaved, and prints medians with their ranges and the ratios to the floor.
// Usage: varnholt-bench <game> <floor> <rounds> <restarts>
// Each program writes its frames to the file named by VARNHOLT_FRAME_LOG: a line per
// present with its cause, the milliseconds from that key to the frame shown, the pixels
// updated and the steady clock in nanoseconds.
#include <X11/Xlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <signal.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// The same unit and clock as a frame's `at`. On Linux the steady clock is shared by all processes,
// so a time taken here can be subtracted from one the started program logged.
long long ns(Clock::time_point t)
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(t.time_since_epoch()).count();
}

// One line of the log. A field the line doesn't reach keeps its zero.
struct Frame {
    std::string cause;
    double ms = 0;
    long pixels = 0;
    long long at = 0;
};

// Follows a program's frame log as it grows.
struct FrameLog {
    std::string path;
    // Offset of the first byte not yet parsed, always the start of the file or just past a
    // newline.
    std::size_t read = 0;
    // Only ever appended to, so an index or an earlier size stays valid as a mark for what came
    // later.
    std::vector<Frame> frames;

    // Reads the whole file again but parses only from `read` on. A file not yet created reads as
    // empty text and adds nothing.
    void poll()
    {
        std::ifstream in(path);
        std::string text((std::istreambuf_iterator<char>(in)), {});
        while (true) {
            const auto end = text.find('\n', read);
            // A line still being written has no newline yet and is left for the next poll. From
            // "title 0 1440000 5\nfull 3" one frame is taken and `read` becomes 18.
            if (end == std::string::npos) break;
            std::istringstream line(text.substr(read, end - read));
            Frame f;
            line >> f.cause >> f.ms >> f.pixels >> f.at;
            frames.push_back(f);
            read = end + 1;
        }
    }
    // Waits for a frame of `cause` after the first `from` frames; returns its index, or -1.
    int wait_for(const std::string& cause, std::size_t from, std::chrono::milliseconds timeout = 20s)
    {
        const auto deadline = Clock::now() + timeout;
        while (Clock::now() < deadline) {
            poll();
            // Each pass searches again from `from`, so a frame already read is found at once. An
            // empty cause matches whatever frame comes.
            for (std::size_t i = from; i < frames.size(); ++i)
                if (cause.empty() || frames[i].cause == cause) return static_cast<int>(i);
            std::this_thread::sleep_for(2ms);
        }
        return -1;
    }
    // Waits until no new frame has come for a moment.
    void settle()
    {
        std::size_t count = 0;
        // Always sleeps at least once, and ends at the first 150 ms that bring no complete new
        // line.
        do {
            count = frames.size();
            std::this_thread::sleep_for(150ms);
            poll();
        } while (frames.size() != count);
    }
};

// Gives the number after `field`, which must include its colon, from the kernel's status of the
// process. atol skips the padding and stops at the unit: "VmHWM:  20480 kB" gives 20480. The
// process must still be running, for an ended one has no memory lines and gives -1.
long status_kb(pid_t pid, const char* field)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(field, 0) == 0) return std::atol(line.c_str() + std::string(field).size() + 1);
    return -1;
}

// Returns once xdotool has ended. The arguments pass through a shell, so a caller quotes text with
// spaces. A failure is reported and the run goes on. No window is named, so the keys go to the one
// with the focus.
void xdotool(const std::string& arguments)
{
    const std::string command = "xdotool " + arguments + " > /dev/null 2>&1";
    if (std::system(command.c_str()) != 0) std::fprintf(stderr, "bench: failed: %s\n", command.c_str());
}

struct Run {
    pid_t pid = -1;
    Clock::time_point exec;
    FrameLog log;
    // Negative means not seen in time; Stats::add leaves such a value out.
    double mappedMs = -1, titleMs = -1;
};

// Starts `program`, and times its window's mapping (seen on the root window) and its first present.
Run start(Display* x, const std::string& program, const std::string& folder)
{
    Run run;
    run.log.path = folder + "/frames.log";
    // The log is opened for appending, so a title line left by the run before would be taken for
    // this one's.
    std::remove(run.log.path.c_str());
    // Asked for before the fork, so that the mapping cannot come before anyone listens. The XSync
    // then discards events still queued from an earlier window.
    XSelectInput(x, DefaultRootWindow(x), SubstructureNotifyMask);
    XSync(x, True);
    // Taken before the fork, so both times include the cost of starting the process.
    run.exec = Clock::now();
    run.pid = fork();
    if (run.pid == 0) {
        setenv("VARNHOLT_FRAME_LOG", run.log.path.c_str(), 1);
        setenv("HOME", folder.c_str(), 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        // Reached only if execl fails. It ends the child without flushing the output buffers or
        // running the exit handlers copied from the parent.
        _exit(127);
    }
    const auto deadline = run.exec + 30s;
    while (run.mappedMs < 0 && Clock::now() < deadline) {
        while (XPending(x)) {
            XEvent event;
            XNextEvent(x, &event);
            if (event.type == MapNotify && run.mappedMs < 0)
                run.mappedMs = std::chrono::duration<double, std::milli>(Clock::now() - run.exec).count();
        }
        // The queue is looked at about once a millisecond, which limits how finely the mapping is
        // timed.
        std::this_thread::sleep_for(1ms);
    }
    XSelectInput(x, DefaultRootWindow(x), NoEventMask);
    const int title = run.log.wait_for("title", 0);
    // Uses the time the program logged, not the time the line was read, so the polling delay does
    // not count. A start at 5 000 000 000 ns and a frame at 5 120 000 000 ns give 120 ms.
    if (title >= 0) run.titleMs = (run.log.frames[title].at - ns(run.exec)) / 1e6;
    return run;
}

void stop(Run& run)
{
    kill(run.pid, SIGKILL);
    waitpid(run.pid, nullptr, 0);
}

struct Stats {
    std::vector<double> values;
    void add(double v)
    {
        // Drops the -1 that stands for a missed measurement, which would otherwise pull the median
        // and the minimum down.
        if (v >= 0) values.push_back(v);
    }
    // The value at a fraction of the sorted list, interpolated between neighbours. For 10, 20, 30,
    // 40 at 0.5 the position is 1.5, so the result is 20 + 10 × 0.5 = 25. Without values it is -1.
    double at(double fraction) const
    {
        if (values.empty()) return -1;
        std::vector<double> v = values;
        std::sort(v.begin(), v.end());
        const double position = fraction * (v.size() - 1);
        const auto low = static_cast<std::size_t>(position);
        // Keeps the upper neighbour inside the list when the position is the last element, as with
        // a single value.
        const std::size_t high = std::min(low + 1, v.size() - 1);
        return v[low] + (v[high] - v[low]) * (position - low);
    }
    double median() const { return at(0.5); }
    double min() const { return values.empty() ? -1 : *std::min_element(values.begin(), values.end()); }
    double max() const { return values.empty() ? -1 : *std::max_element(values.begin(), values.end()); }
};

// Values 10, 12 and 20 in "ms" give "12 ms (10–20)", and no values a dash.
std::string cell(const Stats& s, const char* unit, int decimals = 0)
{
    if (s.values.empty()) return "–";
    char text[96];
    std::snprintf(text, sizeof text, "%.*f %s (%.*f–%.*f)", decimals, s.median(), unit, decimals, s.min(), decimals,
                  s.max());
    return text;
}

std::string ratio(const Stats& game, const Stats& floor)
{
    // Also keeps a floor median of zero from being divided by.
    if (game.values.empty() || floor.values.empty() || floor.median() <= 0) return "–";
    char text[32];
    std::snprintf(text, sizeof text, "%.2f ×", game.median() / floor.median());
    return text;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s game floor rounds restarts\n", argv[0]);
        return 2;
    }
    const std::string game = argv[1], floor = argv[2];
    const int rounds = std::atoi(argv[3]), restarts = std::atoi(argv[4]);
    Display* x = XOpenDisplay(nullptr);
    if (!x) {
        std::fprintf(stderr, "bench: cannot open the display\n");
        return 1;
    }
    char folderTemplate[] = "/tmp/varnholt-bench-XXXXXX";
    const std::string folder = mkdtemp(folderTemplate);
    // The fixed command list: moving, reading, taking, a long description, and back.
    const std::vector<std::string> commands{"start", "examine table", "take hairpin", "inventory", "look",
                                            "go south", "examine door", "look", "go north", "examine bed"};

    Stats floorMapped, floorTitle, floorPeak, floorFull, gameMapped, gameTitle, gamePeak, gameAfter1, gameAfterN,
        gameEnter, gameKey, keyPixels, enterPixels;
    for (int round = 1; round <= rounds; ++round) {
        std::fprintf(stderr, "bench: round %d of %d\n", round, rounds);
        // Interleaved, each going first in turn, so that a busy moment of the machine falls on both.
        for (int turn = 0; turn < 2; ++turn) {
            // In round 1 the floor has turn 0, in round 2 the game does; each round runs both
            // once.
            const bool floorsTurn = (turn == 0) == (round % 2 == 1);
            if (floorsTurn) {
                Run run = start(x, floor, folder);
                run.log.wait_for("full", 0);
                run.log.settle();
                floorMapped.add(run.mappedMs);
                floorTitle.add(run.titleMs);
                // Read before stop(), while the process still has memory to report.
                floorPeak.add(status_kb(run.pid, "VmHWM:") / 1024.0);
                for (const Frame& f : run.log.frames)
                    if (f.cause == "full") floorFull.add(f.ms);
                stop(run);
                continue;
            }
            Run run = start(x, game, folder);
            gameMapped.add(run.mappedMs);
            gameTitle.add(run.titleMs);
            run.log.settle();
            xdotool("key space");
            // The size is still the one from before the key, since only a poll adds frames; one
            // logged while xdotool ran is therefore found too.
            run.log.wait_for("", run.log.frames.size());
            run.log.settle();
            for (const std::string& command : commands) {
                const std::size_t before = run.log.frames.size();
                xdotool("type --delay 15 '" + command + "'");
                run.log.wait_for("key", before);
                const std::size_t typed = run.log.frames.size();
                xdotool("key Return");
                const int enter = run.log.wait_for("enter", typed);
                run.log.settle();
                // Runs after settle(), so it also counts keystroke frames logged after the first
                // one waited for.
                for (std::size_t i = before; i < run.log.frames.size(); ++i) {
                    const Frame& f = run.log.frames[i];
                    if (f.cause == "key") {
                        gameKey.add(f.ms);
                        keyPixels.add(f.pixels);
                    }
                }
                if (enter >= 0) {
                    gameEnter.add(run.log.frames[enter].ms);
                    enterPixels.add(run.log.frames[enter].pixels);
                }
            }
            for (int r = 1; r <= restarts; ++r) {
                const std::size_t before = run.log.frames.size();
                xdotool("type --delay 5 restart");
                xdotool("key Return");
                run.log.wait_for("title", before);
                run.log.settle();
                const std::size_t title = run.log.frames.size();
                xdotool("key space");
                run.log.wait_for("", title);
                run.log.settle();
                // With one restart the same moment fills both columns; with none, both stay empty
                // and print as dashes.
                if (r == 1) gameAfter1.add(status_kb(run.pid, "VmRSS:") / 1024.0);
                if (r == restarts) gameAfterN.add(status_kb(run.pid, "VmRSS:") / 1024.0);
            }
            // Taken last, so the peak covers the commands and all the restarts.
            gamePeak.add(status_kb(run.pid, "VmHWM:") / 1024.0);
            stop(run);
        }
    }

    std::printf("| %d rounds, interleaved | floor: median (range) | Varnholt: median (range) | Varnholt / floor |\n",
                rounds);
    std::printf("|---|---|---|---|\n");
    std::printf("| exec → window mapped | %s | %s | %s |\n", cell(floorMapped, "ms").c_str(),
                cell(gameMapped, "ms").c_str(), ratio(gameMapped, floorMapped).c_str());
    std::printf("| exec → first frame presented (the title page) | %s | %s | %s |\n", cell(floorTitle, "ms").c_str(),
                cell(gameTitle, "ms").c_str(), ratio(gameTitle, floorTitle).c_str());
    std::printf("| peak RSS | %s | %s | %s |\n", cell(floorPeak, "MB", 1).c_str(), cell(gamePeak, "MB", 1).c_str(),
                ratio(gamePeak, floorPeak).c_str());
    // The floor is measured only at its peak, so the game's current memory is set against that.
    std::printf("| RSS after 1 RESTART | – | %s | %s |\n", cell(gameAfter1, "MB", 1).c_str(),
                ratio(gameAfter1, floorPeak).c_str());
    std::printf("| RSS after %d RESTARTs | – | %s | %s |\n", restarts, cell(gameAfterN, "MB", 1).c_str(),
                ratio(gameAfterN, floorPeak).c_str());
    std::printf("| Enter → frame presented, median (floor: its own full-screen present) | %s | %s | %s |\n",
                cell(floorFull, "ms", 2).c_str(), cell(gameEnter, "ms", 2).c_str(), ratio(gameEnter, floorFull).c_str());
    // The test avoids dividing by zero, or by the -1 that at() gives without values.
    std::printf("| Enter → frame presented, 90th percentile | %.2f ms | %.2f ms | %.2f × |\n", floorFull.at(0.9),
                gameEnter.at(0.9), floorFull.at(0.9) > 0 ? gameEnter.at(0.9) / floorFull.at(0.9) : 0.0);
    std::printf("| keystroke → frame presented, median | – | %s | %s |\n", cell(gameKey, "ms", 2).c_str(),
                ratio(gameKey, floorFull).c_str());
    std::printf("| pixels updated: a keystroke / an Enter (the screen is 1 440 000) | – | %.0f / %.0f | – |\n",
                keyPixels.median(), enterPixels.median());
    std::printf("\n%zu Enter frames and %zu keystroke frames over %d rounds; %d RESTARTs a round.\n",
                gameEnter.values.size(), gameKey.values.size(), rounds, restarts);
    XCloseDisplay(x);
    // The folder held the frame log and served as HOME for both programs.
    std::system(("rm -rf " + folder).c_str());
    return 0;
}
