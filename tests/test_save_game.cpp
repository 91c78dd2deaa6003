// The one saved game: its exact format, round trips, and saved games that must not load.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game_session.h"
#include "persistence/save_game.h"

namespace fs = std::filesystem;

namespace {

std::string read_file(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void write_text(const fs::path& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

class SavedGame : public ::testing::Test {
protected:
    void SetUp() override
    {
        home = fs::temp_directory_path() / ("varnholt-save-" + std::to_string(::getpid()));
        fs::remove_all(home);
        fs::create_directories(home);
        oldHome = std::getenv("HOME") ? std::getenv("HOME") : "";
        setenv("HOME", home.c_str(), 1);
        new_game();
    }
    void TearDown() override
    {
        setenv("HOME", oldHome.c_str(), 1);
        fs::remove_all(home);
    }
    fs::path folder() const { return home / "Varnholt"; }
    fs::path home;
    std::string oldHome;
};

TEST_F(SavedGame, FreshGameIsWrittenInTheGamesOwnFormat)
{
    ASSERT_TRUE(save_game());
    EXPECT_EQ(read_file(folder() / "player.sav"), "34|0|999|\n");

    std::istringstream objects(read_file(folder() / "objects.sav"));
    std::vector<std::string> lines;
    for (std::string line; std::getline(objects, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), 99u);
    // Entries the catalogue leaves alone: 0, False, 0, True, nineteen empty names, then the rest.
    const std::string unused = "0|False|0|True|" + std::string(19, '|') + "n/a|n/a|0|n/a|0|False|||";
    for (int i = 67; i <= 99; ++i) EXPECT_EQ(lines[i - 1], unused) << "object " << i;
    // The hairpin: hidden on the table, found by examining object 1; name12 is left out.
    const Object& pin = object[2];
    std::string names;
    for (int n = 0; n < 20; ++n)
        if (n != 11) names += pin.name[n] + "|";
    EXPECT_EQ(lines[1], "1|False|1|True|" + names + "n/a|n/a|0|n/a|0|True|a hairpin|" + pin.descriptionLong + "|");
    EXPECT_THAT(lines[7], ::testing::StartsWith("2|True|0|False|DOOR|THE DOOR|LOCK|"));  // the kitchen door
    EXPECT_THAT(lines[7], ::testing::HasSubstr("|True|True|0|S|2|False|"));              // locked, closed, the hairpin

    std::istringstream locations(read_file(folder() / "locations.sav"));
    lines.clear();
    for (std::string line; std::getline(locations, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), 34u);
    EXPECT_EQ(lines[0], location[1].description +
                            "|False|0|0|0|0|2|0|0|0|0|0|Open|Open|Open|Open|The door is closed.|Open|Open|Open|Open|Open|"
                            "1|1|The Bedroom|");
    EXPECT_THAT(lines[21], ::testing::HasSubstr("|0|0|0|0|0|21|19|20|0|33|"));  // the well leads down to 33
    EXPECT_THAT(lines[33], ::testing::HasSubstr("\u2018"));  // the journal's quotes, as UTF-8
}

TEST_F(SavedGame, RoundTripRestoresTheWorldButNotTheRuleCounters)
{
    type("START");
    type("EXAMINE TABLE");
    type("TAKE HAIRPIN");
    location[22].exitStatus[Down] = "Open";
    location[33].exitStatus[Up] = "A rule closed it.";
    location[4].description = "A description a rule replaced.";
    object[14].descriptionLong = "New words for the old man.";
    ASSERT_TRUE(save_game());
    const Player savedPlayer = player;
    const auto savedLocations = location;
    const auto savedObjects = object;

    type("DROP HAIRPIN");
    player.location = 7;
    location = {};
    object = {};
    action[116].timesSuccess = 3;
    ASSERT_TRUE(load_game());
    EXPECT_EQ(player.location, savedPlayer.location);
    for (int i = 0; i < maxLocations; ++i) {
        EXPECT_EQ(location[i].description, savedLocations[i].description) << i;
        EXPECT_EQ(location[i].exit, savedLocations[i].exit) << i;
        EXPECT_EQ(location[i].exitStatus, savedLocations[i].exitStatus) << i;
    }
    for (int i = 1; i < maxObjects; ++i) {
        EXPECT_EQ(object[i].location, savedObjects[i].location) << i;
        EXPECT_EQ(object[i].visible, savedObjects[i].visible) << i;
        EXPECT_EQ(object[i].findIfExamine, savedObjects[i].findIfExamine) << i;
        EXPECT_EQ(object[i].descriptionLong, savedObjects[i].descriptionLong) << i;
        EXPECT_EQ(object[i].locked, savedObjects[i].locked) << i;
        EXPECT_EQ(object[i].closed, savedObjects[i].closed) << i;
    }
    EXPECT_EQ(object[2].location, -1);
    EXPECT_FALSE(object[2].findIfExamine.has_value());
    EXPECT_EQ(action[116].timesSuccess, 3);  // counters are not part of a saved game
}

TEST_F(SavedGame, ReaderAcceptsWindowsLineEnds)
{
    ASSERT_TRUE(save_game());
    std::string text = read_file(folder() / "player.sav");
    write_text(folder() / "player.sav", "12|0|999|\r\n");
    ASSERT_TRUE(load_game());
    EXPECT_EQ(player.location, 12);
}

TEST_F(SavedGame, SecondSaveReplacesTheFirstAndLeavesNoTemporaryFiles)
{
    ASSERT_TRUE(save_game());
    player.location = 5;
    ASSERT_TRUE(save_game());
    EXPECT_EQ(read_file(folder() / "player.sav"), "5|0|999|\n");
    int files = 0;
    for (const auto& entry : fs::directory_iterator(folder())) {
        EXPECT_EQ(entry.path().extension(), ".sav");
        ++files;
    }
    EXPECT_EQ(files, 3);
}

TEST_F(SavedGame, FailedSaveSaysSoAndKeepsTheOldGame)
{
    ASSERT_TRUE(save_game());
    // A folder in the way of the temporary file makes the write fail part of the way through.
    fs::create_directory(folder() / "objects.sav.tmp");
    player.location = 9;
    type("SAVE");
    const Reply reply = type("Y");
    EXPECT_FALSE(reply.says("Your game has been saved."));
    EXPECT_EQ(read_file(folder() / "player.sav"), "34|0|999|\n");
    EXPECT_FALSE(fs::exists(folder() / "player.sav.tmp"));
}

struct Corruption {
    const char* name;
    const char* file;
    // Turns the good file into the bad one.
    std::string (*spoil)(std::string);
};

std::string replace_first(std::string text, const std::string& from, const std::string& to)
{
    text.replace(text.find(from), from.size(), to);
    return text;
}

class DamagedSavedGame : public SavedGame, public ::testing::WithParamInterface<Corruption> {};

TEST_P(DamagedSavedGame, IsTreatedAsNoSavedGameAndChangesNothing)
{
    ASSERT_TRUE(save_game());
    const fs::path path = folder() / GetParam().file;
    const std::string spoiled = GetParam().spoil(read_file(path));
    if (spoiled.empty()) fs::remove(path); else write_text(path, spoiled);

    type("START");
    type("EXAMINE TABLE");
    type("TAKE HAIRPIN");
    const auto objectsBefore = object;
    const auto locationsBefore = location;
    const Reply reply = type("LOAD");
    EXPECT_TRUE(reply.says("There is no saved game to load."));
    EXPECT_FALSE(reply.says("Your saved game has been loaded."));
    EXPECT_EQ(player.location, 1);
    for (int i = 1; i < maxObjects; ++i) {
        EXPECT_EQ(object[i].location, objectsBefore[i].location) << i;
        EXPECT_EQ(object[i].visible, objectsBefore[i].visible) << i;
    }
    for (int i = 1; i < maxLocations; ++i) EXPECT_EQ(location[i].exitStatus, locationsBefore[i].exitStatus) << i;
}

INSTANTIATE_TEST_SUITE_P(
    SavedGame, DamagedSavedGame,
    ::testing::Values(
        Corruption{"MissingFile", "locations.sav", [](std::string) { return std::string(); }},
        Corruption{"TooFewFields", "player.sav", [](std::string) { return std::string("34|0|\n"); }},
        Corruption{"TooManyFields", "player.sav", [](std::string) { return std::string("34|0|999|1|\n"); }},
        Corruption{"TextAfterLastBar", "player.sav", [](std::string) { return std::string("34|0|999|x\n"); }},
        Corruption{"MalformedNumber", "player.sav", [](std::string) { return std::string("3x|0|999|\n"); }},
        Corruption{"PlayerOutsideTheMap", "player.sav", [](std::string) { return std::string("35|0|999|\n"); }},
        Corruption{"MalformedBoolean", "objects.sav", [](std::string t) { return replace_first(t, "|True|", "|true|"); }},
        Corruption{"MalformedThreeValued", "objects.sav", [](std::string t) { return replace_first(t, "|n/a|", "|maybe|"); }},
        Corruption{"RevealOutsideTheTable", "objects.sav",
                   [](std::string t) { return replace_first(t, "1|False|1|True|HAIRPIN", "1|False|100|True|HAIRPIN"); }},
        Corruption{"PictureOutsideTheTable", "locations.sav",
                   [](std::string t) { return replace_first(t, "|1|1|The Bedroom|", "|29|1|The Bedroom|"); }},
        Corruption{"ExitOutsideTheMap", "locations.sav",
                   [](std::string t) { return replace_first(t, "|0|0|0|0|2|0|", "|0|0|0|0|99|0|"); }},
        Corruption{"MoreLinesThanTheTable", "objects.sav",
                   [](std::string t) { return t + t.substr(t.rfind('\n', t.size() - 2) + 1); }},
        Corruption{"LastObjectLineBroken", "objects.sav",
                   [](std::string t) { return t.substr(0, t.size() - 3) + "\n"; }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
