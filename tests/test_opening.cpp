// The opening played as a player plays it: the journal page, the escape from the
// bedroom and the kitchen of the inn, the drawer and its garlic, and the old man
// on the village green.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game_session.h"
#include "world/names.h"

namespace {

const std::string helpBody =
    "'Varnholt' is a text adventure. Please enter your commands in a simple 'verb/noun' format.~~"
    "For example: GET DAGGER, DROP HAIRPIN, GIVE COIN, EXAMINE TABLE, OPEN DRAWER, UNLOCK DOOR, SAY "
    "PRAYER.~~Some useful commands are:~~N/S/E/W (move North, South etc.)~LOOK (display current "
    "location)~INV (display objects carried)~PLAY/STOP (music on/off)~SAVE/LOAD (save/load game)~"
    "UNDO (take back your last move)~HINT (a clue when you are stuck)~QUIT (quit game)~~Press F12 to toggle "
    "screen mode.~~";

// Texts the game quotes are written out in the steps; where a rule's wording is its own,
// the step names the rule and outcome whose text must appear, which shows that rule and
// no other decided.

std::string success(int rule) { return book()[rule].successText; }
std::string failure(int rule) { return book()[rule].failureText; }

std::string printed(const Reply& reply)
{
    std::string text;
    for (const std::string& line : reply.lines) text += line + "\n";
    return text;
}

class Opening : public ::testing::Test {
protected:
    void SetUp() override { new_game(); }


