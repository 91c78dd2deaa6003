// Whole games played through the terminal edition, compared line by line with what a
// player should see. Each tests/transcripts/NAME.in has its expected NAME.out beside it.
// Each game is played twice: all of its input at once, as from a file, and one line at a
// time, as another program plays it over a pipe, writing the next line only once the game
// has answered the last.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

const fs::path transcripts = fs::path(VARNHOLT_SOURCE_DIR) / "tests" / "transcripts";

std::vector<std::string> transcript_names()
{
    std::vector<std::string> names;
    if (fs::is_directory(transcripts))
        for (const auto& entry : fs::directory_iterator(transcripts))
            if (entry.path().extension() == ".in") names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> lines_of(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class Transcript : public ::testing::TestWithParam<std::string> {};

TEST_P(Transcript, TerminalEditionPrintsExactlyTheExpectedLines)
{
    const fs::path input = transcripts / (GetParam() + ".in");
    const fs::path expectedPath = transcripts / (GetParam() + ".out");
    ASSERT_TRUE(fs::exists(expectedPath)) << expectedPath;
    std::ifstream expectedFile(expectedPath, std::ios::binary);
    std::stringstream expected;
    expected << expectedFile.rdbuf();

    // A home of its own, so SAVE and LOAD in a transcript never touch the player's saved game.
    const fs::path home = fs::temp_directory_path() / ("varnholt-transcript-" + std::to_string(::getpid()));
    fs::remove_all(home);
    fs::create_directories(home);
    const std::string command =
        "HOME='" + home.string() + "' '" + VARNHOLT_TEXT_BINARY + "' < '" + input.string() + "'";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char buffer[4096];
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
    const int status = pclose(pipe);
    fs::remove_all(home);

    EXPECT_EQ(status, 0);
    const auto want = lines_of(expected.str());
    const auto got = lines_of(output);
    for (std::size_t i = 0; i < std::max(want.size(), got.size()); ++i) {
        const std::string w = i < want.size() ? want[i] : "<end of transcript>";
        const std::string g = i < got.size() ? got[i] : "<end of output>";
        ASSERT_EQ(g, w) << GetParam() << " line " << i + 1;
    }
}

// The terminal edition over two pipes, as another program plays it: a screen reader's front
// end, an expect script, a bot. The game is stopped and the pipes closed however the test ends.
class PipedGame {
public:
    explicit PipedGame(const fs::path& home)
    {
        int in[2], out[2];
        if (pipe2(in, O_CLOEXEC) != 0) return;
        if (pipe2(out, O_CLOEXEC) != 0) {
            close(in[0]);
            close(in[1]);
            return;
        }
        child = fork();
        if (child == 0) {
            dup2(in[0], STDIN_FILENO);
            dup2(out[1], STDOUT_FILENO);
            setenv("HOME", home.c_str(), 1);
            signal(SIGPIPE, SIG_DFL);
            execl(VARNHOLT_TEXT_BINARY, VARNHOLT_TEXT_BINARY, static_cast<char*>(nullptr));
            _exit(127);
        }
        close(in[0]);
        close(out[1]);
        toGame = in[1];
        fromGame = out[0];
        // A game that has ended early must fail the test, not kill it with SIGPIPE.
        signal(SIGPIPE, SIG_IGN);
    }
    ~PipedGame()
    {
        close_input();
        if (fromGame >= 0) close(fromGame);
        if (child > 0) {
            kill(child, SIGKILL);
            waitpid(child, nullptr, 0);
        }
    }
    bool started() const { return child > 0 && toGame >= 0 && fromGame >= 0; }

    bool write_line(const std::string& line)
    {
        const std::string text = line + "\n";
        return write(toGame, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    }
    void close_input()
    {
        if (toGame >= 0) close(toGame);
        toGame = -1;
    }

    // Reads what the game prints until `printed` holds `length` bytes, the game closes its
    // output (then true), or ten seconds pass without the game printing what is awaited.
    bool read_until(std::string& printed, std::size_t length)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (printed.size() < length) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) return false;
            pollfd ready{fromGame, POLLIN, 0};
            if (poll(&ready, 1, static_cast<int>(left.count())) <= 0) continue;
            char buffer[4096];
            const ssize_t n = read(fromGame, buffer, sizeof buffer);
            if (n == 0) return true;
            if (n < 0) return false;
            printed.append(buffer, static_cast<std::size_t>(n));
        }
        return false;
    }

    // The game's exit status once its input is closed; -1 if it has not ended by the deadline.
    int wait_for_exit()
    {
        close_input();
        if (!read_until(extra, std::string::npos)) return -1;  // to the end of its output
        int status = 0;
        if (waitpid(child, &status, 0) != child) return -1;
        child = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string extra;  // printed after the input was closed

private:
    pid_t child = -1;
    int toGame = -1, fromGame = -1;
};

TEST_P(Transcript, EachAnswerArrivesBeforeTheNextLineIsWritten)
{
    std::ifstream inputFile(transcripts / (GetParam() + ".in"), std::ios::binary);
    std::ifstream expectedFile(transcripts / (GetParam() + ".out"), std::ios::binary);
    std::stringstream input, expectedText;
    input << inputFile.rdbuf();
    expectedText << expectedFile.rdbuf();
    const std::string expected = expectedText.str();
    std::vector<std::string> commands;
    for (const std::string& line : lines_of(input.str()))
        if (!line.empty()) commands.push_back(line);

    // Where each command's echo begins in what the game prints, with the empty line that
    // comes before every message: the answer to one command is everything up to the next
    // one's echo.
    std::vector<std::size_t> echoes;
    for (std::size_t at = 0, previous = 0; at < expected.size();) {
        const std::size_t end = expected.find('\n', at);
        const std::string line = expected.substr(at, end - at);
        if (line.size() >= 4 && line.starts_with("**") && line.ends_with("**"))
            echoes.push_back(at - previous == 1 ? previous : at);
        previous = at;
        at = end == std::string::npos ? expected.size() : end + 1;
    }
    ASSERT_EQ(echoes.size(), commands.size()) << "one echo for each command in " << GetParam();
    echoes.push_back(expected.size());

    const fs::path home = fs::temp_directory_path() / ("varnholt-piped-" + std::to_string(::getpid()));
    fs::remove_all(home);
    fs::create_directories(home);
    {
        PipedGame game(home);
        ASSERT_TRUE(game.started());
        std::string printed;
        // Before the first line: the journal page and the first place.
        game.read_until(printed, echoes[0]);
        ASSERT_EQ(printed, expected.substr(0, echoes[0])) << "the opening, before any line is written";
        for (std::size_t i = 0; i < commands.size(); ++i) {
            ASSERT_TRUE(game.write_line(commands[i])) << "the game stopped reading before " << commands[i];
            game.read_until(printed, echoes[i + 1]);
            ASSERT_EQ(printed.substr(echoes[i]), expected.substr(echoes[i], echoes[i + 1] - echoes[i]))
                << GetParam() << ": the answer to line " << i + 1 << ", " << commands[i]
                << ", before the next line is written";
        }
        EXPECT_EQ(game.wait_for_exit(), 0);
        EXPECT_EQ(game.extra, "") << "printed after the last line";
    }
    fs::remove_all(home);
}

INSTANTIATE_TEST_SUITE_P(Games, Transcript, ::testing::ValuesIn(transcript_names()),
                         [](const auto& info) {
                             std::string name = info.param;  // test names allow letters, digits and _
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Transcript);

}  // namespace
