// What a front end whose storage is elsewhere (the browser's page) asks of the interpreter:
// which lines read or write the saved game, and SAVE's answer held until the write is done.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game_session.h"
#include "persistence/save_game.h"

namespace {

class SaveAnswer : public ::testing::Test {
protected:
    void SetUp() override { new_game(); }
    TemporaryHome home{"save-answer"};
};

TEST_F(SaveAnswer, TheLinesThatReadOrWriteTheSavedGameAreKnownBeforeTheyAreEntered)
{
    struct Case {
        std::vector<std::string> before;
        std::string line;
        SavedGameUse use;
    };
    const std::vector<Case> cases = {
        {{}, "LOAD", SavedGameUse::Read},
        {{}, "LOAD  THE  SAVED GAME", SavedGameUse::Read},
        {{"SAVE"}, "LOAD GAME", SavedGameUse::Read},
        {{"SAVE"}, "Y", SavedGameUse::Write},
        {{"SAVE", "LOOK"}, "YES", SavedGameUse::Write},
        {{"QUIT", "SAVE"}, "Y", SavedGameUse::Write},
        {{}, "Y", SavedGameUse::None},
        {{"QUIT"}, "Y", SavedGameUse::None},
        {{"SAVE"}, "N", SavedGameUse::None},
        {{}, "SAVE", SavedGameUse::None},
        {{}, "LOADS", SavedGameUse::None},
        {{"LOAD"}, "G", SavedGameUse::Read},
        {{"LOAD", "LOOK"}, "AGAIN", SavedGameUse::None},
        {{}, "G", SavedGameUse::None},
    };
    for (const Case& c : cases) {
        new_game();
        for (const std::string& line : c.before) type(line);
        session().set_line(c.line);
        EXPECT_EQ(session().saved_game_use(), c.use) << c.line;
    }
}

// Held, the answer comes when the front end says it, and the pane reads exactly as it does
// when the answer comes at once: saved, and not saved because the folder cannot be written.
TEST_F(SaveAnswer, AHeldAnswerComesLaterInTheSamePlaceWithTheSameWords)
{
    for (const bool writable : {true, false}) {
        std::filesystem::remove_all(save_folder());
        if (!writable) std::ofstream(save_folder()) << "not a folder";
        const char* const expected = writable ? "Your game has been saved." : "Game not saved.";

        new_game();
        type("START");
        type("SAVE");
        const Reply atOnce = type("Y");
        ASSERT_TRUE(atOnce.says(expected)) << atOnce.flat();
        EXPECT_EQ(lastTurn, Turn::GoesOn);

        new_game();
        session().hold_save_answers();
        type("START");
        type("SAVE");
        const Reply echoed = type("Y");
        EXPECT_FALSE((session().conversation().asked == Question::Save));
        EXPECT_EQ(std::filesystem::exists(save_folder() / "objects.sav"), writable);
        if (!writable) {
            // Files that could not even be written need no keeping: the answer comes at once.
            EXPECT_EQ(lastTurn, Turn::GoesOn);
            EXPECT_EQ(echoed.lines, atOnce.lines);
            continue;
        }
        ASSERT_EQ(lastTurn, Turn::WaitsForSavedGame);
        EXPECT_FALSE(echoed.says(expected)) << "nothing said before the front end answers";
        const Reply answered = printed_by([&] { session().save_answer(true); });
        std::vector<std::string> held = echoed.lines;
        held.insert(held.end(), answered.lines.begin(), answered.lines.end());
        EXPECT_EQ(held, atOnce.lines) << expected;
    }
}

}  // namespace