    // START and the way out of the inn, with or without the garlic from the drawer.
    static void walk_to_the_green(bool withGarlic)
    {
        for (const char* command : {"START", "EXAMINE TABLE", "TAKE HAIRPIN", "OPEN DOOR", "S",
                                    "PICK LOCK", "OPEN DOOR"})
            type(command);
        if (withGarlic) {
            type("OPEN DRAWER");
            type("TAKE GARLIC");
        }
        type("S");
        type("W");
        ASSERT_EQ(game().player.location, place::villageGreen);
        ASSERT_EQ(game().object[thing::garlic].location, withGarlic ? place::carried : place::kitchen);
    }
};

TEST_F(Opening, HelpOnTheJournalPageAndElsewhere)
{
    const Reply onThePage = type("HELP");
    EXPECT_TRUE(onThePage.says(helpBody + "Enter 'START' to begin.")) << printed(onThePage);
    EXPECT_EQ(game().player.location, place::journal);

    type("START");
    const Reply inTheBedroom = type("HELP");
    EXPECT_TRUE(inTheBedroom.says(helpBody + "Enter 'LOOK' to continue.")) << printed(inTheBedroom);
    EXPECT_FALSE(inTheBedroom.says("Enter 'START' to begin."));
    EXPECT_EQ(game().player.location, place::bedroom);
}

// A page on a phone switches to full screen with its button, and has no F12 to name; it
// still plays music, and HINT and UNDO are named as everywhere.
TEST_F(Opening, HelpNamesNoKeyThePlayerHasNot)
{
    recording_screen().screenModeKey = false;
    const Reply help = type("HELP");
    EXPECT_FALSE(help.says("F12")) << printed(help);
    EXPECT_TRUE(help.says("~PLAY/STOP (music on/off)~SAVE/LOAD (save/load game)~UNDO (take back your last move)~HINT (a "
                          "clue when you are stuck)~QUIT (quit game)~~Enter 'START' to begin."))
        << printed(help);
}

TEST_F(Opening, StartTurnsThePageOnlyOnTheJournal)
{
    // Any words after START or BEGIN still begin the story on the journal page.
    for (const char* command : {"START", "BEGIN", "START AGAIN", "BEGIN THE STORY"}) {
        new_game();
        const Reply reply = type(command);
        EXPECT_TRUE(reply.says("You open your eyes...")) << command;
        EXPECT_TRUE(reply.says(game().location[place::bedroom].description)) << command;
        EXPECT_FALSE(reply.says("You can see:")) << command << ": the bedroom's things are all scenery";
        EXPECT_EQ(game().player.location, place::bedroom) << command;
    }

    // Elsewhere nothing knows START or BEGIN.
    play({{"START", "Your adventure is already under way."}, {"BEGIN", "Your adventure is already under way."}});
    EXPECT_EQ(game().player.location, place::bedroom);
}

TEST_F(Opening, EscapeFromTheInn)
{
    play({
        {"START", "You open your eyes..."},
        {"S", "The door is closed."},
        {"EXAMINE TABLE", "You find:~a hairpin"},
        {"TAKE HAIRPIN", "You take the hairpin."},
        {"OPEN DOOR", success(45)},
        {"S", "You go South."},
        {"S", "The door is closed."},
        {"OPEN DOOR", "You cannot open the door. It is locked."},
        {"PICK LOCK", success(48)},
        {"OPEN DOOR", success(47)},
        {"S", "You go South."},
    });
    EXPECT_EQ(game().player.location, place::outsideInn);
    EXPECT_EQ(game().object[thing::hairpin].location, place::carried);
    EXPECT_EQ(game().object[thing::bedroomDoor].closed, Tri::False);
    EXPECT_TRUE(game().location[place::bedroom].exitStatus[S].is_open());
    EXPECT_EQ(game().object[thing::kitchenDoor].locked, Tri::False);
    EXPECT_EQ(game().object[thing::kitchenDoor].closed, Tri::False);
    EXPECT_TRUE(game().location[place::kitchen].exitStatus[S].is_open());
}

TEST_F(Opening, BedroomDoorInAllItsForms)
{
    type("START");
    play({
        {"FORCE DOOR", "You cannot break that."},  // FORCE opens only the kitchen door
        {"OPEN", success(45)},                   // a bare OPEN opens the only door here
        {"OPEN DOOR", "The door is already open."},
        {"SHUT THE DOOR", "You close the door."},
    });
    EXPECT_EQ(game().object[thing::bedroomDoor].closed, Tri::True);
    EXPECT_EQ(game().location[place::bedroom].exitStatus[S].message(), "The door is closed.");

    play({
        {"CLOSE DOOR", "The door is already closed."},
        {"S", "The door is closed."},
        {"KICK DOOR", success(45)},  // KICK opens: the opening rule comes first
        {"KICK DOOR", "The door is already open."},
        {"SLAM THE DOOR SHUT", "You close the door."},
        {"BREAK DOOR", success(45)},
        {"GO SOUTH", "You go South."},
    });
    EXPECT_EQ(game().player.location, place::kitchen);
}

TEST_F(Opening, BedroomScenery)
{
    type("START");
    play({
        {"LOOK UNDER THE BED", success(7)},
        {"CHECK BENEATH BED", success(7)},
        {"EXAMINE UNDERNEATH THE BED", success(7)},
        // No rule takes SEARCH UNDERNEATH: the built-in search looks at the bed itself.
        {"SEARCH UNDERNEATH THE BED", game().object[thing::bed].descriptionLong},
        {"CRAWL UNDER THE BED", success(8)},
        {"SNEAK UNDERNEATH BED", success(8)},
        {"EXAMINE WALLS", success(120)},
        {"LOOK AT THE WALL", success(120)},
        {"OPEN DOOR", success(45)},
        {"S", "You go South."},
        {"EXAMINE WALLS", "The walls are bare, but for the old drawer set into one of them."},  // the kitchen has its own
    });
}

TEST_F(Opening, KitchenDoorHoldsUntilTheLockIsPicked)
{
    type("START");
    type("OPEN DOOR");
    type("S");
    ASSERT_EQ(game().player.location, place::kitchen);
    const std::string tooStrong = "You try to force the door open, but it is too strong.";

    // Without the hairpin.
    play({
        {"OPEN DOOR", "You cannot open the door. It is locked."},
        {"FORCE DOOR", tooStrong},
        {"BREAK THE LOCK", tooStrong},
        {"SMASH DOOR", tooStrong},  // SMASH belongs to the forcing rule before the opening one
        {"PICK LOCK", "You cannot unlock the door."},
        {"LOCK DOOR", "The door is already locked."},
    });
    EXPECT_EQ(game().object[thing::kitchenDoor].locked, Tri::True);
    EXPECT_EQ(game().timesSuccess[6], 3);

    // With it.
    play({
        {"N", "You go North."},
        {"EXAMINE TABLE", "You find:~a hairpin"},
        {"TAKE HAIRPIN", "You take the hairpin."},
        {"S", "You go South."},
        {"LOCK DOOR WITH THE HAIRPIN", "The door is already locked."},
        {"UNLOCK THE DOOR WITH THE HAIRPIN", success(48)},
    });
    EXPECT_EQ(game().object[thing::kitchenDoor].locked, Tri::False);
    EXPECT_EQ(game().location[place::kitchen].exitStatus[S].message(), "The door is closed.");

    // Unlocked, the door still cannot be forced, and says so in the same words.
    play({
        {"FORCE DOOR", tooStrong},
        {"PICK LOCK", "The door is already unlocked."},
        {"UNLOCK DOOR WITH HAIRPIN", "The door is already unlocked."},
        {"S", "The door is closed."},
        {"KICK DOWN THE DOOR", success(47)},
        {"OPEN DOOR", "The door is already open."},
        {"LOCK DOOR WITH THE HAIRPIN", "You must close the door first."},
        {"UNLOCK DOOR", "The door is already open."},
        {"S", "You go South."},
        {"N", "You go North."},
        {"CLOSE DOOR", "You close the door."},
        {"CLOSE DOOR", "The door is already closed."},
    });
    EXPECT_EQ(game().timesSuccess[6], 3);
    EXPECT_EQ(game().location[place::kitchen].exitStatus[S].message(), "The door is closed.");

    // Locking it again needs the hairpin in hand.
    play({
        {"LOCK THE DOOR WITH HAIR PIN", "You lock the door with the hairpin."},
        {"OPEN DOOR", "You cannot open the door. It is locked."},
        {"USE THE HAIRPIN TO UNLOCK THE DOOR", success(48)},
        {"DROP HAIRPIN", "You drop the hairpin."},
        {"LOCK DOOR", "You cannot lock the door."},
    });
    EXPECT_EQ(game().object[thing::kitchenDoor].locked, Tri::False);
    EXPECT_EQ(game().object[thing::kitchenDoor].closed, Tri::True);
}

TEST_F(Opening, DrawerHidesAndShowsTheGarlic)
{
    type("START");
    type("OPEN DOOR");
    type("S");
    play({
        {"TAKE GARLIC", "You cannot take that."},
        {"OPEN DRAWER", "You open the drawer.~~You can see:~some garlic"},
        {"OPEN THE DRAW", "The drawer is already open."},
        {"CLOSE DRAWER", "You close the drawer."},
    });
    EXPECT_FALSE(game().object[thing::garlic].visible);
    EXPECT_EQ(game().object[thing::drawer].closed, Tri::True);

    play({
        {"SHUT THE DRAWER", "The drawer is already closed."},
        {"TAKE GARLIC", "You cannot take that."},
        {"SMASH OPEN THE DRAW", "You open the drawer.~~You can see:~some garlic"},
        {"TAKE GARLIC", "You take the garlic."},
        {"CLOSE DRAWER", "You close the drawer."},  // the garlic in hand stays in hand
    });
    EXPECT_EQ(game().object[thing::garlic].location, place::carried);
    EXPECT_TRUE(game().object[thing::garlic].visible);

    // Eaten, from the hand or from the drawer, the garlic is gone for good.
    play({
        {"EAT GARLIC", success(139)},
        {"INVENTORY", "You are not carrying anything."},
    });
    EXPECT_FALSE(game().object[thing::garlic].visible);
    EXPECT_EQ(game().object[thing::garlic].location, place::kitchen);

    new_game();
    for (const char* command : {"START", "OPEN DOOR", "S", "OPEN DRAWER"}) type(command);
    play({{"SWALLOW THE GARLIC", success(124)}, {"TAKE GARLIC", "You cannot take that."}});
    EXPECT_FALSE(game().object[thing::garlic].visible);
}

TEST_F(Opening, OldManSpeaksOnceAndGivesUpTheKey)
{
    walk_to_the_green(false);
    play({
        {"TALK TO THE OLD MAN", success(1)},
        {"SAY HELLO TO THE MAN", failure(1)},
        {"TALK", failure(1)},
    });
    EXPECT_TRUE(game().object[thing::smallKey].visible);
    EXPECT_EQ(game().timesSuccess[1], 1);

    play({
        {"TAKE KEY", "You take the small key."},
        {"KILL MAN", success(2)},  // he can still be killed after he has spoken
        {"KILL THE OLD MAN", "Nothing happens."},
    });
    EXPECT_FALSE(game().object[thing::oldMan].visible);
    EXPECT_TRUE(game().object[thing::deadOldMan].visible);
    EXPECT_TRUE(game().object[thing::mansEyesOpen].visible);
    EXPECT_EQ(game().object[thing::smallKey].location, place::carried);
}

TEST_F(Opening, OldManKilledBeforeHeSpeaks)
{
    walk_to_the_green(false);
    const Reply killed = type("KILL");  // a bare KILL here is meant for him
    EXPECT_TRUE(killed.says(success(2))) << printed(killed);
    EXPECT_TRUE(killed.says("You can see:~an old man, lying dead on the ground")) << printed(killed);
    EXPECT_FALSE(game().object[thing::oldMan].visible);
    EXPECT_TRUE(game().object[thing::deadOldMan].visible);
    EXPECT_TRUE(game().object[thing::mansEyesOpen].visible);

    play({
        {"KILL", "Nothing happens."},
        {"EXAMINE BODY", game().object[thing::deadOldMan].descriptionLong + "~~You find:~a small key"},
        {"TAKE KEY", "You take the small key."},
        // The dead say nothing, though his living self still lies here unseen.
        {"TALK TO THE MAN", "There is no answer."},
        {"TALK TO THE VICAR", "There is no answer."},
        {"E", "You go East."},
        {"KILL", "You cannot do that. If you wish to quit the game, enter 'QUIT'."},
    });
}

TEST_F(Opening, TheDeadMansEyes)
{
    walk_to_the_green(false);
    const std::string staring = game().object[thing::deadOldMan].descriptionLong;

    // While he lives, his eyes are his own: no rule of the dead man's eyes answers.
    for (const char* line : {"CLOSE EYES", "OPEN HIS EYES", "SHUT THE MANS EYES"}) {
        const Reply reply = type(line);
        for (int rule : {3, 11, 14, 15}) EXPECT_FALSE(reply.says(success(rule))) << line << ":\n" << printed(reply);
    }
    EXPECT_TRUE(game().object[thing::mansEyesOpen].visible);
    EXPECT_FALSE(game().object[thing::mansEyesClosed].visible);
    EXPECT_EQ(game().object[thing::deadOldMan].descriptionLong, staring);

    type("KILL MAN");
    const Reply closing = type("SHUT THE MANS EYES");
    EXPECT_TRUE(closing.says(success(3))) << printed(closing);
    EXPECT_FALSE(closing.says("You can see:")) << printed(closing);
    EXPECT_NE(game().object[thing::deadOldMan].descriptionLong, staring);

    play({
        {"EXAMINE MAN", game().object[thing::deadOldMan].descriptionLong},
        {"CLOSE EYES", "The old man's eyes are already closed."},
        {"CLOSE HIS EYES", "The old man's eyes are already closed."},
        {"OPEN THE OLD MANS EYES", success(11)},
        {"OPEN EYES", "The old man's eyes are already open."},
    });
    // Opening them gives the body back the very description it had.
    EXPECT_EQ(game().object[thing::deadOldMan].descriptionLong, staring);
}

TEST_F(Opening, GarlicBeforeTheOldMan)
{
    walk_to_the_green(true);
    play({
        {"GIVE GARLIC TO THE OLD MAN", success(5)},  // refused, but kept
        {"DROP GARLIC", success(4)},
        {"TAKE GARLIC", "You take the garlic."},
        {"DISCARD THE BUNCH OF GARLIC", failure(4)},  // he only looks away now
    });
    EXPECT_EQ(game().object[thing::garlic].location, place::villageGreen);

    play({
        {"TAKE GARLIC", "You take the garlic."},
        {"OFFER GARLIC", "The old man looks away and says nothing.~~You can see:~some garlic"},
    });
    EXPECT_EQ(game().object[thing::garlic].location, place::villageGreen);

    // Once he is dead the garlic drops as anything else does.
    play({
        {"TAKE GARLIC", "You take the garlic."},
        {"KILL MAN", success(2)},
        {"DROP GARLIC", "You drop the garlic."},
        {"GIVE GARLIC", "You are not carrying any garlic."},
        {"EAT GARLIC", success(124)},
        {"TAKE GARLIC", "You cannot take that."},
    });
    EXPECT_FALSE(game().object[thing::garlic].visible);
}

TEST_F(Opening, FlowersOnTheGreen)
{
    walk_to_the_green(false);
    play({
        {"EXAMINE FLOWERS", success(17)},
        {"LOOK AT THE POPPIES", success(17)},
        {"PICK A POPPY", "You take some flowers."},
        {"TAKE FLOWERS", "You already have some flowers."},
        // In hand they are an object like any other.
        {"EXAMINE FLOWERS", game().object[thing::flowers].descriptionLong},
        {"E", "You go East."},
        {"DROP FLOWERS", "You drop the flowers."},
        {"LOOK", "You can see:~some flowers"},  // picked flowers are listed where they lie
        {"W", "You go West."},
        {"GATHER THE FLOWERS", "You take some flowers."},
    });
    EXPECT_EQ(game().object[thing::flowers].location, place::carried);
}

TEST_F(Opening, PrayerAndSelfHarmAnywhere)
{
    type("START");
    play({
        {"PRAY", success(117)},
        {"SAY PRAYER FOR HELP", success(117)},
        {"KILL", "You cannot do that. If you wish to quit the game, enter 'QUIT'."},
        {"DROWN", "You cannot do that. If you wish to quit the game, enter 'QUIT'."},
    });
    new_game();
    walk_to_the_green(false);
    // On the green KILL MYSELF is still refused: it is not a way to kill the old man.
    play({{"KILL MYSELF", "You cannot do that. If you wish to quit the game, enter 'QUIT'."}});
    EXPECT_TRUE(game().object[thing::oldMan].visible);
}

}  // namespace
