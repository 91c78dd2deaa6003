// The wild half of the map played as a player would: the forest, the river, the beach,
// the wolf's cave, the drunken men at the bridge, the castle door and the vampire.
// Each scene starts from a fresh game with the player set down where the scene begins.
#include <initializer_list>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "game_session.h"
#include "world/names.h"

namespace {

// One command and a piece of the game's answer to it.

constexpr const char* theEnd = "Your adventure is over. Enter 'UNDO' to take back your last move, or 'RESTART' to try again.";
// The ending tests expect this text only when a case ends at place::endCompleted. Every other
// ending is checked against theEnd.
constexpr const char* victory =
    "You have completed this adventure. Enter 'RESTART' to play again or 'QUIT' to exit the game.";
// Adjacent literals are joined with nothing between them, so the space before each closing quote
// must stay or two words would run together and the match would fail.
constexpr const char* menBarTheWay =
    "The men move quickly to bar your way. They will not let you pass.~~'Now then,' says one of the men, "
    "'nobody crosses this bridge without paying a toll. And the only toll we care about now is drink. "
    "Have ye got any?'";

// The static helpers reach the game through game(), so its state lives outside the fixture and
// would outlast a test. GoogleTest runs SetUp before each test, and new_game() there keeps a dead
// wolf or a paid toll from leaking into the next scene.
class Wilds : public ::testing::Test {
protected:
    void SetUp() override { new_game(); }


    // This looks for the heading in the flattened reply. Every caller expects false, to show that
    // the reply stopped without listing the surroundings, so the heading here has to follow the
    // game's exact wording or those checks would prove nothing.
    static bool lists_objects(const Reply& reply) { return reply.flat().find("You can see:") != std::string::npos; }

    // Puts an object straight into the player's hands without typing TAKE, so a scene need not
    // first visit the place where the thing is found. The number is used directly as an index and
    // must be a valid object number.
    static void carry(int objectNumber)
    {
        game().object[objectNumber].location = place::carried;
        // Location alone is not enough to stage a carried thing: the scenes treat an object that
        // is present but not visible as out of reach, as with the rum after it is poured away.
        game().object[objectNumber].visible = true;
    }

