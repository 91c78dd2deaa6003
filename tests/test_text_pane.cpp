#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game_session.h"

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace {

// A pane of its own, empty, and a recorder for the lines that scroll into it.
class TextPane : public ::testing::Test {
protected:
    PaneContents pane;
    RecordingScreen screen;
    Reply show_message(const std::string& message)
    {
        screen.printed.clear();
        display_text(pane, screen, message, true, true);
        return Reply{screen.printed};
    }
    std::u32string pane_line(int k) const { return ::pane_line(pane, k); }
    std::size_t pane_lines_above() const { return ::pane_lines_above(pane); }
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
    EXPECT_EQ(pane_line(1), U"You cannot go that way.");
    EXPECT_EQ(pane_line(2), U"");
    EXPECT_EQ(pane_line(3), U"You cannot go that way.");
    EXPECT_EQ(pane_line(4), U"");
    EXPECT_TRUE(pane_line(0).empty());
}

TEST_F(TextPane, ObjectListFollowsWithoutClosingEmptyLine)
{
    show_message("A description.");
    display_text(pane, screen, "You can see:~a coin~", true, false);
    EXPECT_EQ(pane_line(1), U"a coin");
    EXPECT_EQ(pane_line(2), U"You can see:");
    EXPECT_EQ(pane_line(3), U"");
    EXPECT_EQ(pane_line(4), U"A description.");
}

TEST_F(TextPane, OldLinesScrollAwayForGood)
{
    show_message("The oldest line.");
    for (int i = 0; i < 10; ++i) show_message("Line " + std::to_string(i));
    EXPECT_EQ(pane_line(20), U"");
    EXPECT_EQ(pane_line(19), U"Line 0");
    show_message("One more.");
    for (const auto& line : pane.lines) EXPECT_NE(line, U"The oldest line.");
}

TEST_F(TextPane, LinesScrolledAboveThePaneAreKeptToReadBack)
{
    // The empty lines a new pane starts with are nothing to read back.
    show_message("The first line.");
    EXPECT_EQ(pane_lines_above(), 0u);
    for (int i = 1; i < 10; ++i) show_message("Line " + std::to_string(i));
    ASSERT_EQ(pane_lines_above(), 0u) << "twenty lines written, none scrolled away yet";
    show_message("Line 10");
    // "The first line." had an empty line before it: both are now above the top.
    ASSERT_EQ(pane_lines_above(), 2u);
    EXPECT_EQ(pane_line(20), pane_line(20));
    EXPECT_EQ(pane_line(21), U"The first line.");
    EXPECT_EQ(pane_line(22), U"");
    EXPECT_EQ(pane_line(23), U"") << "nothing beyond the first line";

    // The newest lines are kept, in order; the oldest go. Each message is two lines.
    const int last = static_cast<int>(paneKeptLines) - 1;
    const auto line = [](int n) { return utf8_to_u32("Line " + std::to_string(n)); };
    for (int i = 11; i <= last; ++i) show_message("Line " + std::to_string(i));
    EXPECT_EQ(pane_lines_above(), paneKeptLines);
    // The last message is line 1, each message two lines up from the next.
    EXPECT_EQ(pane_line(19), line(last - 9));
    EXPECT_EQ(pane_line(21), line(last - 10));
    EXPECT_EQ(pane_line(22), U"");
    const int oldest = 20 + static_cast<int>(paneKeptLines);
    const int oldestKept = last - (oldest - 2) / 2;
    EXPECT_EQ(pane_line(oldest - 1), line(oldestKept));
    EXPECT_EQ(pane_line(oldest + 1), U"") << "the message before it is no longer kept";

    pane = PaneContents{};  // as every RESTART does
    EXPECT_EQ(pane_lines_above(), 0u);
    EXPECT_EQ(pane_line(21), U"");
}

// An answer taller than the pane is read from its echo down: the pane stands back just far
// enough for the echo to be its top line, and not at all while the whole answer fits.
TEST_F(TextPane, AnAnswerTallerThanThePaneStandsBackToItsEcho)
{
    struct Case {
        int answerLines;
        int back;
    };
    for (const Case c : {Case{1, 0}, Case{18, 0}, Case{19, 1}, Case{40, 22}}) {
        SCOPED_TRACE(c.answerLines);
        pane = PaneContents{};
        for (int i = 0; i < 15; ++i) show_message("Earlier answer " + std::to_string(i));
        const std::size_t before = pane.scrolls;
        show_message(echo_of("HELP"));
        std::string answer = "Line";
        for (int i = 1; i < c.answerLines; ++i) answer += "~Line";
        show_message(answer);
        const int back = pane_back_to_answer(pane, before);
        EXPECT_EQ(back, c.back);
        // At that distance the echo is the top line, or, for an answer that fits, in sight.
        const int echoAt = 2 + c.answerLines;
        EXPECT_EQ(pane_line(echoAt), U"**HELP**");
        EXPECT_EQ(echoAt - back <= paneMaxLines, true);
        if (back > 0) EXPECT_EQ(echoAt - back, paneMaxLines);
    }
    EXPECT_EQ(pane_back_to_answer(pane, pane.scrolls), 0) << "nothing said, nothing to read";
}

}  // namespace
