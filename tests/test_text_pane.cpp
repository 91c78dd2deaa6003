#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game_session.h"

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace {

class TextPane : public ::testing::Test {
protected:
    void SetUp() override { initialise_text_area(); }
};

struct WrapCase {
    const char* name;
    std::string message;
    std::vector<std::string> lines;  // every line printed, the leading empty one included
};

// Test lists name a case by its name, not by a dump of its bytes.
void PrintTo(const WrapCase& c, std::ostream* out) { *out << c.name; }

std::string letters(int n) { return std::string(n, 'X'); }

class Wrapping : public TextPane, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(Wrapping, BreaksLinesAsThePlayerSeesThem)
{
    EXPECT_THAT(show_message(GetParam().message).lines, ElementsAreArray(GetParam().lines));
}

INSTANTIATE_TEST_SUITE_P(
    TextPane, Wrapping,
    ::testing::Values(
        WrapCase{"ShortMessage", "You cannot go that way.", {"", "You cannot go that way."}},
        WrapCase{"DoubleTildeLeavesAnEmptyLine", "First.~~Second.", {"", "First.", "", "Second."}},
        // A 37-letter word, a blank and two short words: the next word is measured with the
        // blank that follows it, so it goes to the next line.
        WrapCase{"MidMessageWordMeasuredWithItsBlank", letters(37) + " AB CD", {"", letters(37) + " ", "AB CD"}},
        // The last word is measured without a following blank and may end at column 40.
        WrapCase{"LastWordMayReachColumnForty", letters(38) + " A", {"", letters(38) + " A"}},
        WrapCase{"FortyOneWithoutBlankFillsOneLine", letters(41), {"", letters(41), ""}},
        WrapCase{"LongRunIsCutAfterItsFortyFirstCharacter", letters(45), {"", letters(41), "XXXX"}},
        WrapCase{"ThirtyNineAndATrailingBlank", letters(39) + " ", {"", letters(39) + " ", ""}},
        WrapCase{"FullCommandEchoFitsOnOneLine", "**" + letters(36) + "**", {"", "**" + letters(36) + "**"}},
        // The look-ahead runs over "~": the word before the break is measured with the text after it.
        WrapCase{"LookAheadRunsOverTilde", letters(30) + " ABCD~EFGHIJ", {"", letters(30) + " ", "ABCD", "EFGHIJ"}},
        WrapCase{"TypographicQuotesCountAsOneCharacter", "\u2018" + letters(38) + "\u2019",
                 {"", "\u2018" + letters(38) + "\u2019"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextPane, TwoMessagesHaveOneEmptyLineBetweenThem)
{
    show_message("You cannot go that way.");
    show_message("You cannot go that way.");
    EXPECT_EQ(textLine[1], U"You cannot go that way.");
    EXPECT_EQ(textLine[2], U"");
    EXPECT_EQ(textLine[3], U"You cannot go that way.");
    EXPECT_EQ(textLine[4], U"");
    EXPECT_TRUE(textLine[0].empty());
}

TEST_F(TextPane, ObjectListFollowsWithoutClosingEmptyLine)
{
    show_message("A description.");
    display_text(1, BLACK, "You can see:~a coin~", font01, true, false);
    EXPECT_EQ(textLine[1], U"a coin");
    EXPECT_EQ(textLine[2], U"You can see:");
    EXPECT_EQ(textLine[3], U"");
    EXPECT_EQ(textLine[4], U"A description.");
}

TEST_F(TextPane, OldLinesScrollAwayForGood)
{
    show_message("The oldest line.");
    for (int i = 0; i < 10; ++i) show_message("Line " + std::to_string(i));
    EXPECT_EQ(textLine[20], U"");
    EXPECT_EQ(textLine[19], U"Line 0");
    show_message("One more.");
    for (const auto& line : textLine) EXPECT_NE(line, U"The oldest line.");
}

}  // namespace