    // The bottle of rum as the tavern hands it out.
    static void carry_rum()
    {
        carry(thing::rum);
        // carry() leaves list untouched, so it is set here. There is one rum object, so calling
        // this again after the bottle was given away brings the same one back, undoing both its
        // place at the bridge and its hidden state.
        game().object[thing::rum].list = true;
    }
};

TEST_F(Wilds, ForestTreesCannotBeClimbedAndUpNeverMoves)
{
    for (int forest : {place::forestEdge, place::forestWest, place::forestSouthWest, place::forestByCave,
                       place::forestSouth, place::forestFarEdge}) {
        // The place is set once for six commands. That is enough because each command must leave
        // the player where he stands, which is checked after every one.
        game().player.location = forest;
        for (const char* command : {"UP", "U", "CLIMB", "CLIMB TREE", "GO UP A TREE", "ASCEND THE TREE"}) {
            // Names the command and the place in any failure, since the same two checks run for
            // every pairing of the loops.
            SCOPED_TRACE(std::string(command) + " at " + std::to_string(forest));
            EXPECT_TRUE(type(command).says("too thin to bear your weight"));
            EXPECT_EQ(game().player.location, forest);
        }
    }
    // Beyond the forest UP is plain movement again.
    game().player.location = place::grove;
    // The same U that met the tree's refusal now gets the ordinary one for a missing exit, so the
    // tree answer belongs to the forest places and not to the word.
    EXPECT_TRUE(type("U").says("You cannot go that way."));
}

// Follows one branch object from tree to hand, to the ground and back. The first taking is worded
// as breaking it off and the later ones as plain taking, and its location is checked after the
// moves that matter.
TEST_F(Wilds, BranchComesFromTheTreesOnceAndBackToTheHandFromAfar)
{
    game().player.location = place::forestEdge;
    play({{"EXAMINE BRANCHES", "look to be of little use"}});

    Reply first = type("TAKE A BRANCH");
    EXPECT_TRUE(first.says("You break off a branch"));
    // The reply must end with the branch and not run on into a listing of the surroundings.
    EXPECT_FALSE(lists_objects(first));
    EXPECT_EQ(game().object[thing::branch].location, place::carried);
    EXPECT_TRUE(game().object[thing::branch].visible);
    EXPECT_TRUE(game().object[thing::branch].list);

    play({
        {"TAKE BRANCH", "You already have a branch."},
        {"EXAMINE BRANCH", "The branch is thin and weak"},  // carried: its own description
        {"DROP BRANCH", "You drop the branch."},
        {"W", "You go West."},
    });
    // Both positions are asserted, not merely expected: the next command means something only if
    // the player is in one part of the forest and the branch lies in another, so the test stops
    // here if either is wrong.
    ASSERT_EQ(game().player.location, place::forestWest);
    ASSERT_EQ(game().object[thing::branch].location, place::forestEdge);

    // In another part of the forest the trees give the same branch back, wherever it was dropped.
    Reply again = type("COLLECT THE BRANCHES");
    EXPECT_TRUE(again.says("You take the branch."));
    EXPECT_FALSE(lists_objects(again));
    EXPECT_EQ(game().object[thing::branch].location, place::carried);

    // Dropped here, it is an ordinary thing on the ground for the built-in TAKE.
    type("DROP BRANCH");
    play({{"GET BRANCH", "You take the branch."}});
    EXPECT_EQ(game().object[thing::branch].location, place::carried);

    // Away from the trees nothing hands out branches.
    game().player.location = place::upperRiver;
    // The branch is still in hand from the GET above, so dropping it here leaves it at the upper
    // river before the player is set down on the green.
    type("DROP BRANCH");
    game().player.location = place::villageGreen;
    play({{"TAKE BRANCH", "You cannot take that."}});
    // An unchanged location shows that the refusal had no side effect and the branch was not
    // fetched from afar.
    EXPECT_EQ(game().object[thing::branch].location, place::upperRiver);
}

TEST_F(Wilds, RiverWaterIsFoulAndColdWhereverItRuns)
{
    // Each row gives where to stand, what to type and a fragment of the answer. The rows are
    // independent because the loop sets the player's place anew for each one.
    const struct {
        int place;
        const char* command;
        const char* says;
    } cases[] = {
        {place::upperRiver, "DRINK", "horrible, thick and oily"},
        {place::lowerRiver, "DRINK SOME WATER", "horrible, thick and oily"},
        {place::bottomOfWell, "SWALLOW THE WATER", "horrible, thick and oily"},
        {place::upperRiver, "EXAMINE WATER", "grey and cold"},
        {place::bridge, "INSPECT THE WATER", "grey and cold"},
        {place::lowerRiver, "SEARCH SOME WATER", "grey and cold"},
        {place::upperRiver, "SWIM", "freezing water takes your breath away"},
        {place::lowerRiver, "GO FOR A SWIM", "freezing water takes your breath away"},
        {place::lowerRiver, "JUMP IN THE RIVER", "freezing water takes your breath away"},
        {place::beach, "DRINK THE SEAWATER", "bitter with salt"},
        {place::beach, "DRINK", "bitter with salt"},
        {place::beach, "SWIM IN THE SEA", "too cold for swimming"},
        {place::beach, "GO", "too cold for swimming"},  // GO alone on the beach
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.command) + " at " + std::to_string(c.place));
        game().player.location = c.place;
        Reply reply = type(c.command);
        EXPECT_TRUE(reply.says(c.says)) << reply.flat();
        // Some of these commands begin with GO or JUMP, so the place is checked to show they are
        // answered with words and not treated as movement.
        EXPECT_EQ(game().player.location, c.place);
    }
    // The bridge's stream can be looked at but is no place to swim.
    game().player.location = place::bridge;
    EXPECT_TRUE(type("SWIM").says("This is no place for a swim."));
}

