// Whole games played through the terminal edition, compared line by line with what a
// player should see. Each tests/transcripts/NAME.in has its expected NAME.out beside it.
#include <unistd.h>

#include <algorithm>
#include <cctype>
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

INSTANTIATE_TEST_SUITE_P(Games, Transcript, ::testing::ValuesIn(transcript_names()),
                         [](const auto& info) {
                             std::string name = info.param;  // test names allow letters, digits and _
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Transcript);

}  // namespace
