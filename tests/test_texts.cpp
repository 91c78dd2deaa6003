// Every text the game can print must fit the saved game, whose fields end in "|" and whose
// records end in a line break: a place's description, an object's words and every text a
// rule writes into them are saved as they stand. So no text may hold "|" or a line break
// (nor any other control character); and none may hold two blanks in a row, a slip that
// the pane would show as a ragged line.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game_session.h"
#include "session/command_line.h"
#include "world/world.h"

namespace {

struct Text {
    std::string where;
    std::string text;
};

// What is wrong with a text, or empty if nothing is.
std::string fault(const std::string& text)
{
    if (text.find('|') != std::string::npos) return "holds \"|\"";
    for (unsigned char c : text)
        if (c < 0x20 || c == 0x7F) return "holds a line break or another control character";
    if (text.find("  ") != std::string::npos) return "holds two blanks in a row";
    return "";
}

std::vector<Text> texts_in_the_tables()
{
    std::vector<Text> texts;
    auto add = [&texts](const std::string& where, const std::string& text) {
        if (!text.empty()) texts.push_back({where, text});
    };
    for (int l = 1; l < maxLocations; ++l) {
        const Location& place = game().location[l];
        const std::string at = "location " + std::to_string(l) + " ";
        add(at + "description", place.description);
        add(at + "label", place.imageLabel);
        for (int d = 0; d < directionCount; ++d) add(at + "exit status " + std::to_string(d), place.exitStatus[d].message());
    }
    for (int o = 1; o < maxObjects; ++o) {
        const Object& thing = game().object[o];
        const std::string at = "object " + std::to_string(o) + " ";
        add(at + "short description", thing.descriptionShort);
        add(at + "long description", thing.descriptionLong);
        for (std::size_t n = 0; n < thing.name.size(); ++n) add(at + "name " + std::to_string(n + 1), thing.name[n]);
    }
    for (int r = 1; r < maxActions; ++r) {
        const Action& rule = book()[r];
        const std::string at = "rule " + std::to_string(r) + " ";
        add(at + "success text", rule.successText);
        add(at + "failure text", rule.failureText);
        for (int g = 0; g < 5; ++g) {
            const std::string group = " " + std::to_string(g + 1);
            add(at + "new long description on success" + group, rule.successObjectNewLongDescriptionText[g]);
            add(at + "new long description on failure" + group, rule.failObjectNewLongDescriptionText[g]);
            add(at + "new place description on success" + group, rule.successChangeLocationText[g]);
            add(at + "new place description on failure" + group, rule.failChangeLocationText[g]);
            for (int d = 0; d < directionCount; ++d) {
                for (const auto& status : {rule.successChangeDirectionStatus[g][d], rule.failChangeDirectionStatus[g][d]})
                    if (status) add(at + "exit status" + group, status->message());
            }
        }
    }
    return texts;
}

TEST(GameTexts, TheCheckFindsEachFault)
{
    EXPECT_EQ(fault("You open the drawer."), "");
    EXPECT_EQ(fault("It is open.~~You can see:~some garlic"), "");
    EXPECT_NE(fault("The door | is closed."), "");
    EXPECT_NE(fault("The door is closed.\nIt is locked."), "");
    EXPECT_NE(fault("The door is closed.\r"), "");
    EXPECT_NE(fault("The door\tis closed."), "");
    EXPECT_NE(fault("The door is closed.  It is locked."), "");
}

TEST(GameTexts, EveryPlaceObjectAndRuleTextFitsTheSavedGame)
{
    new_game();
    const std::vector<Text> texts = texts_in_the_tables();
    ASSERT_FALSE(texts.empty());
    for (const Text& t : texts) {
        const std::string wrong = fault(t.text);
        EXPECT_EQ(wrong, "") << t.where << " " << wrong << ": " << t.text;
    }
}

// The built-in and system answers are printed, never saved, but they are held to the same
// standard. Each command below draws out one of them; every printed line is checked.
TEST(GameTexts, BuiltInAndSystemAnswersAreClean)
{
    const std::filesystem::path home =
        std::filesystem::temp_directory_path() / ("varnholt-texts-" + std::to_string(::getpid()));
    std::filesystem::remove_all(home);
    std::filesystem::create_directories(home);
    const std::string oldHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    setenv("HOME", home.c_str(), 1);

    std::vector<std::string> lines = new_game().lines;
    for (const char* command :
         {"LOAD", "N", "DANCE", "SAVE", "N", "QUIT", "N", "PLAY", "STOP", "START", "LOOK", "I", "EXAMINE DOOR",
          "EXAMINE CEILING", "EXAMINE TABLE", "TAKE HAIRPIN", "TAKE HAIRPIN", "TAKE CEILING", "I", "DROP HAIRPIN",
          "DROP CEILING", "N", "S", "OPEN DOOR", "EXAMINE DOOR", "S", "SAVE", "Y", "LOAD"}) {
        const Reply reply = type(command);
        lines.insert(lines.end(), reply.lines.begin(), reply.lines.end());
    }
    setenv("HOME", oldHome.c_str(), 1);
    std::filesystem::remove_all(home);

    // A wrapped line keeps the one blank it was broken at; no line starts with one.
    for (const std::string& line : lines) {
        std::string body = line;
        if (!body.empty() && body.back() == ' ') body.pop_back();
        EXPECT_EQ(fault(body), "") << "printed line: \"" << line << "\"";
        EXPECT_TRUE(line.empty() || line.front() != ' ') << "printed line: \"" << line << "\"";
    }
}

}  // namespace
