// One game in progress as every edition drives it: begun, kept after each command, offered
// back at the next start, and forgotten by RESTART and QUIT, through a recording front end
// and a keeping in memory.
#include <iostream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game_session.h"
#include "session/session.h"
#include "world/names.h"

using ::testing::ElementsAre;

namespace {

class SessionTest : public ::testing::Test {
protected:
    // A session of the test's own, as a front end makes one at its start.
    Session& start()
    {
        game.reset();
        screen.printed.clear();
        screen.picturesShown.clear();
        game = std::make_unique<Session>(screen, keeping);
        return *game;
    }
    Turn enter(const std::string& line)
    {
        game->set_line(line);
        const Turn turn = game->enter();
        game->keep();
        return turn;
    }

    TemporaryHome home{"session"};
    RecordingScreen screen;
    MemoryKeeping keeping;
    std::unique_ptr<Session> game;
};

TEST_F(SessionTest, AClosedGameComesBackWithItsPaneAndPictureAtTheNextStart)
{
    EXPECT_FALSE(start().begin()) << "nothing kept yet: a new game";
    EXPECT_EQ(game->state().player.location, 34);
    EXPECT_FALSE(keeping.game) << "a game is kept only once a command has changed it";
    for (const char* line : {"START", "EXAMINE TABLE", "TAKE HAIRPIN"}) enter(line);
    ASSERT_TRUE(keeping.game);
    const std::vector<std::u32string> pane = pane_lines_scrolled_in(game->pane());
    const int picture = screen.picturesShown.back();

    // Typing without Enter changes nothing worth keeping.
    const std::string kept = *keeping.game;
    game->key('L');
    game->keep();
    EXPECT_EQ(*keeping.game, kept);

    // The window closed, the game started again, another game played meanwhile elsewhere.
    new_game();
    type("START");
    ASSERT_TRUE(start().begin());
    EXPECT_EQ(pane_lines_scrolled_in(game->pane()), pane);
    std::vector<std::string> shown;
    for (const auto& line : pane) shown.push_back(u32_to_utf8(line));
    EXPECT_EQ(screen.printed, shown) << "the front end is given every line kept";
    EXPECT_THAT(screen.picturesShown, ElementsAre(picture));
    EXPECT_EQ(game->line(), "");
    EXPECT_THAT(game->history(), ElementsAre("START", "EXAMINE TABLE", "TAKE HAIRPIN"));
    EXPECT_EQ(game->state().object[thing::hairpin].location, -1);
}

TEST_F(SessionTest, RestartAndQuitForgetTheGameAndRestartEmptiesTheHistory)
{
    start().begin();
    for (const char* line : {"START", "LOOK"}) enter(line);
    ASSERT_TRUE(keeping.game);
    EXPECT_EQ(enter("RESTART"), Turn::Restarted);
    EXPECT_FALSE(keeping.game);
    game->new_game();
    EXPECT_TRUE(game->history().empty());
    game->recall(-1);
    EXPECT_EQ(game->line(), "") << "Up has nothing to bring back";
    EXPECT_EQ(game->state().player.location, 34);

    enter("START");
    ASSERT_TRUE(keeping.game);
    EXPECT_EQ(enter("QUIT"), Turn::GoesOn);
    EXPECT_TRUE(keeping.game);
    EXPECT_EQ(enter("Y"), Turn::Ended);
    EXPECT_FALSE(keeping.game);
    EXPECT_FALSE(start().begin()) << "a new game after a confirmed QUIT";
}

TEST_F(SessionTest, ADamagedKeptGameIsSaidOnceAndANewGameBegins)
{
    start().begin();
    enter("START");
    ASSERT_TRUE(keeping.game);
    std::string damaged = *keeping.game;
    damaged[damaged.size() / 2] ^= 1;
    for (const std::string& text : {damaged, std::string()}) {
        keeping.game = text;
        keeping.refusals = 0;
        EXPECT_FALSE(start().begin());
        EXPECT_EQ(keeping.refusals, 1);
        EXPECT_EQ(game->state().player.location, 34);
        EXPECT_TRUE(pane_lines_scrolled_in(game->pane()).size() > 1) << "the journal page is shown";
    }
}

// A whole evening's play comes back with every line a front end kept for reading back: the
// page keeps the last paneReadBackLines lines it was given, and a reload gives back the same.
TEST_F(SessionTest, ALongEveningComesBackWithAllTheLinesAFrontEndKeeps)
{
    start().begin();
    enter("START");
    for (int n = 0; screen.printed.size() < paneReadBackLines + 200; ++n) {
        game->set_line(n % 2 ? "LOOK" : "EXAMINE BED");
        game->enter();
    }
    game->keep();
    ASSERT_TRUE(keeping.game);
    const std::vector<std::string> readBack(screen.printed.end() - paneReadBackLines, screen.printed.end());
    // Far below what any edition refuses, so a long game is never set aside as damaged.
    std::cout << "A game of " << screen.printed.size() << " lines is kept in " << keeping.game->size() << " bytes\n";
    EXPECT_LT(keeping.game->size(), mostSnapshotSize / 4);

    ASSERT_TRUE(start().begin());
    EXPECT_EQ(screen.printed, readBack);
}

// Two games in one process, as two tabs of the page or two tests side by side: what one
// player does never reaches the other's world, answers, UNDO or IT.
TEST_F(SessionTest, TwoSessionsPlayTwoGamesApart)
{
    RecordingScreen otherScreen;
    MemoryKeeping otherKeeping;
    Session other(otherScreen, otherKeeping);
    start().new_game();
    other.new_game();
    for (const char* line : {"START", "EXAMINE TABLE", "TAKE HAIRPIN"}) enter(line);
    otherScreen.printed.clear();
    for (const char* line : {"START", "EXAMINE BED"}) {
        other.set_line(line);
        other.enter();
    }
    EXPECT_EQ(game->state().object[thing::hairpin].location, place::carried);
    EXPECT_NE(other.state().object[thing::hairpin].location, place::carried);
    EXPECT_FALSE(other.state() == game->state());
    EXPECT_THAT(other.history(), ElementsAre("START", "EXAMINE BED"));
    EXPECT_EQ(other.conversation().lastCommand, "EXAMINE BED");
    EXPECT_EQ(game->conversation().lastCommand, "TAKE HAIRPIN");
    for (const std::string& line : otherScreen.printed) EXPECT_EQ(line.find("hairpin"), std::string::npos) << line;

    // UNDO in one game takes back its own move, never the other's.
    other.set_line("UNDO");
    other.enter();
    EXPECT_EQ(game->state().object[thing::hairpin].location, place::carried);
    enter("UNDO");
    EXPECT_NE(game->state().object[thing::hairpin].location, place::carried);
    EXPECT_EQ(other.state().player.location, game->state().player.location);

    // IT is each game's own: the bed in one, the hairpin in the other.
    EXPECT_EQ(other.conversation().namedThing.front(), "BED");
    EXPECT_EQ(game->conversation().namedThing.front(), "HAIRPIN");
}

}  // namespace