// The dead man's visible flag is the state to watch: getting into the boat sets it, getting out
// clears it, and examining the boat brings him back into view.
TEST_F(Wilds, DeadManInTheBoatHoldsTheDagger)
{
    game().player.location = place::beach;
    Reply inBoat = type("GET INTO THE ROWING BOAT");
    EXPECT_TRUE(inBoat.says("a stench of decay rises to meet you"));
    // One unbroken fragment covers the heading and both entries, so the order of the list and the
    // absence of anything between them are checked too.
    EXPECT_TRUE(inBoat.says("You can see:~a rowing boat~a dead man, inside the boat"));
    EXPECT_TRUE(game().object[thing::deadManInBoat].visible);

    play({
        {"ENTER BOAT", "You have no wish to climb into the boat beside the dead man."},
        {"GET OUT OF THE BOAT", "You step back from the boat, and the dead man lies hidden below its side once more."},
        {"LEAVE BOAT", "You are not in the boat."},
    });
    // Leaving the boat has to hide him again, otherwise the search that follows would start with
    // him already in view and prove nothing about EXAMINE BOAT.
    EXPECT_FALSE(game().object[thing::deadManInBoat].visible);

    // Examining the boat finds him too, and he hides the dagger.
    play({
        {"EXAMINE BOAT", "You find:~a dead man, inside the boat"},
        {"EXAMINE MAN", "You find:~a dagger"},
        {"TAKE DAGGER", "You take the dagger."},
    });
    EXPECT_EQ(game().object[thing::dagger].location, place::carried);
}

TEST_F(Wilds, WolfKillsThePlayerWhoComesWithoutTheDagger)
{
    game().player.location = place::cave;
    play({
        {"S", "The wolf bares its teeth and growls. It will not let you enter the cave."},
        {"ENTER CAVE", "There is no getting past it into the cave."},
        {"LOOK INSIDE THE CAVE", "The cave is small and dark. You cannot see inside it from here."},
    });
    // Typed on its own instead of inside play() so that the reply can also be tested for what it
    // must not contain.
    Reply backedOff = type("SNEAK PAST THE WOLF");
    EXPECT_TRUE(backedOff.says("springs into your path"));
    EXPECT_FALSE(lists_objects(backedOff));
    EXPECT_EQ(game().player.location, place::cave);

    // A dagger the player has not got is never thrown: the wolf kills only the one who attacks it.
    play({{"THROW THE DAGGER AT THE WOLF", "You are not carrying a dagger."}});
    // Still being at the cave means the player survived the throw. The attack on the next line,
    // equally without a dagger, is the one that ends the game.
    EXPECT_EQ(game().player.location, place::cave);
    Reply killed = type("KILL THE WOLF");
    EXPECT_TRUE(killed.says("gleaming in triumph"));
    EXPECT_TRUE(killed.says(theEnd));
    // Death is a move to place::endFailed, so the player's location tells how the story ended.
    EXPECT_EQ(game().player.location, place::endFailed);
}

