// The picture of a place follows what happens there: the coffin drawn open once it is
// opened, in the window, on the page and in a game kept or loaded, and shut again when the
// opening is taken back.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game_session.h"
#include "interpreter/place_view.h"
#include "world/names.h"
#include "world/pictures.h"

namespace {

constexpr int coffinShut = 12;
constexpr int coffinOpen = 29;

class Pictures : public ::testing::Test {
protected:
    void SetUp() override
    {
        new_game();
        type("START");
        game().player.location = place::insideCastle;
        type("LOOK");
    }

    // The pictures the front end was asked for by one line.
    static std::vector<int> shown_by(const std::string& line)
    {
        picturesShown.clear();
        type(line);
        return picturesShown;
    }
};

TEST_F(Pictures, TheCoffinIsDrawnOpenOnceOpenedAndShutWhenTakenBackOrClosed)
{
    EXPECT_EQ(picturesShown.back(), coffinShut);
    EXPECT_EQ(picture_of(game(), place::insideCastle).image, coffinShut);

    // Shown at once, and once, though the player has not moved.
    EXPECT_EQ(shown_by("OPEN COFFIN"), std::vector<int>{coffinOpen});
    EXPECT_EQ(picture_of(game(), place::insideCastle).image, coffinOpen);
    EXPECT_EQ(picture_of(game(), place::insideCastle).label, "INSIDE THE CASTLE");
    EXPECT_EQ(shown_by("LOOK"), std::vector<int>{coffinOpen});
    // A line that changes nothing shows nothing again.
    EXPECT_EQ(shown_by("EXAMINE COFFIN"), std::vector<int>{});

    // UNDO shows the place as it was, once.
    EXPECT_EQ(shown_by("UNDO"), std::vector<int>{coffinShut});
    EXPECT_EQ(picture_of(game(), place::insideCastle).image, coffinShut);

    type("OPEN COFFIN");
    EXPECT_EQ(shown_by("CLOSE COFFIN"), std::vector<int>{coffinShut});
}

TEST_F(Pictures, TheWayOutLeadsBackToTheCoffinAsItWasLeft)
{
    type("OPEN COFFIN");
    type("W");
    ASSERT_EQ(game().player.location, place::ruinedCastle);
    // The page fetches the pictures of the places one step away before the player goes.
    const std::vector<int> nearby = picture_of(game(), place::ruinedCastle).nearby;
    EXPECT_NE(std::find(nearby.begin(), nearby.end(), coffinOpen), nearby.end());
    EXPECT_EQ(std::find(nearby.begin(), nearby.end(), coffinShut), nearby.end());
    game().location[place::ruinedCastle].exitStatus[E] = ExitStatus::open();
    EXPECT_EQ(shown_by("E"), std::vector<int>{coffinOpen});
}

TEST_F(Pictures, AGameLoadedOrKeptShowsTheCoffinAsItWasSaved)
{
    TemporaryHome home{"pictures"};
    type("OPEN COFFIN");
    type("SAVE");
    ASSERT_TRUE(type("Y").says("Your game has been saved."));
    type("CLOSE COFFIN");
    EXPECT_EQ(shown_by("LOAD"), std::vector<int>{coffinOpen});

    // The window closed and opened again: the game in progress comes back as it was left.
    session().keep();
    ASSERT_TRUE(memory_keeping().game);
    RecordingScreen screen;
    NoSavedGames nothingSaved;
    Session resumed(screen, memory_keeping(), nothingSaved, book());
    ASSERT_TRUE(resumed.begin());
    EXPECT_EQ(screen.picturesShown, std::vector<int>{coffinOpen});
    EXPECT_EQ(resumed.picture().image, coffinOpen);
}

TEST(PictureTable, EveryPictureIsAPlacesOwnOrAChangedPlacesAndNoneIsMissing)
{
    std::set<int> used;
    for (int at = 1; at < maxLocations; ++at) used.insert(starting_state().location[at].image);
    for (const PictureWhileOpen& changed : picturesWhileOpen) {
        EXPECT_GE(changed.place, 1);
        EXPECT_LT(changed.place, maxLocations);
        EXPECT_NE(starting_state().object[changed.thing].closed, Tri::NotApplicable)
            << "thing " << changed.thing << " can never be open";
        EXPECT_TRUE(used.insert(changed.picture).second) << "picture " << changed.picture << " twice";
    }
    EXPECT_EQ(*used.begin(), 1);
    EXPECT_EQ(*used.rbegin(), pictureCount);
    EXPECT_EQ(static_cast<int>(used.size()), pictureCount) << "a picture number no place shows";
}

}  // namespace
