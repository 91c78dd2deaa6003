// The map and the object table as a new game finds them: the ways between places, the
// barred exits, the pictures, and where every thing starts and what brings it into view.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game_session.h"
#include "world/names.h"
#include "world/world.h"

namespace {

// The tests read and write the one state that game() returns, so each fixture test starts by
// calling new_game(). Without it, a change such as the ones ResettingTheTablesUndoesPlay makes
// would carry over into whichever test ran next.
class WorldTables : public ::testing::Test {
protected:
    void SetUp() override { new_game(); }
};

// Compares whole slots, not parts of them: a slot holding "THE WALL" adds nothing to the count for
// "WALL". The result is above 1 when the same name is stored in several slots, which
// NamesWithGapsAndRepeatsKeepTheirSlots relies on.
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
    // Only the destination is checked here, not whether the player may pass. Bedroom south leads
    // to the kitchen in this table although ExactlyTheseExitsAreBarredAtTheStart finds that exit
    // barred, because exit and exitStatus are separate arrays indexed by the same Direction.
    const Case cases[] = {
        {place::bedroom, S, place::kitchen},
        {place::kitchen, S, place::outsideInn},
        {place::outsideInn, E, place::villageSquare},
        {place::villageGreen, S, place::forestEdge},
        {place::forestEdge, SW, place::forestSouthWest},
        {place::forestEdge, W, place::forestWest},
        {place::forestByCave, S, place::cave},
        {place::cave, S, place::insideCave},
        {place::forestFarEdge, S, place::upperRiver},
        {place::upperRiver, E, place::bridge},
        {place::bridge, E, place::ruinedCastle},
        {place::ruinedCastle, E, place::insideCastle},
        {place::lowerRiver, S, place::beach},
        {place::tavern, N, place::insideTavern},
        {place::insideTavern, SE, place::well},
        {place::well, Down, place::bottomOfWell},
        {place::bottomOfWell, Up, place::well},
        {place::shoppe, SW, place::church},
        {place::church, E, place::insideChurch},
        {place::cemetery, S, place::monastery},
        {place::villageGreen, W, place::field},
        {place::field, W, place::gypsyCamp},
        {place::gypsyCamp, NE, place::grove},
    };
    for (const Case& c : cases)
        EXPECT_EQ(game().location[c.from].exit[c.way], c.to) << "from " << c.from << " way " << c.way;
}

// Every path can be walked back, except the two that the map has always had one way only:
// forest edge 5 down to forest 7, and the tavern's back door 30 out to the well 22.
TEST_F(WorldTables, EveryWayHasAWayBackExceptTheTwoOneWayPaths)
{
    // Holds (from, to) pairs for ways that cannot be walked back. The order inside the pair
    // matters: {forestEdge, forestSouthWest} says the way runs down to the south-west forest and
    // that nothing there leads up again.
    std::set<std::pair<int, int>> oneWay;
    for (int from = 1; from < maxLocations; ++from) {
        for (int to : game().location[from].exit) {
            // An exit of 0 means there is no way in that direction, so it needs no way back.
            if (to == 0) continue;
            // These two are ASSERTs because the next step uses the number as an index into the
            // location table. A destination out of range has to end the test before that lookup.
            ASSERT_GE(to, 1) << "from " << from;
            ASSERT_LE(to, lastPlace) << "from " << from;
            const auto& back = game().location[to].exit;
            // Any exit of the destination that leads back will do, whatever its direction. The
            // return need not be the opposite compass point, so a winding path still counts as
            // two-way.
            if (std::find(back.begin(), back.end(), from) == back.end()) oneWay.insert({from, to});
        }
    }
    // The sets must match exactly, so the test fails both when a two-way path loses its return and
    // when one of these two gains one. A new one-way path has to be added here on purpose.
    const std::set<std::pair<int, int>> expected = {{place::forestEdge, place::forestSouthWest},
                                                     {place::insideTavern, place::well}};
    EXPECT_EQ(oneWay, expected);
}