TEST_F(Wilds, WolfDiesByTheDaggerAndTheCaveOpens)
{
    game().player.location = place::cave;
    carry(thing::dagger);
    // The command says KNIFE while the object carried is the dagger, so this also checks that the
    // two words are taken for the same thing.
    Reply killed = type("STAB THE WOLF WITH THE KNIFE");
    EXPECT_TRUE(killed.says("lies dead at your feet"));
    EXPECT_FALSE(lists_objects(killed));
    EXPECT_TRUE(game().object[thing::deadWolf].visible);
    EXPECT_FALSE(game().object[thing::wolf].visible);
    // The killing swaps the two wolf objects by their visible flags and opens the way south, which
    // refused the player while the wolf lived.
    EXPECT_TRUE(game().location[place::cave].exitStatus[S].is_open());

    play({
        {"KILL WOLF", "The wolf is already dead."},
        {"SNEAK PAST WOLF", "The dead wolf pays you no heed"},
    });
    EXPECT_EQ(game().player.location, place::insideCave);

    play({
        {"READ THE WORDS ON THE WALL", "~~'Lord, forgive me my sins, and deliver me from this darkness.'"},
        {"EXAMINE WALL", "barely legible"},
        {"EXAMINE BODY", "You find:~a ruby"},
        {"GO OUT", "You leave the cave."},
    });
    EXPECT_EQ(game().player.location, place::cave);
    play({{"GO INTO THE FOREST CAVE", "You enter the cave."}});
    EXPECT_EQ(game().player.location, place::insideCave);
    // Plain directions are tried as well as ENTER and GO OUT, to show that the exits work both
    // ways. The pair ends inside the cave.
    play({{"N", "You go North."}, {"S", "You go South."}});
    EXPECT_EQ(game().player.location, place::insideCave);

    // Without the dagger the dead wolf is still only dead.
    game().player.location = place::cave;
    // Puts the dagger on the ground at the player's feet, so he is unarmed as in the scene where
    // attacking was fatal. The wolf being dead must now decide the answer before the missing
    // dagger does.
    game().object[thing::dagger].location = place::cave;
    play({{"ATTACK WOLF", "The wolf is already dead."}});
    EXPECT_EQ(game().player.location, place::cave);
}

TEST_F(Wilds, MenAtTheBridgeLetNobodyPassWithoutDrink)
{
    game().player.location = place::bridge;
    play({
        {"E", menBarTheWay},
        {"SNEAK PAST THE MEN", "The men close ranks in front of you."},
        {"RUN", "The men close ranks in front of you."},
        {"KILL THE MEN", "Leave that to Him"},
        {"PUNCH", "Leave that to Him"},
        {"TALK TO THE MEN", "No drink, no passage."},
        {"CHAT", "No drink, no passage."},
        {"STEAL THE BOTTLES FROM THE MEN", "none to spare"},
        {"GET THE DRINK", "none to spare"},
        {"GIVE RUM TO MEN", "You are not carrying a bottle of rum."},
        {"GIVE THE HAIRPIN TO THE MEN", "You are not carrying a hairpin."},
        {"PASS", "Nothing else can help us now."},
    });
    EXPECT_EQ(game().player.location, place::bridge);
    // Checking the exit itself shows that none of the talk, threats or empty offers above quietly
    // opened the bridge.
    EXPECT_FALSE(game().location[place::bridge].exitStatus[E].is_open());

    // Carrying drink, anything else offered only makes them ask for it.
    carry_rum();
    // The flowers are really in hand, so the reply answers the offer and is not a complaint that
    // the player has nothing to give.
    game().object[thing::flowers].location = place::carried;
    play({{"GIVE FLOWERS", "Ye've some on ye, I'll wager."}});
    EXPECT_EQ(game().object[thing::rum].location, place::carried);
}

