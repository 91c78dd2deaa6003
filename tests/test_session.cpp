// One game in progress as every edition drives it: begun, kept after each command, offered
// back at the next start, and forgotten by RESTART and QUIT, through a recording front end
// and a keeping in memory.
#include <algorithm>
#include <iostream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "native/saved_game_folder.h"

#include "game_session.h"
#include "session/session.h"
#include "world/names.h"

using ::testing::ElementsAre;

namespace {

class SessionTest : public ::testing::Test {
protected:
    FolderSavedGames savedGames;
    // A session of the test's own, as a front end makes one at its start.
    Session& start()
    {
        game.reset();
        screen.printed.clear();
        screen.picturesShown.clear();
        game = std::make_unique<Session>(screen, keeping, savedGames);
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
    NoSavedGames nothingSaved;
    Session other(otherScreen, otherKeeping, nothingSaved);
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

namespace {

// The command line edited where its cursor stands, by the keyboard rules every edition shares.
TEST_F(SessionTest, TheCursorEditsTheLineWhereItStands)
{
    struct Step {
        enum Kind { typed, backspace, del, moved } what;
        char key = 0;
        CursorMove move = CursorMove::end;
    };
    const auto keys = [](const std::string& typed) {
        std::vector<Step> steps;
        for (char c : typed) steps.push_back({Step::typed, c});
        return steps;
    };
    const auto then = [](std::vector<Step> a, const std::vector<Step>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const Step left{Step::moved, 0, CursorMove::left}, right{Step::moved, 0, CursorMove::right},
        home{Step::moved, 0, CursorMove::home}, end{Step::moved, 0, CursorMove::end};
    const struct Case {
        const char* name;
        std::vector<Step> steps;
        std::string line;
        std::size_t cursor;
    } cases[] = {
        {"typed at the end", keys("LOOK"), "LOOK", 4},
        {"a letter put in the middle", then(then(keys("GO NRTH"), {left, left, left}), keys("O")), "GO NORTH", 5},
        {"Home, then a letter at the front", then(then(keys("OOK"), {home}), keys("L")), "LOOK", 1},
        {"Backspace takes the character before the cursor", then(keys("LOKO"), {left, {Step::backspace}}), "LOO", 2},
        {"Delete takes the one after it", then(keys("LOOKK"), {left, {Step::del}}), "LOOK", 4},
        {"Delete at the end and Backspace at the start do nothing",
         then(keys("GO"), {{Step::del}, home, {Step::backspace}}), "GO", 0},
        {"the cursor stays within the line", then(keys("UP"), {left, left, left, right, right, right, right}), "UP", 2},
        {"End goes back after the line", then(keys("UP"), {home, end}), "UP", 2},
        {"a blank left at the front goes", then(keys("A B"), {home, {Step::del}}), "B", 0},
        {"a full line takes nothing more, wherever the cursor is",
         then(then(keys(std::string(36, 'A')), {home}), keys("B")), std::string(36, 'A'), 0},
        {"a blank at the front types nothing", then(then(keys("GO"), {home}), keys(" ")), "GO", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Session& game = start();
        for (const Step& step : c.steps) {
            switch (step.what) {
            case Step::typed: game.key(step.key); break;
            case Step::backspace: game.backspace(); break;
            case Step::del: game.delete_key(); break;
            case Step::moved: game.move_cursor(step.move); break;
            }
        }
        EXPECT_EQ(game.line(), c.line);
        EXPECT_EQ(game.cursor(), c.cursor);
    }
}

TEST_F(SessionTest, ThePagesEditingPutsTheCursorAfterWhatWentIn)
{
    Session& game = start();
    game.set_line("GO NORTH");
    game.replace_in_line(3, 8, "south!");
    EXPECT_EQ(game.line(), "GO SOUTH");
    EXPECT_EQ(game.cursor(), 8u);
    // A field's text: lower case typed as capitals, what the keys cannot type left out, the
    // blanks at the front dropped, and the cursor where it stood among what stays.
    game.set_line("  take ", "the-coin");
    EXPECT_EQ(game.line(), "TAKE THECOIN");
    EXPECT_EQ(game.cursor(), 5u);
    // Up brings back a command with the cursor after it; Enter empties the line.
    ASSERT_EQ(enter("LOOK"), Turn::GoesOn);
    EXPECT_EQ(game.cursor(), 0u);
    game.recall(-1);
    EXPECT_EQ(game.cursor(), 4u);
}

// The echo reaches a front end as a line of its own kind, with the command alone; the window
// and the terminal draw it between stars as ever.
TEST_F(SessionTest, TheEchoReachesTheScreenAsAKindOfLine)
{
    start().new_game();
    screen.lines.clear();
    ASSERT_EQ(enter("LOOK  AROUND"), Turn::GoesOn);
    ASSERT_FALSE(screen.lines.empty());
    const auto echo = std::find_if(screen.lines.begin(), screen.lines.end(),
                                   [](const PaneLine& l) { return l.kind == PaneLine::Kind::echo; });
    ASSERT_NE(echo, screen.lines.end());
    EXPECT_EQ(echo->text, "LOOK  AROUND");
    EXPECT_EQ(echo->drawn(), "**LOOK  AROUND**");
    EXPECT_EQ(std::count_if(screen.lines.begin(), screen.lines.end(),
                            [](const PaneLine& l) { return l.kind == PaneLine::Kind::echo; }),
              1);
    // Stars that are not a command's are the story's own.
    EXPECT_EQ(pane_line_of(U"**a note**").kind, PaneLine::Kind::story);
    EXPECT_EQ(pane_line_of(U"**").kind, PaneLine::Kind::story);
}

}  // namespace
