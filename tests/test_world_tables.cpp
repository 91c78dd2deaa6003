// The map and the object table as a new game finds them: the ways between places, the
// barred exits, the pictures, and where every thing starts and what brings it into view.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game_session.h"
#include "world/world.h"

namespace {

class WorldTables : public ::testing::Test {
protected:
    void SetUp() override
    {
        initialise_locations();
        initialise_objects();
    }
};

int count_name(const Object& o, const std::string& word)
{
    return static_cast<int>(std::count(o.name.begin(), o.name.end(), word));
}

// ---- The map ---------------------------------------------------------------------------

TEST_F(WorldTables, ExitsThatTheStoryDependsOn)
{
    struct Case {
        int from;
        Direction way;
        int to;
    };
    const Case cases[] = {
        {1, S, 2},  {2, S, 3},     {3, E, 19},  {4, S, 5},   {5, SW, 7},  {5, W, 6},
        {8, S, 16}, {16, S, 17},   {10, S, 12}, {12, E, 13}, {13, E, 11}, {11, E, 18},
        {14, S, 15}, {20, N, 30},  {30, SE, 22}, {22, Down, 33}, {33, Up, 22},
        {21, SW, 23}, {23, E, 24}, {25, S, 26}, {4, W, 28},  {28, W, 29}, {29, NE, 27},
    };
    for (const Case& c : cases)
        EXPECT_EQ(location[c.from].exit[c.way], c.to) << "from " << c.from << " way " << c.way;
}

// Every path can be walked back, except the two that the map has always had one way only:
// forest edge 5 down to forest 7, and the tavern's back door 30 out to the well 22.
TEST_F(WorldTables, EveryWayHasAWayBackExceptTheTwoOneWayPaths)
{
    std::set<std::pair<int, int>> oneWay;
    for (int from = 1; from < maxLocations; ++from) {
        for (int to : location[from].exit) {
            if (to == 0) continue;
            ASSERT_GE(to, 1) << "from " << from;
            ASSERT_LE(to, 34) << "from " << from;
            const auto& back = location[to].exit;
            if (std::find(back.begin(), back.end(), from) == back.end()) oneWay.insert({from, to});
        }
    }
    const std::set<std::pair<int, int>> expected = {{5, 7}, {30, 22}};
    EXPECT_EQ(oneWay, expected);
}

TEST_F(WorldTables, JournalAndEndPagesHaveNoWayOut)
{
    for (int page : {31, 32, 34})
        for (int to : location[page].exit) EXPECT_EQ(to, 0) << "page " << page;
}

TEST_F(WorldTables, ExactlyTheseExitsAreBarredAtTheStart)
{
    struct Case {
        int at;
        Direction way;
        std::string status;
    };
    const std::vector<Case> cases = {
        {1, S, "The door is closed."},
        {2, S, "The door is closed."},
        {11, E, "The door to the castle is closed."},
        {13, E,
         "The men move quickly to bar your way. They will not let you pass.~~'Now then,' says one of "
         "the men, 'Nobody crosses this bridge without paying a toll. And the only toll we care about "
         "now is drink. Have ye got any?'"},
        {16, S, "The wolf bares its teeth and growls. It will not let you enter the cave."},
        {22, Down, "You cannot get down the well. You will need a rope."},
        {23, E, "The door is locked."},
        {25, S,
         "The woman blocks your path. 'You wish my Master harm,' she hisses. 'Soon I will join Him in "
         "everlasting life. You shall not pass!'"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(location[c.at].exitStatus[c.way], c.status) << "at " << c.at;
        EXPECT_NE(location[c.at].exit[c.way], 0) << "a barred exit must lead somewhere, at " << c.at;
    }

    int barred = 0;
    for (const Location& l : location)
        for (const std::string& status : l.exitStatus)
            if (status != "Open") ++barred;
    EXPECT_EQ(barred, static_cast<int>(cases.size())) << "every other exit starts \"Open\"";
}

TEST_F(WorldTables, PicturesAndLabels)
{
    struct Case {
        int at;
        int image;
        std::string label;
    };
    const Case cases[] = {
        {1, 1, "The Bedroom"},  {4, 4, "The Village Green"},
        {5, 5, "The Forest"},   {6, 5, "The Forest"},
        {7, 5, "The Forest"},   {8, 5, "The Forest"},
        {9, 5, "The Forest"},   {10, 5, "The Forest"},
        {12, 7, "The River"},   {14, 7, "The River"},
        {19, 14, "The Village Square"}, {21, 13, "The Shoppe"},
        {31, 25, "The End"},    {32, 26, "The End"},
        {33, 27, "The Bottom of the Well"}, {34, 28, "Varnholt"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(location[c.at].image, c.image) << "at " << c.at;
        EXPECT_EQ(location[c.at].imageLabel, c.label) << "at " << c.at;
    }

    // Every place has a picture and a label, and all 28 pictures are in use.
    std::set<int> pictures;
    for (int at = 1; at < maxLocations; ++at) {
        EXPECT_GE(location[at].image, 1) << "at " << at;
        EXPECT_LE(location[at].image, 28) << "at " << at;
        EXPECT_EQ(location[at].imageText, location[at].image) << "at " << at;
        EXPECT_FALSE(location[at].imageLabel.empty()) << "at " << at;
        pictures.insert(location[at].image);
    }
    EXPECT_EQ(pictures.size(), 28u);
}

TEST_F(WorldTables, EndPagesSayExactlyWhatToDoNext)
{
    EXPECT_EQ(location[31].description, "Your adventure is over. Enter 'RESTART' to try again.");
    EXPECT_EQ(location[32].description,
              "You have completed this adventure. Enter 'RESTART' to play again or 'QUIT' to exit the "
              "game.");
}

// ---- The objects -----------------------------------------------------------------------

TEST_F(WorldTables, HiddenThingsAndWhatRevealsThem)
{
    struct Case {
        int hidden;
        int revealedBy;
    };
    // Table to hairpin; boat to dead man to dagger; dead old man to key; cave body to ruby.
    const Case cases[] = {{2, 1}, {7, 6}, {36, 7}, {13, 14}, {41, 39}};
    for (const Case& c : cases) {
        const Object& o = object[c.hidden];
        EXPECT_EQ(o.findIfExamine, c.revealedBy) << "object " << c.hidden;
        EXPECT_FALSE(o.visible) << "object " << c.hidden;
        EXPECT_EQ(o.location, object[c.revealedBy].location)
            << "object " << c.hidden << " must lie where its revealer is";
    }

    int triggers = 0;
    for (const Object& o : object)
        if (o.findIfExamine != 0) ++triggers;
    EXPECT_EQ(triggers, 5) << "no other object is found by examining something";
}

TEST_F(WorldTables, GarlicIsTheOnlyThingInAContainer)
{
    for (int i = 0; i < maxObjects; ++i)
        if (i != 11) {
            EXPECT_EQ(object[i].inside, 0) << "object " << i;
        }
    EXPECT_EQ(object[11].inside, 10);
    EXPECT_EQ(object[11].location, object[10].location);
    EXPECT_FALSE(object[11].visible);
    EXPECT_EQ(object[10].closed, Tri::True);
    EXPECT_EQ(object[10].locked, Tri::False);
}

TEST_F(WorldTables, FiveThingsStartOutOfPlay)
{
    std::set<int> outOfPlay;
    for (int i = 1; i < maxObjects; ++i)
        if (object[i].location == 999) outOfPlay.insert(i);
    EXPECT_EQ(outOfPlay, (std::set<int>{15, 27, 32, 49, 63}));
    for (int i = 1; i < maxObjects; ++i) EXPECT_NE(object[i].location, -1) << "nothing starts carried";
}

TEST_F(WorldTables, DoorsLocksAndTheCoffin)
{
    struct Case {
        int obj;
        int at;
        Tri closed;
        Tri locked;
        std::string leadsTo;
        int unlockWith;
    };
    const Case cases[] = {
        {3, 1, Tri::True, Tri::False, "S", 0},
        {8, 2, Tri::True, Tri::True, "S", 2},
        {34, 11, Tri::True, Tri::True, "E", 31},
        {53, 23, Tri::True, Tri::True, "n/a", 0},
        {54, 23, Tri::True, Tri::True, "n/a", 0},  // the church lock is itself closed and locked
        {9, 2, Tri::NotApplicable, Tri::NotApplicable, "n/a", 0},
        {35, 11, Tri::NotApplicable, Tri::NotApplicable, "n/a", 0},
        {42, 18, Tri::True, Tri::NotApplicable, "n/a", 0},
    };
    for (const Case& c : cases) {
        const Object& o = object[c.obj];
        EXPECT_EQ(o.location, c.at) << "object " << c.obj;
        EXPECT_TRUE(o.visible) << "object " << c.obj;
        EXPECT_FALSE(o.list) << "object " << c.obj;
        EXPECT_FALSE(o.canTake) << "object " << c.obj;
        EXPECT_EQ(o.closed, c.closed) << "object " << c.obj;
        EXPECT_EQ(o.locked, c.locked) << "object " << c.obj;
        EXPECT_EQ(o.leadsTo, c.leadsTo) << "object " << c.obj;
        EXPECT_EQ(o.unlockWith, c.unlockWith) << "object " << c.obj;
    }
    // A closed door stands in a barred exit.
    EXPECT_NE(location[1].exitStatus[S], "Open");
    EXPECT_NE(location[2].exitStatus[S], "Open");
    EXPECT_NE(location[11].exitStatus[E], "Open");
    EXPECT_NE(location[23].exitStatus[E], "Open");
}

TEST_F(WorldTables, StartingPlacesOfTheStoryItems)
{
    struct Case {
        int obj;
        int at;
        bool visible;
        bool list;
        bool canTake;
    };
    const Case cases[] = {
        {2, 1, false, true, true},     // hairpin
        {5, 33, true, true, true},     // coin
        {11, 2, false, true, true},    // garlic
        {13, 4, false, true, true},    // small key
        {15, 999, true, false, true},  // flowers
        {27, 999, false, false, true}, // branch
        {31, 26, false, true, true},   // large key
        {32, 999, true, true, true},   // rum
        {36, 15, false, true, true},   // dagger
        {41, 17, false, true, true},   // ruby
        {43, 21, true, true, true},    // stake
        {44, 18, false, true, false},  // vampire
        {45, 24, false, true, true},   // crucifix
        {49, 999, true, true, true},   // doll
        {51, 27, true, true, true},    // rope
        {57, 26, false, true, false},  // the Abbot at the slit
        {60, 29, false, true, true},   // beads
        {63, 999, true, true, true},   // wheat
    };
    for (const Case& c : cases) {
        const Object& o = object[c.obj];
        EXPECT_EQ(o.location, c.at) << "object " << c.obj;
        EXPECT_EQ(o.visible, c.visible) << "object " << c.obj;
        EXPECT_EQ(o.list, c.list) << "object " << c.obj;
        EXPECT_EQ(o.canTake, c.canTake) << "object " << c.obj;
    }
}

// A person or creature in several states is several objects: one visible at a time, all in
// the same place and answering to the same words as the first.
TEST_F(WorldTables, OneThingInSeveralStatesShowsOneStateAtATime)
{
    const std::vector<std::vector<int>> states = {{12, 14}, {19, 20}, {16, 17}, {47, 48, 50}};
    for (const auto& group : states) {
        int visible = 0;
        for (int i : group) {
            if (object[i].visible) ++visible;
            EXPECT_EQ(object[i].location, object[group[0]].location) << "object " << i;
            for (const std::string& word : object[group[0]].name)
                if (!word.empty()) {
                    EXPECT_GE(count_name(object[i], word), 1) << word << " on object " << i;
                }
        }
        EXPECT_EQ(visible, 1) << "group of object " << group[0];
        EXPECT_TRUE(object[group[0]].visible) << "the first state is the one seen at the start";
    }
}

TEST_F(WorldTables, BedroomShowsNothingToListAtTheStart)
{
    for (int i = 1; i < maxObjects; ++i)
        if (object[i].location == 1) {
            EXPECT_FALSE(object[i].visible && object[i].list) << "object " << i;
        }
}

TEST_F(WorldTables, NamesWithGapsAndRepeatsKeepTheirSlots)
{
    // The cave message answers to THE WALL, never to WALL alone.
    EXPECT_EQ(object[40].name[2], "THE WALL");
    EXPECT_EQ(count_name(object[40], "WALL"), 0);
    EXPECT_EQ(count_name(object[40], "WORDS"), 2);
    EXPECT_EQ(count_name(object[40], "THE WORDS"), 2);

    // The body in the cave: slots 5 to 8 empty, BODY in slot 9.
    for (int slot = 4; slot <= 7; ++slot) EXPECT_EQ(object[39].name[slot], "") << "slot " << slot + 1;
    EXPECT_EQ(object[39].name[3], "THE OLD MAN");
    EXPECT_EQ(object[39].name[8], "BODY");
    EXPECT_EQ(object[39].name[13], "THE CORPSE");

    EXPECT_EQ(count_name(object[38], "BLOOD TRAIL"), 2);
    EXPECT_EQ(count_name(object[38], "THE BLOOD TRAIL"), 2);
    EXPECT_EQ(count_name(object[56], "TOMB STONE"), 2);
    for (int eyes : {19, 20}) {
        EXPECT_EQ(count_name(object[eyes], "THE MANS EYE"), 2);
        EXPECT_EQ(object[eyes].name[17], "HIS EYE");
    }
    // The Carpenter's body fills all twenty slots.
    EXPECT_EQ(object[50].name[19], "MANS CORPSE");
}

TEST_F(WorldTables, EveryNameIsAWordAPlayerCouldType)
{
    for (int i = 1; i <= 66; ++i) {
        int named = 0;
        for (const std::string& word : object[i].name) {
            if (word.empty()) continue;
            ++named;
            EXPECT_LE(word.size(), 36u) << word;
            EXPECT_NE(word.front(), ' ') << word;
            EXPECT_NE(word.back(), ' ') << word;
            EXPECT_EQ(word.find("  "), std::string::npos) << word;
            for (char c : word)
                EXPECT_TRUE((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ' || c == '\'')
                    << "object " << i << ": " << word;
        }
        EXPECT_GT(named, 0) << "object " << i;
    }
}

TEST_F(WorldTables, TextsAreCompleteAndSafeToSave)
{
    auto savable = [](const std::string& text) {
        return text.find('|') == std::string::npos && text.find('\n') == std::string::npos &&
               text.find('\r') == std::string::npos;
    };
    EXPECT_EQ(object[1].descriptionShort, "") << "the table is never listed, so it has no short name";
    for (int i = 1; i <= 66; ++i) {
        const Object& o = object[i];
        if (i > 1) {
            const std::string& s = o.descriptionShort;
            EXPECT_TRUE(s.rfind("a ", 0) == 0 || s.rfind("an ", 0) == 0 || s.rfind("the ", 0) == 0 ||
                        s.rfind("some ", 0) == 0)
                << "object " << i << ": " << s;
        }
        EXPECT_FALSE(o.descriptionLong.empty()) << "object " << i;
        EXPECT_TRUE(savable(o.descriptionShort) && savable(o.descriptionLong)) << "object " << i;
    }
    for (int at = 1; at < maxLocations; ++at) {
        EXPECT_FALSE(location[at].description.empty()) << "at " << at;
        EXPECT_TRUE(savable(location[at].description)) << "at " << at;
        for (const std::string& status : location[at].exitStatus) EXPECT_TRUE(savable(status));
    }
}

TEST_F(WorldTables, UnusedEntriesKeepTheirStartValues)
{
    const Object fresh{};
    for (int i : {0, 67, 80, 99}) {
        const Object& o = object[i];
        EXPECT_EQ(o.location, fresh.location) << "object " << i;
        EXPECT_FALSE(o.visible) << "object " << i;
        EXPECT_EQ(o.name, fresh.name) << "object " << i;
        EXPECT_EQ(o.descriptionShort, "") << "object " << i;
    }
    for (int i = 67; i < maxObjects; ++i) {
        EXPECT_EQ(object[i].location, 0) << "object " << i;
        EXPECT_EQ(object[i].name[0], "") << "object " << i;
    }
    EXPECT_EQ(location[0].description, "");
    EXPECT_EQ(location[0].exit, Location{}.exit);
    EXPECT_EQ(location[0].image, 0);
}

TEST_F(WorldTables, ResettingTheTablesUndoesPlay)
{
    object[2].location = -1;
    object[13].visible = true;
    location[1].exitStatus[S] = "Open";
    location[25].description = "changed";
    initialise_locations();
    initialise_objects();
    EXPECT_EQ(object[2].location, 1);
    EXPECT_FALSE(object[13].visible);
    EXPECT_EQ(location[1].exitStatus[S], "The door is closed.");
    EXPECT_NE(location[25].description, "changed");
}

// ---- How the texts sit in the pane -----------------------------------------------------

// The journal page must leave its menu on screen, with room for the first command's echo.
TEST(WorldText, JournalPageKeepsItsMenuOnScreen)
{
    const Reply page = new_game();
    ASSERT_GE(page.lines.size(), 4u);
    EXPECT_LT(page.lines.size(), 18u);
    const std::size_t n = page.lines.size();
    EXPECT_EQ(page.lines[n - 3], "* 'START' TO BEGIN A NEW GAME");
    EXPECT_EQ(page.lines[n - 2], "* 'LOAD' TO RESUME A SAVED GAME");
    EXPECT_EQ(page.lines[n - 1], "* 'HELP' FOR MORE INFORMATION");
    EXPECT_EQ(page.lines[n - 4], "");
    EXPECT_NE(page.flat().find("‘"), std::string::npos);
    EXPECT_NE(page.flat().find("’"), std::string::npos);
}

// Looking round any place shows all of it, echo included, on one screen of twenty lines,
// and no line runs past the pane's edge.
TEST(WorldText, EveryPlaceFitsOnOneScreen)
{
    new_game();
    for (int at = 1; at <= 33; ++at) {
        player.location = at;
        const Reply look = type("LOOK");
        EXPECT_LE(look.lines.size(), 16u) << "at " << at;
        EXPECT_TRUE(look.says(location[at].description)) << "at " << at;
        for (const std::string& line : look.lines)
            EXPECT_LE(utf8_to_u32(line).size(), 40u) << "at " << at << ": " << line;
    }
}

}  // namespace