// Paying leaves two lasting changes: the east exit opens, and the rum stays at the bridge out of
// sight. The commands that follow depend on both, so the order of the scene matters.
TEST_F(Wilds, RumPaysTheTollAndLaterBottlesAreWelcome)
{
    game().player.location = place::bridge;
    carry_rum();
    Reply paid = type("GIVE THE BOTTLE OF RUM TO THE MEN");
    EXPECT_TRUE(paid.says("That's the stuff!"));
    EXPECT_FALSE(lists_objects(paid));
    EXPECT_TRUE(game().location[place::bridge].exitStatus[E].is_open());
    EXPECT_EQ(game().object[thing::rum].location, place::bridge);
    // Hidden, not removed: the bottle's location is the bridge, yet TAKE RUM there is refused
    // because it cannot be seen.
    EXPECT_FALSE(game().object[thing::rum].visible);

    play({
        {"TAKE RUM", "You cannot take that."},
        {"SAY HELLO", "Good lad!"},
        {"HELLO", "Good lad!"},
        // With their toll paid, a fight is laughed off, and nobody asks for a drink already had.
        {"KILL THE MEN", "You paid your way."},
        {"PUNCH", "You paid your way."},
        {"GIVE RUM TO MEN", "You are not carrying a bottle of rum."},
        {"SNEAK PAST MEN", "You cross the bridge to the east."},
    });
    EXPECT_EQ(game().player.location, place::ruinedCastle);
    // Crosses back and forth to show that the toll is paid once for good. The last W matters, as
    // it leaves the player among the men for the second bottle.
    play({{"W", "You go West."}, {"E", "You go East."}, {"W", "You go West."}});

    // A second bottle from the tavern is welcomed, and the men are listed after it.
    carry_rum();
    // Neither the rum nor the men are named, so DRINK must be matched to the bottle and LEADER to
    // the men.
    Reply welcomed = type("GIVE LEADER A DRINK");
    EXPECT_TRUE(welcomed.says("We're always glad of a drink"));
    EXPECT_TRUE(welcomed.says("You can see:~some men, dressed in ragged clothes"));
    EXPECT_TRUE(game().location[place::bridge].exitStatus[E].is_open());
}

// Drinking at the bridge has to end in the same state as giving the bottle away: exit open, rum at
// the bridge and hidden.
TEST_F(Wilds, RumDrunkAtTheBridgeIsSnatchedAndPaysTheToll)
{
    game().player.location = place::bridge;
    carry_rum();
    play({{"DRINK RUM", "Just what we need!"}});
    EXPECT_TRUE(game().location[place::bridge].exitStatus[E].is_open());
    EXPECT_EQ(game().object[thing::rum].location, place::bridge);
    EXPECT_FALSE(game().object[thing::rum].visible);
    play({{"E", "You go East."}});
}

TEST_F(Wilds, RumAwayFromTheBridgeOnlyTastesVile)
{
    game().player.location = place::outsideInn;
    carry_rum();
    // The drinking and opening commands are tried with the bottle in hand and again after it is
    // dropped, because they must work on either. TAKE RUM at the end restores the carried state
    // that the checks below look for.
    play({
        {"DRINK", "so vile that you gag"},
        {"OPEN THE BOTTLE OF RUM", "The rum is very strong indeed"},
        {"DROP RUM", "You drop the bottle of rum."},
        {"GLUG RUM", "so vile that you gag"},
        {"OPEN BOTTLE", "The rum is very strong indeed"},
        {"TAKE RUM", "You take the bottle of rum."},
    });
    EXPECT_EQ(game().object[thing::rum].location, place::carried);
    EXPECT_TRUE(game().object[thing::rum].visible);

    Reply spilt = type("POUR THE RUM");
    EXPECT_TRUE(spilt.says("The rum spills out on to the floor, uselessly."));
    EXPECT_EQ(game().object[thing::rum].location, place::outsideInn);
    // Pouring uses the bottle up by hiding it where the player stands, and that is why neither
    // drinking nor taking works afterwards.
    EXPECT_FALSE(game().object[thing::rum].visible);
    play({{"DRINK RUM", "You cannot do that."}, {"TAKE RUM", "You cannot take that."}});
}

TEST_F(Wilds, CastleDoorRefusesEveryoneWithoutTheLargeKey)
{
    game().player.location = place::ruinedCastle;
    // Without the key, USE KEY is answered as a failed attempt to lock and only the UNLOCK wording
    // mentions a key that fits. Both answers are fixed here.
    play({
        {"E", "The door to the castle is closed."},
        {"ENTER THE CASTLE", "You cannot do that. The door is closed."},
        {"OPEN DOOR", "The door to the castle is locked."},
        {"UNLOCK THE DOOR", "You cannot unlock the door to the castle. You have no key that fits it."},
        {"USE KEY", "You cannot lock the door."},
        {"LOCK DOOR", "You cannot lock the door."},
        {"PICK LOCK", "You have no hairpin"},
    });
    carry(thing::hairpin);
    play({{"USE THE HAIR PIN TO PICK THE LOCK", "it is lost in a keyhole this size"}});
    // Locked and closed are separate states of the door, so both are checked to show that no
    // refused command, the hairpin included, changed either.
    EXPECT_EQ(game().object[thing::castleDoor].locked, Tri::True);
    EXPECT_EQ(game().object[thing::castleDoor].closed, Tri::True);
    EXPECT_EQ(game().player.location, place::ruinedCastle);
}

