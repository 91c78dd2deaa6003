// UNDO: what it restores, what it leaves alone, and how far back it reaches.
// The story's own walk through it (the hairpin, the well, the old man, RESTART and LOAD)
// is the transcript tests/transcripts/undo.in.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game_session.h"
#include "persistence/save_game.h"
#include "session/command_line.h"
#include "world/names.h"

using ::testing::ElementsAre;

namespace {

const char* const undone = "You shiver, and the moment is undone.";
const char* const nothingToUndo = "You have nothing to take back.";

class Undo : public ::testing::Test {
protected:
    void SetUp() override
    {
        new_game();
    }

    // The world as the saved game sees it, with the rules' success counters besides:
    // everything UNDO promises to put back.
    std::string whole_world()
    {
        EXPECT_TRUE(save_game(game()).saved);
        std::string text;
        for (const char* file : {"player.sav", "locations.sav", "objects.sav"}) {
            std::ifstream in(save_folder() / file, std::ios::binary);
            std::stringstream content;
            content << in.rdbuf();
            text += content.str();
        }
        for (const int times : game().timesSuccess) text += std::to_string(times) + ",";
        std::filesystem::remove_all(save_folder());
        return text;
    }

    TemporaryHome home{"undo"};
};

void play_lines(const std::vector<std::string>& lines)
{
    for (const std::string& line : lines) type(line);
}

const std::vector<std::string> outOfTheInn = {"START", "EXAMINE TABLE", "TAKE HAIRPIN", "OPEN DOOR",
                                              "S",     "PICK LOCK",     "OPEN DOOR",    "S"};

std::vector<std::string> then(std::vector<std::string> lines, const std::vector<std::string>& more)
{
    lines.insert(lines.end(), more.begin(), more.end());
    return lines;
}

// Each command changes a different part of the world; UNDO must put back every part.
TEST_F(Undo, PutsBackTheWholeWorldAsItStoodBeforeTheCommand)
{
    struct Case {
        std::vector<std::string> before;
        std::string command;
    };
    const std::vector<Case> cases = {
        {{"START"}, "EXAMINE TABLE"},                                  // a hidden thing revealed
        {{"START", "EXAMINE TABLE"}, "TAKE HAIRPIN"},                  // carried
        {{"START"}, "OPEN DOOR"},                                      // an exit and a door's state
        {{"START", "EXAMINE TABLE", "TAKE HAIRPIN", "OPEN DOOR", "S"}, "PICK LOCK"},  // a lock
        {{"START", "EXAMINE TABLE", "TAKE HAIRPIN", "DROP HAIRPIN"}, "TAKE HAIRPIN"},
        {outOfTheInn, "W"},                                            // the player's place
        {outOfTheInn, "E"},
        {then(outOfTheInn, {"W"}), "TALK TO THE MAN"},               // a rule's success counter
        {then(outOfTheInn, {"W"}), "KILL MAN"},                      // a death of another
        {then(outOfTheInn, {"E", "E"}), "JUMP DOWN WELL"},           // the player's own death
    };
    for (const Case& c : cases) {
        new_game();
        play_lines(c.before);
        const std::string before = whole_world();
        type(c.command);
        ASSERT_NE(whole_world(), before) << c.command << " should change the world";
        const Reply reply = type("UNDO");
        EXPECT_TRUE(reply.says(undone)) << c.command;
        EXPECT_EQ(whole_world(), before) << "UNDO after " << c.command;
    }
}

TEST_F(Undo, ShowsThePlaceAsLookDoes)
{
    play_lines(outOfTheInn);
    const std::vector<std::string> look = answer("LOOK");
    type("W");
    std::vector<std::string> shown = answer("UNDO");
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), undone);
    shown.erase(shown.begin());
    EXPECT_EQ(shown, look);
    EXPECT_EQ(picturesShown.back(), game().location[game().player.location].image);
}

