// The saved game carried as one file: --export-save writes it from the saved-game folder,
// --import-save makes it the saved game in another, byte for byte, and refuses what LOAD
// would refuse, leaving the saved game as it was.
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game_session.h"
#include "native/options.h"
#include "persistence/save_game.h"
#include "persistence/saved_game_file.h"

namespace fs = std::filesystem;
using ::testing::HasSubstr;

namespace {

// Runs the export and import options through handle_options and compares the saved-game folder
// before and after. save_a_game plays real commands until a save exists, folder_files takes a copy
// of the four files named here, and run carries out one option and hands back its status and error
// text. A TemporaryHome has to be made before any of them, since they work on whatever
// save_folder() gives at that moment.
const std::vector<std::string> savedFiles = {"player.sav", "locations.sav", "objects.sav", "save.manifest"};

std::string read(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream all;
    // A file that cannot be opened gives an empty string, the same as an empty file, so callers
    // that care check that it exists first.
    all << in.rdbuf();
    return all.str();
}

// The unnamed stream closes at the end of the statement, so the text is on disk before an import
// reads it. Text already in the file is replaced.
void write(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

std::map<std::string, std::string> folder_files()
{
    std::map<std::string, std::string> files;
    // A missing file gets no key, so comparing two maps shows a file added or removed as well as
    // changed bytes.
    for (const std::string& name : savedFiles)
        if (fs::exists(save_folder() / name)) files[name] = read(save_folder() / name);
    return files;
}

struct Ran {
    int status;
    std::string err;
};

Ran run(const char* option, const fs::path& file)
{
    // Kept in a variable because argv points into it until handle_options returns.
    const std::string path = file.string();
    const char* argv[] = {"varnholt-text", option, path.c_str()};
    std::ostringstream out, err;
    TextOptions text;
    const int status = handle_options(3, argv, "varnholt-text", out, err, nullptr, &text);
    return {status, err.str()};
}

// A game a little way in: the hairpin found and carried.
void save_a_game()
{
    new_game();
    for (const char* line : {"START", "EXAMINE TABLE", "TAKE HAIRPIN", "SAVE", "Y"}) type(line);
    // ASSERT_TRUE returns from the function it stands in, so this helper must be void, and a
    // failure here does not stop the test that called it.
    ASSERT_TRUE(fs::exists(save_folder() / "save.manifest"));
}

TEST(SavedGameFile, ExportedFromOneHomeImportedIntoAnotherByteForByte)
{
    TemporaryHome there{"export"};
    save_a_game();
    const auto saved = folder_files();
    const fs::path file = there.path() / "travels.varnholt";
    const Ran exported = run("--export-save", file);
    ASSERT_EQ(exported.status, 0) << exported.err;

    // The first home stays in scope because the file to import lies beneath it.
    TemporaryHome here{"import"};
    const Ran imported = run("--import-save", file);
    ASSERT_EQ(imported.status, 0) << imported.err;
    EXPECT_EQ(folder_files(), saved);
    // Starts afresh, so the hairpin in the inventory can only have come from LOAD.
    new_game();
    EXPECT_TRUE(type("LOAD").says("Your saved game has been loaded."));
    EXPECT_TRUE(type("INVENTORY").says("a hairpin"));
}

TEST(SavedGameFile, WhatLoadWouldRefuseIsRefusedAndTheSavedGameStaysAsItWas)
{
    TemporaryHome home{"import-refused"};
    save_a_game();
    const SavedGameFiles good = {{read(save_folder() / "player.sav"), read(save_folder() / "locations.sav"),
                                  read(save_folder() / "objects.sav")},
                                 read(save_folder() / "save.manifest")};
    const std::string whole = saved_game_file(good);
    SavedGameFiles otherObjects = good;
    // The manifest is still the good game's, so only the comparison with it can show the mismatch.
    otherObjects.texts.objects = saved_game_texts(starting_state()).objects;  // whole, but another game's
    SavedGameFiles malformed = good;
    malformed.texts.player = "34|0|\n";
    malformed.manifest = manifest_text(malformed.texts);  // the manifest agrees; the file is still short
    struct Case {
        const char* name;
        std::string text;
        const char* said;
    };
    // The first three texts fail as a container: a wrong beginning, ten bytes missing, one byte
    // too many. The last two are well-formed containers whose contents must be refused.
    const std::vector<Case> cases = {
        {"no saved game at all", "player.sav 9\n34|0|999|\n", "is not a Varnholt saved game"},
        {"cut short", whole.substr(0, whole.size() - 10), "is not a Varnholt saved game"},
        {"more after its end", whole + "x", "is not a Varnholt saved game"},
        {"a file that disagrees with the manifest", saved_game_file(otherObjects), "is damaged"},
        {"a file LOAD cannot read", saved_game_file(malformed), "is damaged"},
    };
    // Taken once, before the loop, so every refusal is measured against the same untouched save.
    const auto before = folder_files();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        write(home.path() / "brought", c.text);
        const Ran imported = run("--import-save", home.path() / "brought");
        EXPECT_EQ(imported.status, 1);
        EXPECT_THAT(imported.err, HasSubstr(c.said));
        EXPECT_THAT(imported.err, HasSubstr("your saved game is as it was"));
        EXPECT_EQ(folder_files(), before);
    }
    const Ran missing = run("--import-save", home.path() / "nothing-here");
    EXPECT_EQ(missing.status, 1);
    EXPECT_THAT(missing.err, HasSubstr("cannot be read"));
}

TEST(SavedGameFile, NothingToExportIsSaidAndNoFileIsMade)
{
    TemporaryHome home{"export-nothing"};
    const Ran exported = run("--export-save", home.path() / "out");
    EXPECT_EQ(exported.status, 1);
    EXPECT_THAT(exported.err, HasSubstr("there is no saved game"));
    // A refused export must not leave even an empty file behind.
    EXPECT_FALSE(fs::exists(home.path() / "out"));
}

}  // namespace

namespace {

// The file the page's Export save made (the browser test checks that it still makes this one).
TEST(SavedGameFile, TheTerminalImportsWhatThePageExported)
{
    TemporaryHome home{"import-from-page"};
    // Built from the source directory, so the fixture is found whatever directory the tests run
    // in.
    const Ran imported = run("--import-save", fs::path(VARNHOLT_SOURCE_DIR) / "tests/fixtures/page-export.save");
    ASSERT_EQ(imported.status, 0) << imported.err;
    new_game();
    EXPECT_TRUE(type("LOAD").says("Your saved game has been loaded."));
    EXPECT_TRUE(type("INVENTORY").says("a hairpin"));
}

}  // namespace