// The door is one object with a single locked and a single closed state, but each side has its own
// exit status. The scene works the door from both sides and checks which exit follows which
// command.
TEST_F(Wilds, CastleDoorEachSideKeepsItsOwnExit)
{
    game().player.location = place::ruinedCastle;
    carry(thing::largeKey);
    // Unlocking does not open: E is still refused after the key turns, with a message for a closed
    // door instead of a locked one. Only OPEN lets the player through.
    play({
        {"USE KEY", "at last the large key turns"},
        {"USE THE LARGE KEY", "The door to the castle is already unlocked."},
        {"E", "The door is closed."},
        {"PICK LOCK", "The door to the castle is already unlocked."},
        {"OPEN THE DOOR", "Inside, to the east, all is dark."},
        {"OPEN DOOR", "The door is already open."},
    });
    EXPECT_EQ(game().object[thing::castleDoor].locked, Tri::False);
    EXPECT_EQ(game().object[thing::castleDoor].closed, Tri::False);
    EXPECT_TRUE(game().location[place::ruinedCastle].exitStatus[E].is_open());

    play({{"GO INSIDE", "You enter the castle."}});
    // Everything below is typed from inside, where the same words can have other effects, so the
    // test stops if the player did not get in.
    ASSERT_EQ(game().player.location, place::insideCastle);

    // Inside, USE KEY always locks, but only a shut door; only UNLOCK or the longer phrases open
    // the lock again.
    play({
        {"USE KEY", "You cannot lock the door."},
        {"LOCK DOOR", "You cannot lock the door."},
        {"X DOOR", "to the west, the way you came in"},
        {"W", "You go West."},
        {"E", "You go East."},
        {"CLOSE DOOR", "You close the door to the castle."},
        {"USE KEY", "You lock the door with the large key."},
        {"W", "The door to the castle is locked."},
        {"OPEN DOOR", "The door to the castle is locked."},
        {"USE KEY", "You cannot lock the door."},
        {"USE THE KEY TO UNLOCK THE CASTLE", "You unlock the door with the large key."},
        {"W", "The door is closed."},
        {"LEAVE", "You cannot do that. The door is closed."},
        {"UNLOCK DOOR", "The door to the castle is already unlocked."},
        {"SHUT DOOR", "The door is already closed."},
        {"OPEN DOOR", "You open the door to the castle."},
    });
    EXPECT_EQ(game().object[thing::castleDoor].locked, Tri::False);
    EXPECT_TRUE(game().location[place::insideCastle].exitStatus[W].is_open());
    play({{"CLOSE THE DOOR", "You close the door to the castle."}});
    // Compares the exit's stored message in full instead of typing W, which shows that closing the
    // door rewrites the status of this side.
    EXPECT_EQ(game().location[place::insideCastle].exitStatus[W].message(), "The door to the castle is closed.");
    // Closed from inside: the way in from outside still reads as it did.
    EXPECT_TRUE(game().location[place::ruinedCastle].exitStatus[E].is_open());

    play({{"OPEN DOOR", "You open the door to the castle."}, {"EXIT", "You leave the castle."}});
    EXPECT_EQ(game().player.location, place::ruinedCastle);
    // Works through the door from outside. It must be closed before it can be locked, and the
    // refusal at E changes from closed to locked as each step is taken.
    play({
        {"LOCK THE DOOR WITH THE LARGE KEY", "You cannot lock the door."},  // open, it cannot be locked
        {"E", "You go East."},
        {"W", "You go West."},
        {"CLOSE DOOR", "You close the door to the castle."},
        {"CLOSE DOOR", "The door is already closed."},
        {"E", "The door to the castle is closed."},
        {"LOCK THE DOOR WITH THE LARGE KEY", "You lock the door with the large key."},
        {"E", "The door to the castle is locked."},
        {"LOCK DOOR", "You cannot lock the door."},
    });
    EXPECT_EQ(game().object[thing::castleDoor].locked, Tri::True);
    // Without the key, the way back in is shut for good.
    game().object[thing::largeKey].location = place::ruinedCastle;
    // The key lies at the player's feet here, and the refusal shows that it has to be carried to
    // count.
    play({{"UNLOCK DOOR", "You have no key that fits it."}});
}