// Together with the way-back test this also keeps the map from leading into these pages: a place
// with an exit to the journal would be reported there as one-way, since the journal has no exit to
// return by.
TEST_F(WorldTables, JournalAndEndPagesHaveNoWayOut)
{
    for (int page : {place::endFailed, place::endCompleted, place::journal})
        for (int to : game().location[page].exit) EXPECT_EQ(to, 0) << "page " << page;
}

TEST_F(WorldTables, ExactlyTheseExitsAreBarredAtTheStart)
{
    struct Case {
        int at;
        Direction way;
        std::string status;
    };
    // The wording is part of what is checked, so editing a refusal in the world tables means
    // editing it here too. Adjacent string literals are joined by the compiler, so the split toll
    // speech is one message.
    const std::vector<Case> cases = {
        {place::bedroom, S, "The door is closed."},
        {place::kitchen, S, "The door is closed."},
        {place::ruinedCastle, E, "The door to the castle is closed."},
        {place::bridge, E,
         "The men move quickly to bar your way. They will not let you pass.~~'Now then,' says one of "
         "the men, 'nobody crosses this bridge without paying a toll. And the only toll we care about "
         "now is drink. Have ye got any?'"},
        {place::cave, S, "The wolf bares its teeth and growls. It will not let you enter the cave."},
        {place::well, Down, "You cannot get down the well. You will need a rope."},
        {place::church, E, "The door is locked."},
        {place::cemetery, S,
         "The woman blocks your path. 'You wish my Master harm,' she hisses. 'Soon I will join Him in "
         "everlasting life. You shall not pass!'"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(game().location[c.at].exitStatus[c.way], ExitStatus::barred(c.status)) << "at " << c.at;
        // Barring leaves the destination in place. Opening the way then needs a change of status
        // alone, as when ResettingTheTablesUndoesPlay assigns ExitStatus::open() to the bedroom's
        // south exit and touches nothing else.
        EXPECT_NE(game().location[c.at].exit[c.way], 0) << "a barred exit must lead somewhere, at " << c.at;
    }

    int barred = 0;
    // The loop above proves that the eight listed exits are barred, and this one counts barred
    // exits over the whole table. A total of eight therefore leaves no room for a ninth that
    // nobody listed.
    for (const Location& l : game().location)
        for (const ExitStatus& status : l.exitStatus)
            if (!status.is_open()) ++barred;
    EXPECT_EQ(barred, static_cast<int>(cases.size())) << "every other exit starts open";
}

TEST_F(WorldTables, PicturesAndLabels)
{
    struct Case {
        int at;
        int image;
        std::string label;
    };
    // Picture numbers are not place numbers. Six forest places share picture 5 and both stretches
    // of river share picture 7, while the two end pages have the same label but different
    // pictures, 25 and 26.
    const Case cases[] = {
        {place::bedroom, 1, "The Bedroom"},
        {place::villageGreen, 4, "The Village Green"},
        {place::forestEdge, 5, "The Forest"},
        {place::forestWest, 5, "The Forest"},
        {place::forestSouthWest, 5, "The Forest"},
        {place::forestByCave, 5, "The Forest"},
        {place::forestSouth, 5, "The Forest"},
        {place::forestFarEdge, 5, "The Forest"},
        {place::upperRiver, 7, "The River"},
        {place::lowerRiver, 7, "The River"},
        {place::villageSquare, 14, "The Village Square"},
        {place::shoppe, 13, "The Shoppe"},
        {place::endFailed, 25, "The End"},
        {place::endCompleted, 26, "The End"},
        {place::bottomOfWell, 27, "The Bottom of the Well"},
        {place::journal, 28, "Varnholt"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(game().location[c.at].image, c.image) << "at " << c.at;
        EXPECT_EQ(game().location[c.at].imageLabel, c.label) << "at " << c.at;
    }

    // Every place has a picture and a label, and all 28 pictures are in use.
    std::set<int> pictures;
    // Starts at 1 because entry 0 is a blank whose image is 0, as
    // UnusedEntriesKeepTheirStartValues checks, and it would fail the lower bound.
    for (int at = 1; at < maxLocations; ++at) {
        EXPECT_GE(game().location[at].image, 1) << "at " << at;
        EXPECT_LE(game().location[at].image, 28) << "at " << at;
        // The two numbers are stored separately but have to agree, so a place given another
        // picture needs both changed.
        EXPECT_EQ(game().location[at].imageText, game().location[at].image) << "at " << at;
        EXPECT_FALSE(game().location[at].imageLabel.empty()) << "at " << at;
        pictures.insert(game().location[at].image);
    }
    // Every number put in the set was checked to lie from 1 to 28, so 28 distinct values mean that
    // none is skipped. Dropping the last place that uses a picture makes this fail even though
    // each place still has a valid one.
    EXPECT_EQ(pictures.size(), 28u);
}

// The comparison covers the whole text, commands included. UNDO is offered on the failed ending
// and not on the completed one, so the two pages cannot share one description.
TEST_F(WorldTables, EndPagesSayExactlyWhatToDoNext)
{
    EXPECT_EQ(game().location[place::endFailed].description,
              "Your adventure is over. Enter 'UNDO' to take back your last move, or 'RESTART' to try again.");
    EXPECT_EQ(game().location[place::endCompleted].description,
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
    const Case cases[] = {
        {thing::hairpin, thing::table},     {thing::deadManInBoat, thing::rowingBoat},
        {thing::dagger, thing::deadManInBoat}, {thing::smallKey, thing::deadOldMan},
        {thing::ruby, thing::bodyInCave},
    };
    for (const Case& c : cases) {
        // Reveals can chain: examining the boat shows the dead man, and examining him shows the
        // dagger. Each link is checked on its own, so the dagger's revealer is the dead man and
        // not the boat.
        const Object& o = game().object[c.hidden];
        EXPECT_EQ(o.findIfExamine, c.revealedBy) << "object " << c.hidden;
        EXPECT_FALSE(o.visible) << "object " << c.hidden;
        // The hidden thing already lies in its revealer's place, so bringing it into view need not
        // move it. Through the chain this ties three things together: the dagger starts at the
        // beach, so the dead man and the boat must be there too.
        EXPECT_EQ(o.location, game().object[c.revealedBy].location)
            << "object " << c.hidden << " must lie where its revealer is";
    }

    int triggers = 0;
    // Counts every object whose trigger differs from 0. The five pairs above are already matched,
    // so a total of five rules out a sixth trigger elsewhere in the table, spare entries included.
    for (const Object& o : game().object)
        if (o.findIfExamine != 0) ++triggers;
    EXPECT_EQ(triggers, 5) << "no other object is found by examining something";
}

TEST_F(WorldTables, GarlicIsTheOnlyThingInAContainer)
{
    // The loop runs over the whole table, entry 0 and the spare ones too, and 0 in inside means
    // the thing is in no container.
    for (int i = 0; i < maxObjects; ++i)
        if (i != thing::garlic) {
            EXPECT_EQ(game().object[i].inside, 0) << "object " << i;
        }
    EXPECT_EQ(game().object[thing::garlic].inside, thing::drawer);
    // A thing in a container keeps a room as its location as well as the link in inside. The two
    // must agree, so moving the drawer to another room means moving the garlic with it.
    EXPECT_EQ(game().object[thing::garlic].location, game().object[thing::drawer].location);
    // The garlic is hidden while the drawer is shut. The drawer is closed but not locked, so OPEN
    // DRAWER is enough to reach it, as the several-commands cases in test_world_model.cpp play
    // out.
    EXPECT_FALSE(game().object[thing::garlic].visible);
    EXPECT_EQ(game().object[thing::drawer].closed, Tri::True);
    EXPECT_EQ(game().object[thing::drawer].locked, Tri::False);
}

// Being out of play means standing at place::nowhere, which differs from location 0. The spare
// entries at the end of the table sit at 0, and if the two values were equal they would all turn
// up in this set.
TEST_F(WorldTables, FiveThingsStartOutOfPlay)
{
    std::set<int> outOfPlay;
    for (int i = 1; i < maxObjects; ++i)
        if (game().object[i].location == place::nowhere) outOfPlay.insert(i);
    EXPECT_EQ(outOfPlay,
              (std::set<int>{thing::flowers, thing::branch, thing::rum, thing::doll, thing::wheat}));
    for (int i = 1; i < maxObjects; ++i)
        EXPECT_NE(game().object[i].location, place::carried) << "nothing starts carried";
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
    // An unlockWith of 0 names no thing that opens the lock, which is why the church door is
    // locked with no key given. For the kitchen and castle the locked state is on the door and
    // their lock objects hold NotApplicable. The coffin is closed, but being locked does not apply
    // to it.
    const Case cases[] = {
        {thing::bedroomDoor, place::bedroom, Tri::True, Tri::False, "S", 0},
        {thing::kitchenDoor, place::kitchen, Tri::True, Tri::True, "S", thing::hairpin},
        {thing::castleDoor, place::ruinedCastle, Tri::True, Tri::True, "E", thing::largeKey},
        {thing::churchDoor, place::church, Tri::True, Tri::True, "n/a", 0},
        // The church lock is itself closed and locked.
        {thing::churchLock, place::church, Tri::True, Tri::True, "n/a", 0},
        {thing::kitchenLock, place::kitchen, Tri::NotApplicable, Tri::NotApplicable, "n/a", 0},
        {thing::castleLock, place::ruinedCastle, Tri::NotApplicable, Tri::NotApplicable, "n/a", 0},
        {thing::coffin, place::insideCastle, Tri::True, Tri::NotApplicable, "n/a", 0},
    };
    for (const Case& c : cases) {
        const Object& o = game().object[c.obj];
        EXPECT_EQ(o.location, c.at) << "object " << c.obj;
        EXPECT_TRUE(o.visible) << "object " << c.obj;
        // These are visible, so commands can be aimed at them, yet they are kept off the list of
        // things in a place. Setting list on the bedroom door would also break
        // BedroomShowsNothingToListAtTheStart.
        EXPECT_FALSE(o.list) << "object " << c.obj;
        EXPECT_FALSE(o.canTake) << "object " << c.obj;
        EXPECT_EQ(o.closed, c.closed) << "object " << c.obj;
        EXPECT_EQ(o.locked, c.locked) << "object " << c.obj;
        // Where a door has a direction here, it is that of the exit it bars: the bedroom and
        // kitchen doors say "S" and the castle door "E", the same exits that are checked as barred
        // below.
        EXPECT_EQ(o.leadsTo, c.leadsTo) << "object " << c.obj;
        EXPECT_EQ(o.unlockWith, c.unlockWith) << "object " << c.obj;
    }
    // A closed door stands in a barred exit.
    EXPECT_FALSE(game().location[place::bedroom].exitStatus[S].is_open());
    EXPECT_FALSE(game().location[place::kitchen].exitStatus[S].is_open());
    EXPECT_FALSE(game().location[place::ruinedCastle].exitStatus[E].is_open());
    // The church door is the exception: its leadsTo is "n/a", but the east exit it stands in is
    // barred all the same. Code that works from leadsTo alone would not find this exit.
    EXPECT_FALSE(game().location[place::church].exitStatus[E].is_open());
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
    // The visible flag is independent of location. The flowers and the rum are marked visible
    // while they are nowhere, so they need only be moved to be seen, but the branch is hidden as
    // well and needs both changes.
    const Case cases[] = {
        {thing::hairpin, place::bedroom, false, true, true},     // hairpin
        {thing::coin, place::bottomOfWell, true, true, true},     // coin
        {thing::garlic, place::kitchen, false, true, true},    // garlic
        {thing::smallKey, place::villageGreen, false, true, true},    // small key
        {thing::flowers, place::nowhere, true, false, true},  // flowers
        {thing::branch, place::nowhere, false, false, true}, // branch
        {thing::largeKey, place::monastery, false, true, true},   // large key
        {thing::rum, place::nowhere, true, true, true},   // rum
        {thing::dagger, place::beach, false, true, true},   // dagger
        {thing::ruby, place::insideCave, false, true, true},   // ruby
        {thing::stake, place::shoppe, true, true, true},    // stake
        {thing::vampire, place::insideCastle, false, true, false},  // vampire
        {thing::crucifix, place::insideChurch, false, true, true},   // crucifix
        {thing::doll, place::nowhere, true, true, true},   // doll
        {thing::rope, place::grove, true, true, true},    // rope
        {thing::peeringMan, place::monastery, false, true, false},  // the Abbot at the slit
        {thing::beads, place::gypsyCamp, false, true, true},   // beads
        {thing::wheat, place::nowhere, true, true, true},   // wheat
    };
    for (const Case& c : cases) {
        const Object& o = game().object[c.obj];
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
    // The first member of each group must be the state shown at the start, because the checks
    // below use it as the pattern for the location and the names of the others.
    const std::vector<std::vector<int>> states = {
        {thing::oldMan, thing::deadOldMan},
        {thing::mansEyesOpen, thing::mansEyesClosed},
        {thing::wolf, thing::deadWolf},
        {thing::carpenter, thing::carpenterPaid, thing::deadCarpenter},
    };
    for (const auto& group : states) {
        int visible = 0;
        for (int i : group) {
            if (game().object[i].visible) ++visible;
            // A change of state can then be made by swapping visibility, with no move. If a later
            // state were stored elsewhere, showing it would make the person or creature vanish
            // from the place.
            EXPECT_EQ(game().object[i].location, game().object[group[0]].location) << "object " << i;
            // The check goes one way: each name of the first state must be found on every later
            // one, so a word that worked on the living wolf still works on the dead one. Later
            // states may have extra names. Blank slots are skipped because gaps are allowed.
            for (const std::string& word : game().object[group[0]].name)
                if (!word.empty()) {
                    EXPECT_GE(count_name(game().object[i], word), 1) << word << " on object " << i;
                }
        }
        // One visible member, with the first known to be visible from the next check, means that
        // all later states start hidden.
        EXPECT_EQ(visible, 1) << "group of object " << group[0];
        EXPECT_TRUE(game().object[group[0]].visible) << "the first state is the one seen at the start";
    }
}

// Both flags have to be set for a thing to count as listed. The hairpin passes because it is
// hidden though listable, and the bedroom door passes because it is visible but not listable.
TEST_F(WorldTables, BedroomShowsNothingToListAtTheStart)
{
    for (int i = 1; i < maxObjects; ++i)
        if (game().object[i].location == place::bedroom) {
            EXPECT_FALSE(game().object[i].visible && game().object[i].list) << "object " << i;
        }
}

TEST_F(WorldTables, NamesWithGapsAndRepeatsKeepTheirSlots)
{
    // The cave message answers to THE WALL, never to WALL alone.
    EXPECT_EQ(game().object[thing::message].name[2], "THE WALL");
    // Zero is right even though slot 3 holds "THE WALL", since count_name matches whole slots
    // only. Adding a plain "WALL" to the message would fail here.
    EXPECT_EQ(count_name(game().object[thing::message], "WALL"), 0);
    EXPECT_EQ(count_name(game().object[thing::message], "WORDS"), 2);
    EXPECT_EQ(count_name(game().object[thing::message], "THE WORDS"), 2);

    // The body in the cave: slots 5 to 8 empty, BODY in slot 9.
    for (int slot = 4; slot <= 7; ++slot)
        EXPECT_EQ(game().object[thing::bodyInCave].name[slot], "") << "slot " << slot + 1;
    // The array counts from 0 and the comments count slots from 1, so name[3] is slot 4, the last
    // one before the gap, and name[8] is slot 9, the first one after it.
    EXPECT_EQ(game().object[thing::bodyInCave].name[3], "THE OLD MAN");
    EXPECT_EQ(game().object[thing::bodyInCave].name[8], "BODY");
    EXPECT_EQ(game().object[thing::bodyInCave].name[13], "THE CORPSE");

    // Repeated names are part of the table's expected content, so tidying the duplicates away
    // changes these counts from 2 to 1 and fails the test.
    EXPECT_EQ(count_name(game().object[thing::redTrail], "BLOOD TRAIL"), 2);
    EXPECT_EQ(count_name(game().object[thing::redTrail], "THE BLOOD TRAIL"), 2);
    EXPECT_EQ(count_name(game().object[thing::gravestones], "TOMB STONE"), 2);
    for (int eyes : {thing::mansEyesOpen, thing::mansEyesClosed}) {
        EXPECT_EQ(count_name(game().object[eyes], "THE MANS EYE"), 2);
        EXPECT_EQ(game().object[eyes].name[17], "HIS EYE");
    }
    // The Carpenter's body fills all twenty slots.
    EXPECT_EQ(game().object[thing::deadCarpenter].name[19], "MANS CORPSE");
}

// Stops at lastThing because the spare entries beyond it have no names and would fail the final
// check. Gaps between names are allowed, but a thing with all its slots empty is not, as a player
// could not refer to it.
TEST_F(WorldTables, EveryNameIsAWordAPlayerCouldType)
{
    for (int i = 1; i <= lastThing; ++i) {
        int named = 0;
        for (const std::string& word : game().object[i].name) {
            if (word.empty()) continue;
            ++named;
            EXPECT_LE(word.size(), 36u) << word;
            // Safe on front() and back() because empty names were skipped above. Stray or double
            // spaces are rejected since a name holding them would differ from the same words typed
            // with single spaces.
            EXPECT_NE(word.front(), ' ') << word;
            EXPECT_NE(word.back(), ' ') << word;
            EXPECT_EQ(word.find("  "), std::string::npos) << word;
            // Names are stored in capitals, with digits, spaces and straight apostrophes allowed.
            // A lower-case letter, a hyphen or a curly quote fails, the last because its bytes in
            // UTF-8 fall outside these ranges.
            for (char c : word)
                EXPECT_TRUE((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ' || c == '\'')
                    << "object " << i << ": " << word;
        }
        EXPECT_GT(named, 0) << "object " << i;
    }
}

TEST_F(WorldTables, TextsAreCompleteAndSafeToSave)
{
    // A text passes when it holds no '|', no line feed and no carriage return; find gives npos for
    // a character that is absent. Line breaks therefore cannot be written into a description as
    // raw newlines.
    auto savable = [](const std::string& text) {
        return text.find('|') == std::string::npos && text.find('\n') == std::string::npos &&
               text.find('\r') == std::string::npos;
    };
    EXPECT_EQ(game().object[thing::table].descriptionShort, "")
        << "the table is never listed, so it has no short name";
    for (int i = 1; i <= lastThing; ++i) {
        const Object& o = game().object[i];
        if (i != thing::table) {
            const std::string& s = o.descriptionShort;
            // Calling rfind with position 0 can match only at the very start, which makes it a
            // prefix test. The space in each article matters: "an old man" fails "a " but passes
            // "an ", and "apple" fails all four.
            EXPECT_TRUE(s.rfind("a ", 0) == 0 || s.rfind("an ", 0) == 0 || s.rfind("the ", 0) == 0 ||
                        s.rfind("some ", 0) == 0)
                << "object " << i << ": " << s;
        }
        EXPECT_FALSE(o.descriptionLong.empty()) << "object " << i;
        EXPECT_TRUE(savable(o.descriptionShort) && savable(o.descriptionLong)) << "object " << i;
    }
    for (int at = 1; at < maxLocations; ++at) {
        EXPECT_FALSE(game().location[at].description.empty()) << "at " << at;
        EXPECT_TRUE(savable(game().location[at].description)) << "at " << at;
        // This goes through open exits as well as barred ones, so message() has to be callable on
        // either kind.
        for (const ExitStatus& status : game().location[at].exitStatus) EXPECT_TRUE(savable(status.message()));
    }
}

TEST_F(WorldTables, UnusedEntriesKeepTheirStartValues)
{
    const Object fresh{};
    // Samples both ends of the unused range: entry 0, the first spare after lastThing, one further
    // on and the last. They are compared with a default-built Object, so a new default in the
    // struct is followed without editing this test.
    for (int i : {0, lastThing + 1, 80, maxObjects - 1}) {
        const Object& o = game().object[i];
        EXPECT_EQ(o.location, fresh.location) << "object " << i;
        EXPECT_FALSE(o.visible) << "object " << i;
        EXPECT_EQ(o.name, fresh.name) << "object " << i;
        EXPECT_EQ(o.descriptionShort, "") << "object " << i;
    }
    // Covers every spare entry, not just the samples. A thing added to the table without raising
    // lastThing shows up here, and would otherwise be missed by the name and text checks that stop
    // at lastThing.
    for (int i = lastThing + 1; i < maxObjects; ++i) {
        EXPECT_EQ(game().object[i].location, 0) << "object " << i;
        EXPECT_EQ(game().object[i].name[0], "") << "object " << i;
    }
    EXPECT_EQ(game().location[0].description, "");
    EXPECT_EQ(game().location[0].exit, Location{}.exit);
    EXPECT_EQ(game().location[0].image, 0);
}

// Changes one field of each kind, namely an object's place, its visibility, an exit's status and a
// description, so that a reset which restored only objects or only locations would be caught.
TEST_F(WorldTables, ResettingTheTablesUndoesPlay)
{
    game().object[thing::hairpin].location = place::carried;
    game().object[thing::smallKey].visible = true;
    game().location[place::bedroom].exitStatus[S] = ExitStatus::open();
    game().location[place::cemetery].description = "changed";
    // Every game is a copy: what one changed is not in the start the next begins from.
    game() = starting_state();
    EXPECT_EQ(game().object[thing::hairpin].location, place::bedroom);
    EXPECT_FALSE(game().object[thing::smallKey].visible);
    EXPECT_EQ(game().location[place::bedroom].exitStatus[S].message(), "The door is closed.");
    EXPECT_NE(game().location[place::cemetery].description, "changed");
}

// ---- How the texts sit in the pane -----------------------------------------------------

// The journal page must leave its menu on screen, with room for the first command's echo.
TEST(WorldText, JournalPageKeepsItsMenuOnScreen)
{
    const Reply page = new_game();
    // An ASSERT because the checks below index back from the end. With three lines, n - 4 would
    // wrap round to a huge unsigned number and read far outside the list.
    ASSERT_GE(page.lines.size(), 4u);
    EXPECT_LT(page.lines.size(), 18u);
    const std::size_t n = page.lines.size();
    EXPECT_EQ(page.lines[n - 3], "* 'START' TO BEGIN A NEW GAME");
    EXPECT_EQ(page.lines[n - 2], "* 'LOAD' TO RESUME A SAVED GAME");
    EXPECT_EQ(page.lines[n - 1], "* 'HELP' FOR MORE INFORMATION");
    // A blank line must separate the journal's text from the three menu lines.
    EXPECT_EQ(page.lines[n - 4], "");
    // Straight quotes, as in every other text of the game.
    EXPECT_NE(page.flat().find("'a thing that walks when the lamps are out'"), std::string::npos);
}

// Looking round any place shows all of it, echo included, on one screen of twenty lines,
// and no line runs past the pane's edge.
TEST(WorldText, EveryPlaceFitsOnOneScreen)
{
    // These tests use TEST and not the fixture, so they have to start the game themselves.
    new_game();
    for (int at = 1; at <= place::bottomOfWell; ++at) {
        // Sets the place directly, so barred exits do not limit which places are looked at.
        game().player.location = at;
        const Reply look = type("LOOK");
        // Sixteen lines out of a screen of twenty leave four to spare. A longer description has to
        // be checked against this before the pane scrolls its first lines away.
        EXPECT_LE(look.lines.size(), 16u) << "at " << at;
        EXPECT_TRUE(look.says(game().location[at].description)) << "at " << at;
        // The width is counted in code points after decoding, not in bytes. A dash or accented
        // letter that takes two or three bytes in UTF-8 counts as one column here, where size() on
        // the raw line would count it as several.
        for (const std::string& line : look.lines)
            EXPECT_LE(utf8_to_u32(line).size(), 40u) << "at " << at << ": " << line;
    }
}

}  // namespace
