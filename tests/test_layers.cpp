// The folders are layers, and the includes follow them: the core (world, interpreter, saved
// games, the game in progress) knows nothing of the window, the terminal or the page; the
// drawing knows nothing of the shell; and no two parts lean on each other both ways.
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// Every file of the game's own source, by its path from the top, with what it includes
// from the game (quoted includes only).
std::map<std::string, std::set<std::string>> includes_of_the_game()
{
    std::map<std::string, std::set<std::string>> all;
    const fs::path top = VARNHOLT_SOURCE_DIR;
    for (const char* folder : {"world", "interpreter", "persistence", "session", "view", "shell", "web"}) {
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
    // The interpreter speaks through its own narration, never into the session's pane; the
    // world and the saved games know nothing of either.
    const std::map<std::string, std::set<std::string>> forbidden = {
        {"world", {"interpreter", "persistence", "session", "view", "shell", "web"}},
        {"interpreter", {"session", "view", "shell", "web"}},
        {"persistence", {"interpreter", "session", "view", "shell", "web"}},
        {"session", {"view", "shell", "web"}},
        {"view", {"shell", "web"}},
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

// The core library is built from the core's folders alone: the window's and the terminal's
// files go in a library of their own, so the page's build cannot come to depend on them.
TEST(Layers, TheCoreLibraryHoldsOnlyTheCore)
{
    std::ifstream in(fs::path(VARNHOLT_SOURCE_DIR) / "CMakeLists.txt");
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string start = "add_library(varnholt_core STATIC";
    const auto from = text.find(start);
    ASSERT_NE(from, std::string::npos);
    const std::string sources = text.substr(from + start.size(), text.find(')', from) - from - start.size());
    std::istringstream words(sources);
    int count = 0;
    for (std::string source; words >> source; ++count) {
        const std::string folder = folder_of(source);
        EXPECT_TRUE(folder == "world" || folder == "interpreter" || folder == "persistence" || folder == "session")
            << source << " is in the core library";
    }
    EXPECT_GT(count, 20);
}

}  // namespace