TEST_F(Wilds, CoffinHidesTheVampireUntilOpened)
{
    // These commands come before the lid is lifted, so each must answer as though no vampire were
    // there, even when the player names him.
    game().player.location = place::insideCastle;
    play({
        {"TALK TO THE VAMPIRE", "There is nothing here to talk to."},  // the rule's own failure text
        {"ATTACK VAMPIRE", "You see no such thing here."},
        {"ATTACK", "What do you want to attack?"},
        {"CLOSE COFFIN", "The coffin is already closed."},
    });
    Reply opened = type("LIFT UP THE COFFIN LID");
    EXPECT_TRUE(opened.says("You open the coffin and peer inside."));
    EXPECT_TRUE(opened.says("You can see:~a vampire, staring at you and smiling"));
    EXPECT_TRUE(game().object[thing::vampire].visible);
    EXPECT_EQ(game().object[thing::coffin].closed, Tri::False);

    play({
        {"OPEN COFFIN", "The coffin is already open."},
        {"SAY HELLO TO THE VAMPIRE", "armed with the stake and the cross"},
        {"TALK", "armed with the stake and the cross"},
        // Attacking him empty-handed: the garlic rule takes ATTACK alone, and he has no garlic to fear.
        {"ATTACK", "You cannot do that."},
        {"SHOW GARLIC TO THE VAMPIRE", "You are not carrying any garlic."},
        {"SHOW CROSS TO VAMPIRE", "You are not holding the crucifix."},
    });
    carry(thing::garlic);
    // The same lone ATTACK was refused a moment ago. Having the garlic in hand is what changes the
    // answer.
    play({{"ATTACK", "Garlic may trouble my disciples"}, {"USE GARLIC", "With shaking hands you stow the garlic away."}});
    EXPECT_EQ(game().object[thing::garlic].location, place::carried);
    // Garlic neither wins nor kills: the player is still in the castle, not at one of the two
    // endings.
    EXPECT_EQ(game().player.location, place::insideCastle);

    play({{"SHUT THE LID", "You close the coffin."}});
    // Closing the lid undoes what opening it did to the vampire's flag, so talking to him fails
    // again just as it did at the start.
    EXPECT_FALSE(game().object[thing::vampire].visible);
    EXPECT_EQ(game().object[thing::coffin].closed, Tri::True);
    play({{"TALK TO VAMPIRE", "There is nothing here to talk to."}});
}

// The endings in the castle: what is carried, whether the coffin is open, and the words used.
struct Ending {
    bool stake;
    bool crucifix;
    // When false, the lid is not touched at all and the coffin keeps the shut state of a new game.
    bool coffinOpen;
    const char* command;
    // Serves twice: it is the place the player must end up in, and it decides which closing
    // message the reply must carry.
    int endsAt;
    const char* says;
};

