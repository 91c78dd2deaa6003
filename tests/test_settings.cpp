// The settings remembered between games, the same in the window and on the page: the kept
// text's words, what the game does with them from launch to launch, and, in the window, a
// damaged or unreadable file and where the file is kept.
#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "session/settings.h"
#include "native/settings.h"
#include "tests/game_session.h"

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// How a failing comparison shows the settings.
void PrintTo(const Settings& s, std::ostream* out)
{
    *out << "music " << s.music << ", full screen " << s.fullScreen << ", window " << s.windowWidth << "x"
         << s.windowHeight << ", maximised " << s.maximised;
}

namespace {

TEST(SettingsFile, EverySettingComesBackAsItWasWritten)
{
    // The third and fourth fields are the window's width and height. A size of 0 by 0 has to
    // survive the round trip although the reader refuses "window = 0x0", so the written text
    // cannot carry that line for it.
    const std::vector<Settings> cases{
        Settings{},
        Settings{false, false, 0, 0, false},
        Settings{true, true, 1280, 720, false},
        Settings{false, true, 2400, 1350, true},
        Settings{true, false, 1243, 699, true},
    };
    for (const Settings& settings : cases) {
        // The trace holds the kept text itself, so a failure shows the words that were misread.
        SCOPED_TRACE(settings_text(settings));
        EXPECT_EQ(parse_settings(settings_text(settings)), settings);
    }
}

TEST(SettingsFile, ReadsWhatAPersonMightWriteAndRefusesADamagedFile)
{
    // An empty `read` means the whole text is refused. That differs from a text that is accepted
    // but names no setting, which reads as `Settings{}`.
    struct Case {
        const char* name;
        const char* text;
        std::optional<Settings> read;
    };
    // Settings a text does not name keep their usual values: "music = off" alone gives no music,
    // no full screen and a 0 by 0 window. One bad line refuses everything, while an unknown name
    // with a value is passed over.
    const std::vector<Case> cases{
        {"empty", "", Settings{}},
        {"blanks, tabs, comments and Windows line ends",
         "# mine\r\n\n  music=off\r\n\tscreen   =  fullscreen \nwindow = 1024x576\n", Settings{false, true, 1024, 576, false}},
        {"a later version's setting is passed over", "volume = 7\nmusic = off\n", Settings{false, false, 0, 0, false}},
        {"the last of a setting given twice counts", "music = off\nmusic = on\n", Settings{}},
        {"no equals sign", "music off\n", std::nullopt},
        {"no name", "= on\n", std::nullopt},
        {"a value the setting cannot take", "music = loud\n", std::nullopt},
        {"music in capitals", "music = OFF\n", std::nullopt},
        {"a window without its height", "window = 1280\n", std::nullopt},
        {"a window of no size", "window = 0x0\n", std::nullopt},
        {"a window of negative size", "window = -1280x720\n", std::nullopt},
        {"a window larger than any screen", "window = 99999x720\n", std::nullopt},
        {"a window with words after it", "window = 1280x720 please\n", std::nullopt},
        {"a file of something else", "\x89PNG\r\n\x1a\n", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(parse_settings(c.text), c.read);
    }
}

// A launch as the player meets it: the settings kept before, the first title page, what the
// player does, then how the next launch will find them.
TEST(SettingsRules, WhatALaunchDoesWithTheSettingsKept)
{
    // The title page after a RESTART or a QUIT.
    enum Step { MusicOff, MusicOn, FullScreen, Window, NextTitle };
    // One row is one launch. `kept` is the text found at the start, the next four fields are what
    // the launch is told and must answer, and `steps` are played in order before `next` and
    // `unkept` are compared.
    struct Case {
        const char* name;
        std::optional<std::string> kept;
        bool silenced;
        // Finding nothing kept counts as read whole; only the damaged text gives false here.
        bool readWhole;
        bool firstTitleMusic;
        bool startsFullScreen;
        std::vector<Step> steps;
        // Checked twice: against the settings at the end of the launch, and against what a second
        // object reads from their text.
        Settings next;
        // True only when the settings end up different from those the launch began with. Music off
        // and then on again leaves it false, and so does damaged text with no choice made after
        // it.
        bool unkept;
    };
    // Used both as kept text and as an expected result. In the RESTART row the launch starts
    // silent and in full screen, then `NextTitle` brings back music and the window. The result is
    // `Settings{}`, which differs from the kept text, so `unkept` is true.
    const Settings silentFull{false, true, 0, 0, false};
    const std::vector<Case> cases{
        {"nothing kept yet: music, in a window", std::nullopt, false, true, true, false, {}, Settings{}, false},
        {"left silent and in full screen", settings_text(silentFull), false, true, false, true, {}, silentFull, false},
        {"an older page's few words", "music = off\n", false, true, false, false, {}, Settings{false, false, 0, 0, false}, false},
        {"silenced for this launch only", std::nullopt, true, true, false, false, {}, Settings{}, false},
        {"damaged: the usual settings", "music = loud\n", false, false, true, false, {}, Settings{}, false},
        {"choices are kept", std::nullopt, false, true, true, false, {MusicOff, FullScreen}, silentFull, true},
        {"a choice taken back is nothing to keep", std::nullopt, false, true, true, false, {MusicOff, MusicOn}, Settings{}, false},
        {"a RESTART's title page brings a window with music", settings_text(silentFull), false, true, false, true, {NextTitle}, Settings{}, true},
        {"music chosen off after it stays off", std::nullopt, false, true, true, false, {NextTitle, MusicOff, Window},
         Settings{false, false, 0, 0, false}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new object for each row, because the first title page of a launch is treated
        // differently from later ones and that must not carry over.
        RememberedSettings settings;
        EXPECT_EQ(settings.read(c.kept), c.readWhole);
        // The order matters: the settings are read first, then the first title page is shown, and
        // only then is the game asked how it starts. `silenced` affects the answer here but never
        // reaches `next`, so silencing one launch does not silence the following one.
        EXPECT_EQ(settings.title_page_shown(c.silenced), c.firstTitleMusic);
        EXPECT_EQ(settings.game_starts_full_screen(), c.startsFullScreen);
        for (const Step step : c.steps) {
            // Each pair of steps shares one call, with the comparison giving its argument:
            // `MusicOn` passes true and `MusicOff` passes false.
            if (step == MusicOff || step == MusicOn) settings.music_chosen(step == MusicOn);
            if (step == FullScreen || step == Window) settings.screen_chosen(step == FullScreen);
            if (step == NextTitle) {
                // Every title page after the first plays the music, silenced or not, and the
                // game after it starts in a window.
                EXPECT_TRUE(settings.title_page_shown(c.silenced));
                EXPECT_FALSE(settings.game_starts_full_screen());
            }
        }
        EXPECT_EQ(settings.now, c.next);
        EXPECT_EQ(settings.unkept(), c.unkept);
        // Tells the object that its present settings have been written, after which nothing may be
        // left to keep, whichever way the row ended.
        settings.kept();
        EXPECT_FALSE(settings.unkept());
        // What is kept reads back as it was left.
        RememberedSettings next;
        EXPECT_TRUE(next.read(settings_text(settings.now)));
        EXPECT_EQ(next.now, c.next);
    }
}

class SettingsFolder : public ::testing::Test {
protected:
    // Only the path is worked out; the folder is not created. Tests therefore begin with no
    // settings folder, and those that need one make it or let the writer do so.
    void SetUp() override { folder = home.path() / "config" / "varnholt"; }
    fs::path file() const { return folder / settingsFileName; }
    // Gathers the complaints in a stream of its own for each call and hands them back through
    // `said`, which is replaced even when nothing was said.
    Settings read(std::string& said) const
    {
        std::ostringstream err;
        const Settings settings = read_settings(folder, err);
        said = err.str();
        return settings;
    }

    TemporaryHome home{"settings"};
    fs::path folder;
};

TEST_F(SettingsFolder, NoneYetMeansTheUsualSettingsWithoutAWord)
{
    std::string said;
    EXPECT_EQ(read(said), Settings{});
    EXPECT_THAT(said, IsEmpty());
}

TEST_F(SettingsFolder, WrittenSettingsAreReadBackAndReplaceTheOldOnesWhole)
{
    // The folders are made as needed.
    const Settings first{false, true, 1280, 720, false};
    ASSERT_TRUE(write_settings(folder, first));
    // Differs from `first` in every field, so anything left over from the older file would show in
    // the comparison.
    const Settings second{true, false, 1600, 900, true};
    ASSERT_TRUE(write_settings(folder, second));
    std::string said;
    EXPECT_EQ(read(said), second);
    EXPECT_THAT(said, IsEmpty());
    // Nothing is left beside it.
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    EXPECT_THAT(names, ::testing::ElementsAre(settingsFileName));
}

// Two games writing at once each write a file of their own and rename it into place: every
// write succeeds, and a reader only ever finds the one settings or the other, never an empty
// or half-written file.
TEST_F(SettingsFolder, TwoGamesWritingAtOnceNeverLeaveTheFileEmpty)
{
    // The two differ in every field, so a mixture of both files would equal neither and be caught.
    const Settings a{false, true, 1280, 720, false};
    const Settings b{true, false, 1600, 900, true};
    // Written before the threads start, so the reader always has a file to find. A missing file
    // reads as the usual settings without a word, which would be counted as a stray.
    ASSERT_TRUE(write_settings(folder, a));
    // Both writers add to this count, so it is atomic; it is compared only after they have been
    // joined.
    std::atomic<int> failures{0};
    std::atomic<bool> writing{true};
    auto writer = [&](const Settings& settings) {
        for (int i = 0; i < 300; ++i)
            if (!write_settings(folder, settings)) ++failures;
    };
    // Only the reader touches this list until it is joined, so it needs no lock.
    std::vector<std::string> strays;
    std::thread reader([&] {
        while (writing) {
            std::string said;
            const Settings got = read(said);
            // A stray is either settings that are neither `a` nor `b`, or any complaint from the
            // reader, even if the settings happen to match.
            if (!(got == a || got == b) || !said.empty()) strays.push_back(said.empty() ? "other settings" : said);
        }
    });
    std::thread first(writer, a), second(writer, b);
    first.join();
    second.join();
    // Cleared only once both writers are done, so reading goes on through all 600 writes. Joining
    // the reader before this would wait for ever.
    writing = false;
    reader.join();
    EXPECT_EQ(failures, 0);
    EXPECT_THAT(strays, IsEmpty());
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    EXPECT_THAT(names, ::testing::ElementsAre(settingsFileName)) << "no new file left behind";
}

TEST_F(SettingsFolder, ADamagedOrUnreadableFileIsPassedOverWithOneLine)
{
    // `make` is a plain function pointer, so the lambdas in the rows may capture nothing; the path
    // reaches them as an argument.
    struct Case {
        const char* name;
        void (*make)(const fs::path& file);
        const char* says;
    };
    // The damaged file has a good first line, yet music must come back on: nothing is taken from a
    // file with a bad line. The large file is one long comment, which would be harmless to parse,
    // so its size is what gets it refused.
    const Case cases[]{
        {"damaged", [](const fs::path& f) { std::ofstream(f) << "music = off\nscreen = sideways\n"; }, "damaged"},
        {"a folder in its place", [](const fs::path& f) { fs::create_directories(f); }, "cannot read"},
        {"far too large", [](const fs::path& f) { std::ofstream(f) << std::string(100000, '#'); }, "cannot read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the row before left. Without this the folder made in the file's place would
        // still be there when the next row tries to write a file.
        fs::remove_all(folder);
        fs::create_directories(folder);
        c.make(file());
        std::string said;
        EXPECT_EQ(read(said), Settings{});
        EXPECT_THAT(said, HasSubstr(c.says));
        EXPECT_THAT(said, HasSubstr(file().string()));
        // One newline means one line of complaint, however the file is wrong.
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    }
}

TEST_F(SettingsFolder, ASettingsFolderThatCannotBeMadeIsNoWriteAndNoCrash)
{
    fs::create_directories(folder.parent_path());
    // A plain file takes the folder's name, so neither the folder nor anything below it can be
    // created. The parent is made first because the stream would otherwise fail to open silently
    // and leave nothing in the way.
    std::ofstream(folder) << "a file where the folder would be";
    EXPECT_FALSE(write_settings(folder, Settings{}));
    EXPECT_FALSE(write_settings(folder / "below" / "it", Settings{}));
}

TEST(SettingsPlace, TheConfigFolderOfXdgOrOfHome)
{
    TemporaryHome home{"settings-place"};
    const char* before = std::getenv("XDG_CONFIG_HOME");
    // Copied into a string because the pointer from `getenv` may no longer hold once the variable
    // is changed below.
    const std::optional<std::string> kept = before ? std::optional<std::string>(before) : std::nullopt;
    struct Case {
        const char* name;
        std::optional<std::string> xdg;
        fs::path expected;
    };
    // Only an absolute path is followed. The other rows expect `.config` under the temporary home.
    const Case cases[]{
        {"XDG_CONFIG_HOME set", "/somewhere/config", fs::path("/somewhere/config") / "varnholt"},
        {"not set", std::nullopt, home.path() / ".config" / "varnholt"},
        {"set but empty", "", home.path() / ".config" / "varnholt"},
        {"set to a relative folder", "config", home.path() / ".config" / "varnholt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.xdg) setenv("XDG_CONFIG_HOME", c.xdg->c_str(), 1); else unsetenv("XDG_CONFIG_HOME");
        // A failure here does not end the test, so the variable is still put back after the loop.
        EXPECT_EQ(settings_folder(), c.expected);
    }
    // The environment belongs to the whole process, so tests run later would otherwise see the
    // last row's value.
    if (kept) setenv("XDG_CONFIG_HOME", kept->c_str(), 1); else unsetenv("XDG_CONFIG_HOME");
}

}  // namespace