// Only a command that changed something is a step: UNDO passes over the rest.
TEST_F(Undo, CommandsThatChangeNothingAreNotSteps)
{
    play_lines({"START", "EXAMINE TABLE", "TAKE HAIRPIN"});
    play_lines({"LOOK", "I", "EXAMINE TABLE", "N", "S", "TAKE BED", "DROP KEY", "DANCE", "MUSIC OFF", "SAVE", "N"});
    EXPECT_TRUE(type("UNDO").says(undone));
    EXPECT_THAT(answer("I"), ElementsAre("You are not carrying anything."));
    EXPECT_TRUE(type("UNDO").says(undone));  // and before it, EXAMINE TABLE
    EXPECT_TRUE(type("EXAMINE TABLE").says("You find:~a hairpin"));
}

TEST_F(Undo, GoesBackAHundredCommandsAndNoFurther)
{
    play_lines(outOfTheInn);  // outside the inn, with the green to the west
    const int outside = game().player.location;
    for (int i = 0; i < 60; ++i) type(i % 2 == 0 ? "W" : "E");  // sixty moves back and forth
    for (int i = 0; i < 60; ++i) ASSERT_TRUE(type("UNDO").says(undone)) << "step " << i + 1;
    EXPECT_EQ(game().player.location, outside);

    for (int i = 0; i < 150; ++i) type(i % 2 == 0 ? "W" : "E");
    for (int i = 0; i < 100; ++i) ASSERT_TRUE(type("UNDO").says(undone)) << "step " << i + 1;
    EXPECT_THAT(answer("UNDO"), ElementsAre(nothingToUndo));
    EXPECT_EQ(game().player.location, outside);  // the fifty moves that fell off the end are kept
}

TEST_F(Undo, LeavesAPendingQuestionAsItStands)
{
    play_lines({"START", "EXAMINE TABLE", "TAKE HAIRPIN", "QUIT"});
    type("UNDO");
    EXPECT_TRUE((session().conversation().asked == Question::Quit));
    EXPECT_THAT(answer("N"), ElementsAre("Ok. The adventure continues..."));
    type("SAVE");
    type("UNDO");
    EXPECT_TRUE((session().conversation().asked == Question::Save));
    EXPECT_THAT(answer("Y"), ElementsAre("Your game has been saved."));

    // And a question answered since is not asked again by going back.
    type("TAKE HAIRPIN");
    type("UNDO");
    EXPECT_FALSE((session().conversation().asked == Question::Save));
    EXPECT_FALSE((session().conversation().asked == Question::Quit));
}

// SAVE keeps the steps; a LOAD that finds no saved game changed nothing, so it keeps them too.
TEST_F(Undo, SaveAndAFailedLoadKeepTheSteps)
{
    play_lines({"START", "EXAMINE TABLE"});
    EXPECT_THAT(answer("LOAD"), ElementsAre("There is no saved game to load."));
    play_lines({"SAVE", "Y"});
    EXPECT_TRUE(type("UNDO").says(undone));  // EXAMINE TABLE
    EXPECT_THAT(answer("UNDO"), ElementsAre(nothingToUndo));  // and never back before START
    EXPECT_EQ(game().player.location, place::bedroom);
}

// RESTART as every edition does it: the command, then the world built afresh.
void restart()
{
    type("RESTART");
    ASSERT_EQ(lastTurn, Turn::Restarted);
    session().new_game();
}

// RESTART and LOAD throw the most away; UNDO brings back the game as it stood before them.
TEST_F(Undo, TakesBackRestartAndLoad)
{
    play_lines(then(outOfTheInn, {"W", "TALK TO THE MAN"}));
    const std::string beforeRestart = whole_world();
    restart();
    EXPECT_EQ(game().player.location, place::journal);
    EXPECT_TRUE(type("UNDO").says(undone));
    EXPECT_EQ(whole_world(), beforeRestart);
    EXPECT_TRUE(type("TALK TO THE MAN").says(book()[1].failureText));  // he has spoken already
    EXPECT_TRUE(type("UNDO").says(undone));  // and the steps before RESTART are there too

    // The saved game is needed here, so whole_world(), which removes it, is not used.
    play_lines({"SAVE", "Y", "E", "DROP HAIRPIN", "E"});
    const int placeBeforeLoad = game().player.location;
    EXPECT_TRUE(type("LOAD").says("Your saved game has been loaded."));
    EXPECT_EQ(game().object[thing::hairpin].location, place::carried);
    EXPECT_TRUE(type("UNDO").says(undone));
    EXPECT_EQ(game().player.location, placeBeforeLoad);
    EXPECT_EQ(game().object[thing::hairpin].location, place::outsideInn);

    // Loaded on the journal page of a new game, the game begins there as with START: UNDO
    // never throws the player back to the journal page.
    restart();
    type("LOAD");
    const int loadedAt = game().player.location;
    type("LOOK");
    EXPECT_THAT(answer("UNDO"), ElementsAre(nothingToUndo));
    EXPECT_EQ(game().player.location, loadedAt);
}