// A short name that stays put when cases are added: what is carried, the lid, the words typed.
std::string ending_name(const Ending& e)
{
    // The std::string around the first part is needed because two plain character pointers cannot
    // be added. Crucifix alone, lid open and SHOW CROSS give CrossOpenCoffin_SHOW_CROSS.
    std::string name = std::string(e.stake ? "Stake" : "") + (e.crucifix ? "Cross" : "");
    // A case with nothing carried would otherwise begin with the coffin. With the lid shut and
    // KILL typed, the name is EmptyHandedShutCoffin_KILL.
    if (name.empty()) name = "EmptyHanded";
    name += e.coffinOpen ? "OpenCoffin_" : "ShutCoffin_";
    // GoogleTest accepts only letters, digits and underscores in these names, and they must be
    // unique within the suite. Spaces are the only characters replaced, so a command with
    // punctuation would need more handling.
    for (const char* c = e.command; *c != '\0'; ++c) name += *c == ' ' ? '_' : *c;
    return name;
}

// GoogleTest finds this by argument lookup when it prints a parameter, so it must stay in the same
// namespace as Ending. Without it a failure would show the raw bytes of the struct.
void PrintTo(const Ending& e, std::ostream* os) { *os << ending_name(e); }

// Taking Wilds as the base gives each case a fresh game and the carry() helper, and the second
// base supplies GetParam().
class VampireEnding : public Wilds, public ::testing::WithParamInterface<Ending> {};

TEST_P(VampireEnding, EndsTheStoryWhereItShould)
{
    const Ending& e = GetParam();
    game().player.location = place::insideCastle;
    if (e.stake) carry(thing::stake);
    if (e.crucifix) carry(thing::crucifix);
    if (e.coffinOpen) {
        // An assertion, because a case meant for an open coffin would test something else if the
        // lid had stayed shut.
        ASSERT_TRUE(type("OPEN COFFIN").says("You open the coffin and peer inside."));
    }

    Reply reply = type(e.command);
    EXPECT_TRUE(reply.says(e.says)) << reply.flat();
    // Each ending has its own closing line, so a reply that told the right story but closed with
    // the wrong message would still fail.
    EXPECT_TRUE(reply.says(e.endsAt == place::endCompleted ? victory : theEnd)) << reply.flat();
    EXPECT_EQ(game().player.location, e.endsAt);
}

// The rows matter as contrasts. With the crucifix alone and the lid open, SHOW CROSS is fatal
// while SHOW CROSS TO VAMPIRE wins, so the wording decides. The lambda names each case through
// ending_name(), so adding or moving rows does not rename the others.
INSTANTIATE_TEST_SUITE_P(
    Castle, VampireEnding,
    ::testing::Values(
        // Stake and crucifix together win, even with the lid still shut.
        Ending{true, true, false, "KILL VAMPIRE", place::endCompleted, "crumbles to dust"},
        Ending{true, true, true, "USE THE STAKE AND THE CROSS", place::endCompleted, "crumbles to dust"},
        Ending{true, true, true, "KILL", place::endCompleted, "crumbles to dust"},
        // Anything less, in rule 28's words, is death, coffin open or not.
        Ending{false, true, false, "KILL THE VAMPIRE", place::endFailed, "white, pointed teeth"},
        Ending{false, true, true, "SHOW CROSS", place::endFailed, "white, pointed teeth"},
        Ending{true, false, true, "HIT THE VAMPIRE WITH THE STAKE", place::endFailed, "white, pointed teeth"},
        Ending{false, false, false, "KILL", place::endFailed, "white, pointed teeth"},
        // The crucifix held out by name before the open coffin is enough.
        Ending{false, true, true, "SHOW CROSS TO VAMPIRE", place::endCompleted, "hisses with rage"},
        Ending{false, true, true, "ATTACK VAMPIRE", place::endCompleted, "hisses with rage"},
        Ending{false, true, true, "ATTACK THE VAMPIRE WITH THE CRUCIFIX", place::endCompleted,
               "hisses with rage"},
        Ending{false, true, true, "DISPLAY CRUCIFIX", place::endCompleted, "hisses with rage"}),
    [](const ::testing::TestParamInfo<Ending>& info) { return ending_name(info.param); });

}  // namespace
