// The folders are layers, and the includes follow them: the core (world, interpreter, saved
// games, the game in progress) knows nothing of the editions; what the native editions share
// knows nothing of either of them; no edition leans on another; and no two parts lean on each
// other both ways.
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// Every file of the game's own source, by its path from the top, with what it includes
// from the game (quoted includes only).
std::map<std::string, std::set<std::string>> includes_of_the_game()
{
    std::map<std::string, std::set<std::string>> all;
    const fs::path top = VARNHOLT_SOURCE_DIR;
    for (const char* folder : {"world", "interpreter", "persistence", "session", "native", "window", "terminal", "web"}) {
        for (const auto& entry : fs::directory_iterator(top / folder)) {
            const std::string ext = entry.path().extension().string();
            if (ext != ".cpp" && ext != ".h") continue;
            auto& included = all[fs::relative(entry.path(), top).generic_string()];
            std::ifstream in(entry.path());
            for (std::string line; std::getline(in, line);) {
                const std::string start = "#include \"";
                if (line.rfind(start, 0) != 0) continue;
                included.insert(line.substr(start.size(), line.find('"', start.size()) - start.size()));
            }
        }
    }
    return all;
}

std::string folder_of(const std::string& path) { return path.substr(0, path.find('/')); }
std::string part_of(const std::string& path) { return path.substr(0, path.rfind('.')); }

TEST(Layers, IncludesFollowTheLayers)
{
    const auto all = includes_of_the_game();
    ASSERT_GT(all.size(), 20u);
    // The interpreter speaks through its own narration, never into the session's pane, and
    // keeps the saved game through its own port, never in files of its own; the
    // world and the saved games know nothing of either.
    const std::map<std::string, std::set<std::string>> forbidden = {
        {"world", {"interpreter", "persistence", "session", "native", "window", "terminal", "web"}},
        {"interpreter", {"persistence", "session", "native", "window", "terminal", "web"}},
        {"persistence", {"interpreter", "session", "native", "window", "terminal", "web"}},
        {"session", {"native", "window", "terminal", "web"}},
        {"native", {"window", "terminal", "web"}},
        {"window", {"terminal", "web"}},
        {"terminal", {"window", "web"}},
        {"web", {"native", "window", "terminal"}},
    };
    std::map<std::string, std::set<std::string>> partIncludes;
    for (const auto& [file, included] : all) {
        for (const std::string& header : included) {
            const auto rule = forbidden.find(folder_of(file));
            if (rule != forbidden.end()) {
                EXPECT_FALSE(rule->second.count(folder_of(header))) << file << " includes " << header;
            }
            if (part_of(header) != part_of(file)) partIncludes[part_of(file)].insert(part_of(header));
        }
    }
    for (const auto& [part, others] : partIncludes)
        for (const std::string& other : others) {
            const auto back = partIncludes.find(other);
            EXPECT_FALSE(back != partIncludes.end() && back->second.count(part)) << part << " and " << other
                                                                                   << " include each other";
        }
}

std::string text_of(const std::string& file)
{
    std::ifstream in(fs::path(VARNHOLT_SOURCE_DIR) / file);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The sources listed after `start` in a CMake file, up to the closing parenthesis.
std::vector<std::string> sources_after(const std::string& text, const std::string& start)
{
    const auto from = text.find(start);
    if (from == std::string::npos) return {};
    std::istringstream words(text.substr(from + start.size(), text.find(')', from) - from - start.size()));
    std::vector<std::string> sources;
    for (std::string word; words >> word;)
        if (word.find('/') != std::string::npos) sources.push_back(word);
    return sources;
}

// Each library is built from its own folders alone: the core from the core's, and each
// edition from its own folder, so no folder holds two editions and the page's build cannot
// come to depend on the window's or the terminal's files.
TEST(Layers, EachLibraryHoldsOnlyItsOwnFolders)
{
    const std::set<std::string> core = {"world", "interpreter", "persistence", "session"};
    const struct {
        const char* file;
        const char* start;
        std::set<std::string> folders;
        std::size_t atLeast;
    } libraries[] = {
        {"CMakeLists.txt", "add_library(varnholt_core STATIC", core, 20},
        {"CMakeLists.txt", "add_library(varnholt_native STATIC", {"native"}, 4},
        {"CMakeLists.txt", "add_library(varnholt_terminal STATIC", {"terminal"}, 2},
        {"CMakeLists.txt", "add_executable(varnholt-text", {"terminal"}, 1},
        {"window.cmake", "add_library(varnholt_window OBJECT", {"window"}, 2},
        {"window.cmake", "add_executable(varnholt WIN32", {"window"}, 1},
        {"web.cmake", "add_executable(varnholt-web", {"web"}, 1},
    };
    for (const auto& library : libraries) {
        SCOPED_TRACE(library.start);
        const auto sources = sources_after(text_of(library.file), library.start);
        EXPECT_GE(sources.size(), library.atLeast);
        for (const std::string& source : sources)
            EXPECT_TRUE(library.folders.count(folder_of(source))) << source << " is out of its folder";
    }
}

}  // namespace