// UNDO names the command it takes back whenever that is not the one entered just before it:
// the commands between changed nothing, or were UNDOs themselves.
TEST_F(Undo, NamesWhatItTakesBackWhenThatIsNotTheLastCommand)
{
    struct Case {
        std::vector<std::string> lines;  // played after a fresh START
        std::string says;
        const char* notSays;
    };
    const std::string named = std::string(undone) + " The ";
    const std::vector<Case> cases = {
        {{"EXAMINE TABLE", "TAKE HAIRPIN", "UNDO"}, undone, "is taken back"},
        {{"EXAMINE TABLE", "TAKE HAIRPIN", "LOOK", "I", "UNDO"}, named + "TAKE HAIRPIN is taken back.", nullptr},
        {{"EXAMINE TABLE", "TAKE HAIRPIN", "UNDO", "UNDO"}, named + "EXAMINE TABLE is taken back.", nullptr},
        // G that changes nothing is a command of its own; a line of several commands counts each.
        {{"EXAMINE TABLE", "TAKE HAIRPIN", "DROP HAIRPIN", "G", "UNDO"}, named + "DROP HAIRPIN is taken back.", nullptr},
        {{"EXAMINE TABLE THEN TAKE HAIRPIN", "UNDO", "UNDO"}, named + "EXAMINE TABLE is taken back.", nullptr},
        {{"EXAMINE TABLE", "SAVE", "N", "UNDO"}, named + "EXAMINE TABLE is taken back.", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines.back() + " after " + c.lines.front());
        new_game();
        type("START");
        for (std::size_t i = 0; i + 1 < c.lines.size(); ++i) type(c.lines[i]);
        const Reply reply = type(c.lines.back());
        EXPECT_TRUE(reply.says(c.says)) << reply.flat();
        if (c.notSays) EXPECT_FALSE(reply.says(c.notSays)) << reply.flat();
    }

    // LOAD and RESTART, which throw the most away, are never taken back unnamed.
    play_lines({"SAVE", "Y", "EXAMINE TABLE", "LOAD", "LOOK"});
    EXPECT_TRUE(type("UNDO").says(named + "LOAD is taken back."));
    type("E");  // nothing that way: no step
    EXPECT_TRUE(type("UNDO").says(named + "EXAMINE TABLE is taken back."));
    restart();
    type("LOOK");
    EXPECT_TRUE(type("UNDO").says(named + "RESTART is taken back."));
}

// START is where a game begins: nothing before it, journal page or earlier game, is reached
// again once it is entered.
TEST_F(Undo, NeverGoesBackPastStart)
{
    EXPECT_THAT(answer("UNDO"), ElementsAre(nothingToUndo));
    type("START");
    EXPECT_THAT(answer("UNDO"), ElementsAre(nothingToUndo));
    EXPECT_EQ(game().player.location, place::bedroom);

    play_lines({"EXAMINE TABLE", "TAKE HAIRPIN"});
    restart();
    type("START");
    EXPECT_THAT(answer("UNDO"), ElementsAre(nothingToUndo));
    type("EXAMINE TABLE");
    EXPECT_TRUE(type("UNDO").says(undone));
    EXPECT_THAT(answer("UNDO"), ElementsAre(nothingToUndo));
    EXPECT_EQ(game().player.location, place::bedroom);
    EXPECT_NE(game().object[thing::hairpin].location, place::carried);
}

}  // namespace
