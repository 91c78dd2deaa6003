// What the two programs do with their command line, and where the window edition looks for
// its pictures, fonts and music: both decided before anything else happens at start-up.
#include <algorithm>
#include <filesystem>
#include <optional>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "native/asset_folder.h"
#include "native/options.h"

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StartsWith;

namespace {

struct OptionCase {
    const char* name;
    std::vector<const char*> arguments;
    int status;            // -1: the game starts
    const char* out;       // the start of standard output ("" when nothing)
    const char* err;       // a part of standard error ("" when nothing)
};

TEST(Options, HelpVersionAndAnythingElse)
{
    const std::vector<OptionCase> cases{
        {"no options", {}, -1, "", ""},
        {"--help", {"--help"}, 0, "Usage: varnholt-text [--keep-game] [--new-game]\n", ""},
        {"--version", {"--version"}, 0, "varnholt-text " VARNHOLT_VERSION "\n", ""},
        {"the window's options", {"--fullscreen"}, 2, "", "varnholt-text: unknown option '--fullscreen'\nUsage: "},
        {"--mute", {"--mute"}, 2, "", "unknown option '--mute'"},
        {"a word that is no option", {"save"}, 2, "", "unknown option 'save'"},
        {"a single dash", {"-h"}, 2, "", "unknown option '-h'"},
        {"--help with more after it", {"--help", "--version"}, 2, "", "unknown option '--version'"},
        {"an empty argument", {""}, 2, "", "unknown option ''"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<const char*> argv{"/usr/games/varnholt-text"};
        argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
        std::ostringstream out, err;
        TextOptions text;
        EXPECT_EQ(handle_options(static_cast<int>(argv.size()), argv.data(), "varnholt-text", out, err, nullptr, &text),
                  c.status);
        if (*c.out) EXPECT_THAT(out.str(), StartsWith(c.out)); else EXPECT_THAT(out.str(), IsEmpty());
        if (*c.err) EXPECT_THAT(err.str(), HasSubstr(c.err)); else EXPECT_THAT(err.str(), IsEmpty());
    }
}

// Whether the terminal edition keeps its game: at a terminal by itself, from a pipe only when
// asked; and a new game when asked, whatever is kept.
TEST(Options, TheTerminalEditionKeepsItsGameOrStartsAfreshWhenAsked)
{
    struct TextCase {
        std::vector<const char*> arguments;
        std::optional<bool> keepGame;
        bool newGame;
    };
    const std::vector<TextCase> cases{
        {{}, std::nullopt, false},
        {{"--keep-game"}, true, false},
        {{"--new-game"}, std::nullopt, true},
        {{"--new-game", "--keep-game"}, true, true},
    };
    for (const auto& c : cases) {
        std::vector<const char*> argv{"varnholt-text"};
        argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
        std::ostringstream out, err;
        TextOptions text;
        ASSERT_EQ(handle_options(static_cast<int>(argv.size()), argv.data(), "varnholt-text", out, err, nullptr, &text), -1);
        EXPECT_EQ(text.keepGame, c.keepGame);
        EXPECT_EQ(text.newGame, c.newGame);
    }
    // The window edition has no such options: its game is always kept.
    const char* window[] = {"varnholt", "--keep-game"};
    std::ostringstream out, err;
    WindowOptions asked;
    EXPECT_EQ(handle_options(2, window, "varnholt", out, err, &asked), 2);
    // --help says where the game is kept.
    const char* help[] = {"varnholt-text", "--help"};
    TextOptions text;
    ASSERT_EQ(handle_options(2, help, "varnholt-text", out, err, nullptr, &text), 0);
    EXPECT_THAT(out.str(), HasSubstr("$XDG_STATE_HOME/varnholt/"));
}

TEST(Options, TheWindowEditionStartsMutedInFullScreenOrInAWindowWhenAsked)
{
    struct WindowCase {
        const char* name;
        std::vector<const char*> arguments;
        int status;
        bool mute;
        std::optional<bool> fullScreen;
        const char* err;
    };
    const std::vector<WindowCase> cases{
        {"no options", {}, -1, false, std::nullopt, ""},
        {"--mute", {"--mute"}, -1, true, std::nullopt, ""},
        {"--fullscreen", {"--fullscreen"}, -1, false, true, ""},
        {"--window", {"--window"}, -1, false, false, ""},
        {"all of them: the last of the screen modes counts", {"--window", "--mute", "--fullscreen"}, -1, true, true, ""},
        {"an option misspelt among them", {"--mute", "--full-screen"}, 2, false, std::nullopt,
         "varnholt: unknown option '--full-screen'\nUsage: varnholt [--mute] [--fullscreen | --window]\n"},
        {"--help does not go with them", {"--help", "--mute"}, 2, false, std::nullopt, "unknown option '--mute'"},
        {"nor do they go with --version", {"--mute", "--version"}, 2, false, std::nullopt, "unknown option '--version'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<const char*> argv{"/usr/games/varnholt"};
        argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
        std::ostringstream out, err;
        WindowOptions asked;
        EXPECT_EQ(handle_options(static_cast<int>(argv.size()), argv.data(), "varnholt", out, err, &asked), c.status);
        EXPECT_THAT(out.str(), IsEmpty());
        if (*c.err) EXPECT_THAT(err.str(), HasSubstr(c.err)); else EXPECT_THAT(err.str(), IsEmpty());
        EXPECT_EQ(asked.mute, c.mute);
        EXPECT_EQ(asked.fullScreen, c.fullScreen);
    }
    // The window edition's --help names its options and where the settings are kept.
    std::ostringstream out, err;
    WindowOptions asked;
    const char* help[] = {"varnholt", "--help"};
    EXPECT_EQ(handle_options(2, help, "varnholt", out, err, &asked), 0);
    for (const char* word : {"--mute", "--fullscreen", "--window", "~/.config/varnholt/"})
        EXPECT_THAT(out.str(), HasSubstr(word));
}

// A folder tree of its own, and the working folder moved into an empty folder inside it, so
// that no "assets" of the source tree is found by accident.
class AssetFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        root = fs::temp_directory_path() / ("varnholt-assets-" + std::to_string(getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "elsewhere");
        previous = fs::current_path();
        fs::current_path(root / "elsewhere");
    }
    void TearDown() override
    {
        fs::current_path(previous);
        fs::remove_all(root);
    }
    fs::path make(const fs::path& relative)
    {
        fs::create_directories(root / relative);
        return root / relative;
    }
    // A folder holding the game's files, as far as the search can tell.
    fs::path make_game_folder(const fs::path& relative)
    {
        const fs::path folder = make(relative);
        std::ofstream(folder / assetMarkerFile) << "a title page";
        return folder;
    }
    fs::path root, previous;
};

TEST_F(AssetFolder, LooksInTheWorkingFolderBesideTheProgramInstalledDataThenTheBuiltInPlace)
{
    const auto candidates = asset_folder_candidates(root / "usr" / "games");
    ASSERT_EQ(candidates.size(), 5u);
    EXPECT_EQ(candidates[0], fs::path("assets"));
    EXPECT_EQ(candidates[1], root / "usr" / "games" / "assets");
    EXPECT_EQ(candidates[2], (root / "usr" / "games" / VARNHOLT_DATA_FROM_PROGRAMS).lexically_normal());
    EXPECT_EQ(candidates[3], root / "usr" / "assets");
    EXPECT_EQ(candidates[4], fs::path(VARNHOLT_DATA_FOLDER));
    // Without the program's folder, only the working folder and the built-in place are left.
    EXPECT_THAT(asset_folder_candidates({}), ElementsAre(fs::path("assets"), fs::path(VARNHOLT_DATA_FOLDER)));
}

TEST_F(AssetFolder, FindsTheFirstFolderHoldingTheGamesFiles)
{
    // An install moved to another prefix finds its data relative to the program.
    const fs::path programs = make("moved/games");
    const fs::path installed =
        make_game_folder((fs::path("moved/games") / VARNHOLT_DATA_FROM_PROGRAMS).lexically_normal());
    EXPECT_EQ(first_asset_folder(asset_folder_candidates(programs)), installed);
    // An "assets" folder of something else, in the working folder or beside the program
    // (a home folder, a project tree), is passed over.
    std::ofstream(make("elsewhere/assets") / "logo.png") << "someone else's picture";
    make("moved/games/assets/music");
    EXPECT_EQ(first_asset_folder(asset_folder_candidates(programs)), installed);
    // The game's own folder beside the program wins over the installed one.
    const fs::path beside = make_game_folder("moved/games/assets");
    EXPECT_EQ(first_asset_folder(asset_folder_candidates(programs)), beside);
    // And the working folder's wins over both.
    make_game_folder("elsewhere/assets");
    EXPECT_EQ(first_asset_folder(asset_folder_candidates(programs)), fs::path("assets"));
    // A build folder inside the source tree finds the source's assets.
    fs::remove_all(root / "elsewhere" / "assets");
    const fs::path source = make_game_folder("source/assets");
    EXPECT_EQ(first_asset_folder(asset_folder_candidates(make("source/build"))), source);
}

TEST_F(AssetFolder, AFileOfThatNameIsNoFolderAndTheMessageNamesEveryPlaceLooked)
{
    const fs::path programs = make("nowhere/games");
    std::ofstream(programs / "assets") << "not a folder";
    std::ofstream(root / "elsewhere" / "assets") << "not a folder";
    const auto candidates = asset_folder_candidates(programs);
    // Where the game is installed on this machine, its built-in place is found last.
    if (!fs::is_directory(VARNHOLT_DATA_FOLDER)) EXPECT_EQ(first_asset_folder(candidates), std::nullopt);
    else EXPECT_EQ(first_asset_folder(candidates), fs::path(VARNHOLT_DATA_FOLDER));
    const std::string message = missing_asset_folder_message(candidates);
    const std::string box = missing_asset_folder_message(candidates, true);
    EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 0);
    EXPECT_EQ(std::count(box.begin(), box.end(), '\n'), static_cast<long>(candidates.size()));
    for (const auto& place : candidates) {
        EXPECT_THAT(message, HasSubstr(fs::absolute(place).string()));
        EXPECT_THAT(box, HasSubstr("\n" + fs::absolute(place).string()));
    }
}

}  // namespace
