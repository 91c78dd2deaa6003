#include "tests/window/process.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <signal.h>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

pid_t start_process(const std::vector<std::string>& argv, const std::vector<std::string>& extraEnvironment,
                    const std::string& folder, const std::string& outputFile, const std::string& errorFile,
                    int keepFd)
{
    std::vector<std::string> environment;
    // A name given again in `extraEnvironment` replaces this process's: the first of two
    // would win, and a game told HOME=<a folder of the test's> would write in the real one.
    const auto given_again = [&](const std::string& entry) {
        const std::string name = entry.substr(0, entry.find('=') + 1);
        for (const auto& extra : extraEnvironment)
            if (extra.rfind(name, 0) == 0) return true;
        return false;
    };
    for (char** e = environ; *e; ++e) {
        const std::string entry(*e);
        if (entry.rfind("DISPLAY=", 0) == 0 || entry.rfind("WAYLAND_DISPLAY=", 0) == 0 || entry.rfind("SDL_", 0) == 0 ||
            entry.rfind("XDG_CONFIG_HOME=", 0) == 0 || given_again(entry))
            continue;
        environment.push_back(entry);
    }
    // And of the names given twice there, the later one.
    for (std::size_t i = 0; i < extraEnvironment.size(); ++i) {
        const std::string name = extraEnvironment[i].substr(0, extraEnvironment[i].find('=') + 1);
        bool later = false;
        for (std::size_t j = i + 1; j < extraEnvironment.size(); ++j) later = later || extraEnvironment[j].rfind(name, 0) == 0;
        if (!later) environment.push_back(extraEnvironment[i]);
    }

    const pid_t pid = fork();
    if (pid != 0) return pid;
    // The child: only async-signal-safe calls would be strictly right here, but the test
    // process has no other threads running at this point.
    if (!folder.empty() && chdir(folder.c_str()) != 0) _exit(126);
    auto redirect = [](const std::string& path, int fd) {
        const int file = open(path.empty() ? "/dev/null" : path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (file >= 0) dup2(file, fd);
    };
    redirect(outputFile, STDOUT_FILENO);
    redirect(errorFile, STDERR_FILENO);
    const int devNull = open("/dev/null", O_RDONLY);
    dup2(devNull, STDIN_FILENO);
    for (int fd = 3; fd < 256; ++fd)
        if (fd != keepFd) close(fd);
    std::vector<char*> args, envs;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    for (const auto& e : environment) envs.push_back(const_cast<char*>(e.c_str()));
    envs.push_back(nullptr);
    execvpe(args[0], args.data(), envs.data());
    _exit(127);
}

std::optional<int> wait_for_exit(pid_t pid, std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        int status = 0;
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        if (done < 0 || std::chrono::steady_clock::now() > deadline) return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

std::string command_output(const std::string& display, const std::string& command)
{
    const std::string line = "DISPLAY=" + display + " " + command + " 2>/dev/null";
    FILE* pipe = popen(line.c_str(), "r");
    if (!pipe) return {};
    std::string out;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
    pclose(pipe);
    return out;
}

bool program_installed(const std::string& name)
{
    return std::system(("command -v " + name + " >/dev/null 2>&1").c_str()) == 0;
}

std::string read_file(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream content;
    content << in.rdbuf();
    return content.str();
}

std::vector<std::string> frames_logged(const std::string& log)
{
    std::vector<std::string> causes;
    std::ifstream in(log);
    // A line still being written has no line break yet, and is left for the next look.
    for (std::string line; std::getline(in, line) && !in.eof();) causes.push_back(line.substr(0, line.find(' ')));
    return causes;
}

std::optional<std::size_t> wait_for_frame(const std::string& log, const std::string& cause, std::size_t after,
                                          pid_t game, std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    // The frame log is the game's signal; a file gives no word when it grows, so it is read
    // again every 20 ms. The pause only spaces the looks: the wait ends at the logged frame.
    for (bool lastLook = false;; std::this_thread::sleep_for(std::chrono::milliseconds(20))) {
        const std::vector<std::string> causes = frames_logged(log);
        for (std::size_t i = after; i < causes.size(); ++i)
            if (cause.empty() || causes[i] == cause) return i;
        if (lastLook) return std::nullopt;
        // A game that has ended (looked at without reaping it, so its status is still there
        // for the test), or the deadline: one more look at the log, for its last lines.
        siginfo_t ended{};
        lastLook = std::chrono::steady_clock::now() > deadline ||
                   (game > 0 && waitid(P_PID, static_cast<id_t>(game), &ended, WEXITED | WNOHANG | WNOWAIT) == 0 &&
                    ended.si_pid == game);
    }
}

VirtualDisplay::VirtualDisplay(const std::string& screen)
{
    int ready[2];
    if (pipe(ready) != 0) return;
    pid = start_process({"Xvfb", "-displayfd", std::to_string(ready[1]), "-screen", "0", screen, "-nolisten", "tcp"},
                        {}, "", "", "", ready[1]);
    close(ready[1]);
    pollfd wait{ready[0], POLLIN, 0};
    std::string number;
    char c = 0;
    while (poll(&wait, 1, 10000) > 0 && read(ready[0], &c, 1) == 1 && c != '\n') number += c;
    close(ready[0]);
    if (!number.empty()) name = ":" + number;
}

VirtualDisplay::~VirtualDisplay()
{
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    wait_for_exit(pid, std::chrono::seconds(5));
}

void VirtualDisplay::kill_now()
{
    if (pid <= 0) return;
    kill(pid, SIGKILL);
    wait_for_exit(pid, std::chrono::seconds(5));
    pid = -1;
}
