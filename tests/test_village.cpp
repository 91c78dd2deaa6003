// The village played from the journal page: the tavern, the Carpenter, the well, the church,
// the cemetery, the monastery, the grove and field, and the gypsy camp.
#include <initializer_list>
#include <string>

#include <gtest/gtest.h>

#include "game_session.h"
#include "world/names.h"

namespace {

// One command and a piece of the game's answer to it ("" when only the effect matters).

constexpr const char* theEnd = "Your adventure is over. Enter 'UNDO' to take back your last move, or 'RESTART' to try again.";

// Walks scripted command sequences through the running game and checks the replies together with
// the places, objects and exits they leave behind. The tests and helpers all act on the one game
// reached through game(), so every command builds on the state left by those before it. A test
// normally begins with to_square(), which types START, and then chains the fetch helpers, each of
// which sets out from the village square and returns there. Their order matters where one needs
// what another brings: fetch_crucifix() spends the small key, so fetch_small_key() must come
// first.
class Village : public ::testing::Test {
protected:
    // GoogleTest calls this before each test, so no test inherits another's game. A test that
    // needs several games within one body, such as a loop over attacks, must call new_game() again
    // itself.
    void SetUp() override { new_game(); }


    // Types commands whose answers belong to other scenes, and checks where the walk ends.
    static void walk(std::initializer_list<const char*> commands, int endsAt)
    {
        // The replies are dropped, so a command that is refused shows up only if it changes where
        // the walk ends. That is why the fetch helpers also check that the thing they went for is
        // really carried.
        for (const char* command : commands) type(command);
        // A fatal assertion returns only from the function it stands in. When a walk ends in the
        // wrong place the calling test still runs on, so the first failure reported is the one to
        // look at; the later ones usually follow from it.
        ASSERT_EQ(game().player.location, endsAt);
    }

    // Out of the inn with the hairpin, to the village square (19).
    static void to_square()
    {
        // The hairpin has to be in hand before PICK LOCK, which is why the table comes first. The
        // player still carries it at the square, and the shop and church tests rely on that.
        walk({"START", "EXAMINE TABLE", "TAKE HAIRPIN", "OPEN DOOR", "S", "PICK LOCK", "OPEN DOOR", "S", "E"},
             place::villageSquare);
    }
    // The old man's small key, from the square and back.
    static void fetch_small_key()
    {
        // Two moves west reach the village green and two moves east undo them. The walk has to
        // begin at the square, because the same moves from elsewhere would lead to another place.
        walk({"W", "W", "TALK TO THE MAN", "TAKE KEY", "E", "E"}, place::villageSquare);
        ASSERT_EQ(game().object[thing::smallKey].location, place::carried);
    }
    // The crucifix from the church, which the small key opens; back to the square.
    static void fetch_crucifix()
    {
        // UNLOCK DOOR breaks the small key, so this can run only once for each key fetched. PRAY
        // must come before TAKE CRUCIFIX, since the prayer is what brings the crucifix into view.
        // The way back, W, NE, N, retraces S, SW, E in reverse.
        walk({"S", "SW", "UNLOCK DOOR", "OPEN DOOR", "E", "PRAY", "TAKE CRUCIFIX", "W", "NE", "N"},
             place::villageSquare);
        ASSERT_EQ(game().object[thing::crucifix].location, place::carried);
    }
    // The rope from the grove, then the coin from the bottom of the well; back to the square.
    static void fetch_rope_and_coin()
    {
        // Three moves west and one north reach the grove. Of the four moves east, three return to
        // the square and the fourth reaches the well. DOWN ties the rope there, so the player
        // comes back with the coin but without the rope.
        walk({"W", "W", "W", "N", "TAKE ROPE", "S", "E", "E", "E", "E", "DOWN", "TAKE COIN", "UP", "W"},
             place::villageSquare);
        ASSERT_EQ(game().object[thing::coin].location, place::carried);
    }
    // The dagger from the dead man in the boat, and with it the ruby from the wolf's cave.
    static void fetch_dagger_and_ruby()
    {
        // The dagger is collected before the cave because KILL WOLF relies on it. The route back
        // does not retrace the way out: it turns aside to the cave, and only its last N, E, E undo
        // the opening W, W, S by way of the green.
        walk({"W", "W", "S", "SW", "S", "SE", "S", "S", "S", "EXAMINE BOAT", "EXAMINE MAN", "TAKE DAGGER",
              "N", "N", "N", "NW", "NW", "S", "KILL WOLF", "S", "EXAMINE BODY", "TAKE RUBY", "N", "N", "NE",
              "E", "N", "E", "E"},
             place::villageSquare);
        // Both things are checked because the walk ignores replies: a TAKE that failed would still
        // end at the square, and the tests that offer the ruby or use the dagger would then fail
        // for a misleading reason.
        ASSERT_EQ(game().object[thing::dagger].location, place::carried);
        ASSERT_EQ(game().object[thing::ruby].location, place::carried);
    }
};

// A single rum object stands for every bottle the player can take. While it is nowhere, the shelf
// answers for it; taking it puts it in the hand, and after it is spilled the next TAKE brings the
// same object back.
TEST_F(Village, TavernHandsOutTheOneBottleOfRumAgainAndAgain)
{
    to_square();
    walk({"N"}, place::tavern);
    play({
        {"ENTER", "It gives easily"},
        {"EXAMINE RUM", "The bottles on the shelf are old and dusty"},
        {"DRINK RUM", "try a swig"},
        {"OPEN BOTTLE", "You push the cork back in"},
    });
    EXPECT_EQ(game().player.location, place::insideTavern);
    // Examining, drinking and opening were all answered by the shelf, so the object itself must
    // not have entered the world yet.
    EXPECT_EQ(game().object[thing::rum].location, place::nowhere);

    // The reply is kept instead of being run through play() because the test must also show what
    // is absent from it: taking the bottle must not print a list of the place.
    Reply taken = type("TAKE THE BOTTLE OF RUM");
    EXPECT_TRUE(taken.says("You take a bottle of rum."));  // the name it has in the inventory
    EXPECT_EQ(taken.flat().find("You can see:"), std::string::npos);
    EXPECT_EQ(game().object[thing::rum].location, place::carried);
    // Location alone does not describe the bottle. Further on it lies in the tavern with visible
    // false, so a TAKE that set only the location could leave the player holding a bottle that
    // cannot be seen.
    EXPECT_TRUE(game().object[thing::rum].visible);
    EXPECT_TRUE(game().object[thing::rum].list);

    play({
        {"TAKE RUM", "You already have a bottle of rum and there is no need to carry any more."},
        {"EXAMINE RUM", "The bottle is full of very strong rum."},
        // On the tavern floor the shelf still answers first.
        {"DROP RUM", "You drop the bottle of rum."},
        {"EXAMINE RUM", "The bottles on the shelf are old and dusty"},
        // Smashing a bottle from the shelf spills this one, out of sight on the floor.
        {"SMASH BOTTLE", "The rum spills out on to the floor, uselessly."},
    });
    // A spilled bottle is hidden, not removed: it keeps its location in the tavern while visible
    // goes false. The TAKE RUM that follows has to move it to the hand and make it visible again,
    // which the checks after LEAVE confirm.
    EXPECT_EQ(game().object[thing::rum].location, place::insideTavern);
    EXPECT_FALSE(game().object[thing::rum].visible);

    play({
        {"TAKE RUM", "You take a bottle of rum."},
        {"LEAVE", "You leave the tavern."},
    });
    EXPECT_EQ(game().player.location, place::tavern);
    EXPECT_EQ(game().object[thing::rum].location, place::carried);
    EXPECT_TRUE(game().object[thing::rum].visible);

    // Away from the tavern: the full bottle in the hands or at the feet.
    play({
        {"EXAMINE BOTTLE OF RUM", "The bottle is full of very strong rum."},
        {"DROP RUM", "You drop the bottle of rum."},
        {"EXAMINE THE BOTTLES", "The bottle is full of very strong rum."},
        {"TAKE RUM", "You take the bottle of rum."},  // the built-in TAKE outside the tavern
        {"GO INTO THE VILLAGE TAVERN", "It gives easily"},
        {"GO OUTSIDE THE PUB", "You leave the tavern."},
    });
}

// The Carpenter is three objects, one living, one paid and one dead, and the visible flags say
// which of them is present. Whatever changes his state must hide the old object as well as show
// the new one, or two of them would answer at once.
TEST_F(Village, CarpenterGuardsTheStakeUntilPaid)
{
    to_square();
    walk({"S"}, place::shoppe);
    play({
        {"TAKE STAKE", "One gold coin, and the stake is yours."},
        {"CHAT CARPENTER", "My family has lived in this village for generations."},
        {"CALL CARPENTER", "My family has lived in this village for generations."},
        {"SAY HELLO TO THE CARPENDER", "My family has lived in this village for generations."},
        {"BUY STAKE", "You are not holding a coin."},
        {"GIVE HAIRPIN TO CARPENTER", "Not even jewels."},
        {"DROP HAIRPIN", "Not even jewels."},  // nothing can be put down in front of him
        {"OFFER HAIRPIN", "Fair pay for a fair day's work."},
        {"OFFER RUBY TO THE CARPENTER", "You are not holding a ruby."},
        {"ENTER THE CARPENTERS SHOPPE", "this is my home as well as my workshop"},
        {"GO IN", "this is my home as well as my workshop"},
    });
    // None of the refused gifts and offers may move anything. DROP HAIRPIN is the case to watch,
    // as an ordinary drop would leave the hairpin on the shop floor.
    EXPECT_EQ(game().object[thing::stake].location, place::shoppe);
    EXPECT_EQ(game().object[thing::hairpin].location, place::carried);

    // fetch_rope_and_coin() counts its moves from the square, so the player has to step out of the
    // shop before it is called and back in afterwards.
    walk({"N"}, place::villageSquare);
    fetch_rope_and_coin();
    walk({"S"}, place::shoppe);
    play({{"GIVE COIN TO CARPENTER", "A deal is a deal"}});
    EXPECT_TRUE(game().object[thing::carpenterPaid].visible);
    EXPECT_FALSE(game().object[thing::carpenter].visible);
    EXPECT_FALSE(game().object[thing::deadCarpenter].visible);
    // The coin is left in the shop but hidden, so it counts as spent: TAKE COIN is refused below
    // although the coin lies in the same place as the player.
    EXPECT_EQ(game().object[thing::coin].location, place::shoppe);
    EXPECT_FALSE(game().object[thing::coin].visible);

    play({
        {"TAKE STAKE", "You take the wooden stake."},
        {"TAKE STAKE", "You are already carrying the wooden stake."},
        {"TAKE COIN", "You cannot take that."},
        // Once paid he asks for nothing more than he had.
        {"GIVE COIN", "You are not carrying a coin."},
    });
    EXPECT_EQ(game().object[thing::stake].location, place::carried);
}

// The same payment in other words, with HAND for GIVE and the man for the Carpenter. This one
// checks only the form of the reply: the deal is announced without a list of what lies in the
// shop.
TEST_F(Village, CarpenterPaymentShowsNoObjectList)
{
    to_square();
    fetch_rope_and_coin();
    walk({"S"}, place::shoppe);
    Reply paid = type("HAND THE COIN TO THE MAN");
    EXPECT_TRUE(paid.says("A deal is a deal"));
    EXPECT_EQ(paid.flat().find("You can see:"), std::string::npos);
}

// The ruby is offered and refused first, so the player still holds it when the Carpenter dies. The
// second half needs it in hand to show that a dead man no longer turns down a gift.
TEST_F(Village, CarpenterKilledWithTheDagger)
{
    to_square();
    fetch_dagger_and_ruby();
    walk({"S"}, place::shoppe);
    play({
        {"OFFER RUBY TO CARPENTER", "I am no thief"},
        {"GIVE RUBY TO CARPENTER", "Not even jewels."},
    });
    EXPECT_EQ(game().object[thing::ruby].location, place::carried);

    Reply killed = type("KILL THE CARPENTER WITH THE DAGGER");
    EXPECT_TRUE(killed.says("the dagger finds his heart"));
    // Unlike the payment, the killing does list the shop, so the player sees at once that the
    // stake can be taken.
    EXPECT_TRUE(killed.says("You can see:~a wooden stake"));
    EXPECT_EQ(game().player.location, place::shoppe);
    EXPECT_TRUE(game().object[thing::deadCarpenter].visible);
    EXPECT_FALSE(game().object[thing::carpenter].visible);
    EXPECT_FALSE(game().object[thing::carpenterPaid].visible);
    // The shop's description must be replaced and not merely added to: the line about his body has
    // to be there and the one about him watching has to be gone.
    EXPECT_NE(game().location[place::shoppe].description.find("The Carpenter lies dead in the dirt."),
              std::string::npos);
    EXPECT_EQ(game().location[place::shoppe].description.find("watches you in silence"), std::string::npos);

    play({
        {"LOOK", "The Carpenter lies dead in the dirt."},
        {"TAKE STAKE", "You take the wooden stake."},
        {"KILL CARPENTER", "You think better of it."},  // no rule once he is dead
    });
    EXPECT_EQ(game().object[thing::stake].location, place::carried);

    // The dead man neither speaks, nor bars his door, nor turns down what he is offered.
    for (const char* line : {"TALK TO THE CARPENTER", "ENTER THE WORKSHOP", "OFFER RUBY TO CARPENTER", "BUY STAKE",
                             "GIVE RUBY TO CARPENTER", "DROP RUBY"}) {
        // The six lines are played one after another in the same game, and each reply is checked
        // against all five phrases of the living man, thirty checks in all. Order counts: the ruby
        // must still be in hand when OFFER RUBY is typed, before anything gives it away.
        const Reply reply = type(line);
        for (const char* living : {"My family", "I am sorry", "I am no thief", "Not even jewels", "Money is what"})
            EXPECT_FALSE(reply.says(living)) << line << ":\n" << reply.flat();
    }
    // The loop above proves only what is not said, and an empty reply would pass it. These two
    // lines pin down what the player is told instead.
    EXPECT_TRUE(type("TALK TO THE CARPENTER").says("There is nothing here to talk to."));
    EXPECT_TRUE(type("ENTER THE WORKSHOP").says("you have no wish to go in"));
    // A gift is no longer his to refuse: dropped, it lies in the dirt.
    EXPECT_EQ(game().object[thing::ruby].location, place::shoppe);
}

TEST_F(Village, CarpenterIsTooStrongWithoutTheDagger)
{
    // Each attack ends the game, so every round starts a new one and walks to the shop again. The
    // player has no dagger in any of them, not even when the command names it, and the misspelt
    // name must still be understood as the Carpenter.
    for (const char* attack : {"KILL", "ATTACK CARPENTER", "STAB THE MAN", "THROW DAGGER AT CRAPENTER"}) {
        SCOPED_TRACE(attack);
        new_game();
        to_square();
        walk({"S"}, place::shoppe);
        Reply reply = type(attack);
        EXPECT_TRUE(reply.says("You are no match for the Carpenter."));
        EXPECT_TRUE(reply.says(theEnd));
        EXPECT_EQ(game().player.location, place::endFailed);
        // Losing the fight must leave him alive. Only the player's place changes, to the failed
        // ending.
        EXPECT_TRUE(game().object[thing::carpenter].visible);
    }
}

TEST_F(Village, WellWithTheRope)
{
    to_square();
    // The walk is spelled out because fetch_rope_and_coin() would already have tied the rope and
    // taken the coin, and the first descent is what is tested here.
    walk({"W", "W", "W", "N", "TAKE ROPE", "S", "E", "E", "E", "E"}, place::well);

    // Tying the rope: no list of the place left behind, then the bottom of the well.
    Reply down = type("DOWN");
    EXPECT_TRUE(down.says("You tie the rope to the edge of the well and climb slowly down."));
    EXPECT_TRUE(down.says("You can see:~a coin"));
    // This reply covers two places, the well being left and the bottom being reached. A list of
    // the well would name a rope, while the line about tying says the rope, so the search does not
    // trip over that wording.
    EXPECT_EQ(down.flat().find("a rope"), std::string::npos);
    EXPECT_EQ(game().player.location, place::bottomOfWell);
    // Once tied, the rope belongs to the well and not to the player. That is why the later
    // descents say they use the rope, and why TAKE ROPE at the top unties it.
    EXPECT_EQ(game().object[thing::rope].location, place::well);

    play({
        {"TAKE COIN", "You take the coin."},
        {"U", "You climb up the rope, out of the well."},
    });
    EXPECT_EQ(game().player.location, place::well);
    EXPECT_EQ(game().object[thing::coin].location, place::carried);

    // The rope stays tied at the top.
    play({
        {"D", "Using the rope, you climb slowly down the well."},
        {"USE ROPE", "You climb up the rope, out of the well."},
        {"CLIMB", "Using the rope, you climb slowly down the well."},
        {"LEAVE THE WELL", "You climb up the rope, out of the well."},
    });
    EXPECT_EQ(game().player.location, place::well);

    // Tied, it reads as tied; taken, it is untied, and only a skipping rope again.
    play({
        {"EXAMINE ROPE", "The rope is tied fast to the edge of the well"},
        {"TAKE ROPE", "You untie the rope from the well and take it."},
        {"EXAMINE ROPE", "You suspect that it once served as a skipping rope."},
        {"W", "You go West."},
        {"USE ROPE", "too long for one person to turn"},
        {"SKIP", "too long for one person to turn"},
        {"PLAY WITH THE SKIPPING ROPE", "too long for one person to turn"},
        {"E", "You go East."},
        {"TIE ROPE TO THE WELL", "You tie the rope to the edge of the well and climb slowly down."},
    });
    // Tying the rope by name also climbs down, just as DOWN did the first time, so the player ends
    // at the bottom without a further move.
    EXPECT_EQ(game().player.location, place::bottomOfWell);
    // A rope dropped by the well, not tied, is taken as any other thing.
    play({
        {"U", "You climb up the rope, out of the well."},
        {"TAKE ROPE", "You untie the rope"},
        {"DROP ROPE", "You drop the rope."},
        {"TAKE ROPE", "You take the rope."},
    });
}

TEST_F(Village, WellWithoutTheRope)
{
    to_square();
    walk({"E"}, place::well);
    play({
        {"DOWN", "You cannot get down the well. You will need a rope."},
        {"GO DOWN", "You cannot get down the well. You will need a rope."},
        {"LOOK DOWN THE WELL", "without a rope you would never reach the bottom"},
        {"USE ROPE", "You see no such thing here."},
    });
    EXPECT_EQ(game().player.location, place::well);
    // The refusal is also held by the exit itself, so the wording is checked there as well as in
    // the replies to DOWN and GO DOWN.
    EXPECT_EQ(game().location[place::well].exitStatus[Down].message(), "You cannot get down the well. You will need a rope.");

    Reply jumped = type("JUMP");
    EXPECT_TRUE(jumped.says("Mercifully, you lose consciousness."));
    EXPECT_TRUE(jumped.says(theEnd));
    EXPECT_EQ(game().player.location, place::endFailed);
}

// One door object serves both sides, but each side has its own exit: E from the churchyard and W
// from inside. The exits are not kept in step with the door or with each other, so the test checks
// door and exits separately after each change.
TEST_F(Village, ChurchDoorFromBothSides)
{
    to_square();
    walk({"S", "SW"}, place::church);
    play({
        {"UNLOCK DOOR", "You cannot unlock the door."},
        {"OPEN DOOR", "You cannot open the door. It is locked."},
        {"E", "The door is locked."},
        {"ENTER", "You cannot do that. The door is closed."},
        {"PICK LOCK", "You work at the lock with the hairpin"},
        {"DROP HAIRPIN", "You drop the hairpin."},
        {"PICK THE LOCK WITH THE HAIRPIN", "You try to pick the lock, but after a while you are forced to give up."},
        {"TAKE HAIRPIN", "You take the hairpin."},
    });
    // The hairpin that opens the inn must fail here, whether it is used or missing. Trying it must
    // leave the lock as it was.
    EXPECT_EQ(game().object[thing::churchDoor].locked, Tri::True);

    walk({"NE", "N"}, place::villageSquare);
    fetch_small_key();
    walk({"S", "SW"}, place::church);

    // The small key turns once and breaks.
    play({{"PUT THE KEY IN THE LOCK", "the key snaps in two"}});
    // Unlocking does not open the door: locked becomes false while closed stays true, and the
    // exit's message changes from locked to closed to match.
    EXPECT_EQ(game().object[thing::churchDoor].locked, Tri::False);
    EXPECT_EQ(game().object[thing::churchDoor].closed, Tri::True);
    // The broken key stays at the church, hidden. Its location has to leave the player's hand too,
    // or rules that ask whether it is carried would go on accepting it.
    EXPECT_EQ(game().object[thing::smallKey].location, place::church);
    EXPECT_FALSE(game().object[thing::smallKey].visible);
    EXPECT_EQ(game().location[place::church].exitStatus[E].message(), "The door is closed.");

    play({
        {"UNLOCK DOOR", "The church door is already unlocked."},
        {"USE HAIRPIN", "The door to the church is already unlocked."},
        {"E", "The door is closed."},
        {"GO IN", "You cannot do that. The door is closed."},
        {"OPEN THE CHURCH DOOR", "The church door opens inwards"},
        {"OPEN DOOR", "The church door is already open."},
        {"ENTER THE CHURCH", "You enter the church."},
    });
    EXPECT_EQ(game().object[thing::churchDoor].closed, Tri::False);
    EXPECT_TRUE(game().location[place::church].exitStatus[E].is_open());
    EXPECT_EQ(game().player.location, place::insideChurch);

    // Closing from inside leaves the outside's way as it was.
    play({
        {"OPEN DOOR", "The church door is already open."},
        {"SHUT THE DOOR", "You close the door to the church."},
        {"CLOSE DOOR", "The door is already closed."},
        {"W", "The door is closed."},
        {"LEAVE", "You cannot do that. The door is closed."},
        {"LOCK DOOR", "You cannot lock the door."},
        {"UNLOCK DOOR", "The church door is already unlocked."},
    });
    // After SHUT THE DOOR the inside exit W reads closed and the door object is closed, yet the
    // outside exit E is still open. Code that updated both exits together would break this check.
    EXPECT_EQ(game().location[place::insideChurch].exitStatus[W].message(), "The door is closed.");
    EXPECT_TRUE(game().location[place::church].exitStatus[E].is_open());
    EXPECT_EQ(game().object[thing::churchDoor].closed, Tri::True);

    play({
        {"OPEN THE CHURCH", "daylight pours into the church"},
        {"GO OUTSIDE", "You leave the church."},
        {"CLOSE DOOR", "You close the door to the church."},
        {"E", "The door is closed."},
        {"LOCK THE CHURCH DOOR", "You cannot lock the door."},
        {"OPEN DOOR", "The church door opens inwards"},
        {"E", "You go East."},
        {"W", "You go West."},
    });
    EXPECT_TRUE(game().location[place::insideChurch].exitStatus[W].is_open());
}

TEST_F(Village, ChurchLocksOnlyWithTheSmallKey)
{
    // In play the small key breaks in the lock, so locking again never succeeds. To show the
    // locking rules at work the broken key is put back into the player's hand.
    to_square();
    fetch_small_key();
    walk({"S", "SW", "UNLOCK DOOR"}, place::church);
    // Breaking the key changed both its location and its visible flag, so both have to be set back
    // for the rules to treat it as a key in the hand.
    game().object[thing::smallKey].location = place::carried;
    game().object[thing::smallKey].visible = true;

    play({
        {"LOCK DOOR", "You lock the door with the small key."},
        {"E", "The door to the church is locked."},
        {"OPEN DOOR", "You cannot open the door. It is locked."},
        {"UNLOCK DOOR WITH THE SMALL KEY", "the key snaps in two"},
    });
    // Unlocking from outside has just snapped the key a second time, so it is restored again
    // before the inside of the door is tried.
    game().object[thing::smallKey].location = place::carried;
    game().object[thing::smallKey].visible = true;
    play({
        {"OPEN DOOR", "The church door opens inwards"},
        {"E", "You go East."},
        {"CLOSE DOOR", "You close the door to the church."},
        {"LOCK DOOR", "You lock the door with the small key."},
        {"W", "The door to the church is locked."},
        {"OPEN DOOR", "You cannot open the door. It is locked."},
        {"PICK LOCK", "You work at the lock with the hairpin"},
        {"LOCK DOOR", "You cannot lock the door."},
    });
    // PICK LOCK from inside gets nowhere, and LOCK DOOR is refused while the door is already
    // locked although the key is in hand, so the door must still be locked here.
    EXPECT_EQ(game().object[thing::churchDoor].locked, Tri::True);
    EXPECT_TRUE(game().location[place::church].exitStatus[E].is_open());  // only the inside was locked

    play({{"UNLOCK DOOR", "You unlock the church door with the small key."}});
    EXPECT_EQ(game().object[thing::churchDoor].locked, Tri::False);
    EXPECT_EQ(game().object[thing::smallKey].location, place::carried);  // from inside the key does not break
    // Unlocking from inside takes the exit one step only, from locked to closed. OPEN DOOR is
    // still needed before the player can go west.
    EXPECT_EQ(game().location[place::insideChurch].exitStatus[W].message(), "The door is closed.");
    play({
        {"OPEN DOOR", "daylight pours into the church"},
        {"W", "You go West."},
    });
}

TEST_F(Village, PrayerInTheChurchShowsTheCrucifixOnce)
{
    to_square();
    fetch_small_key();
    walk({"S", "SW", "UNLOCK DOOR", "OPEN DOOR", "E"}, place::insideChurch);

    // The first prayer reveals the crucifix and lists it. KNEEL DOWN is then tried while the
    // crucifix still lies there, which shows that the sign is given once, not once for as long as
    // it is left untaken.
    Reply prayer = type("SAY A PRAYER");
    EXPECT_TRUE(prayer.says("the grey light through the faded glass"));
    EXPECT_TRUE(prayer.says("You can see:~a crucifix"));
    EXPECT_TRUE(game().object[thing::crucifix].visible);

    play({
        {"KNEEL DOWN", "You rise a little braver, but no sign is given."},
        {"TAKE CRUCIFIX", "You take the crucifix."},
        {"PRAY FOR HELP", "You rise a little braver, but no sign is given."},
    });
    EXPECT_EQ(game().object[thing::crucifix].location, place::carried);
}

TEST_F(Village, WomanAtTheCemeteryDrivenOffWithTheCrucifix)
{
    // The garlic from the kitchen drawer comes along, to be laughed at.
    walk({"START", "EXAMINE TABLE", "TAKE HAIRPIN", "OPEN DOOR", "S", "OPEN DRAWER", "TAKE GARLIC", "PICK LOCK",
          "OPEN DOOR", "S", "E"},
         place::villageSquare);
    // The garlic lies on the way out of the inn, so this test types its own walk instead of
    // calling to_square(). Checking it here keeps a missed TAKE from showing up only at the
    // cemetery.
    ASSERT_EQ(game().object[thing::garlic].location, place::carried);
    fetch_small_key();
    walk({"S", "SW", "S"}, place::cemetery);

    // Without the crucifix she holds the way.
    play({
        {"S", "The woman blocks your path."},
        {"KILL", "You cannot do that."},
        {"SHOW CROSS TO WOMAN", "You are not carrying a crucifix."},
        {"KILL WOMAN", "she dodges in a blur"},
        {"KILL THE VAMPIRE WITH THE DAGGER", "she dodges in a blur"},
        {"SHOW GARLIC TO THE WOMAN", "Garlic will not help you"},
        {"TALK TO THE WOMAN", "I serve Him"},
        {"READ THE EPITAPHS", "The gravestones are very old, their epitaphs half worn away."},
        {"EXAMINE STONES", "The gravestones are very old, their epitaphs half worn away."},
    });
    EXPECT_TRUE(game().object[thing::woman].visible);
    EXPECT_EQ(game().player.location, place::cemetery);

    // The church was passed without unlocking it, so the small key is still whole when
    // fetch_crucifix() needs it.
    walk({"N", "NE", "N"}, place::villageSquare);
    fetch_crucifix();
    walk({"S", "SW", "S"}, place::cemetery);
    // The same bare KILL was refused earlier. With the crucifix in hand it drives the woman off,
    // and the crucifix is not used up by it.
    play({{"KILL", "You hold up the crucifix."}});  // the bare KILL, crucifix in hand
    EXPECT_FALSE(game().object[thing::woman].visible);
    EXPECT_EQ(game().object[thing::crucifix].location, place::carried);
    EXPECT_TRUE(game().location[place::cemetery].exitStatus[S].is_open());
    EXPECT_NE(game().location[place::cemetery].description.find("the evil has gone"), std::string::npos);

    play({
        {"LOOK", "the evil has gone"},
        {"SHOW CROSS TO WOMAN", "You see no such thing here."},  // she is gone
        {"TALK TO THE WOMAN", "There is nothing here to talk to."},
        {"S", "You go South."},
    });
    EXPECT_EQ(game().player.location, place::monastery);
}

TEST_F(Village, CrucifixShownByNameOpensTheWaySouth)
{
    // Driving the woman off changes the cemetery for the rest of the game, so each wording needs a
    // new game with the key and crucifix fetched again.
    for (const char* deed : {"SHOW CROSS TO WOMAN", "USE THE CRUCIFIX", "ATTACK THE VAMPIRE WITH THE CROSS"}) {
        SCOPED_TRACE(deed);
        new_game();
        to_square();
        fetch_small_key();
        fetch_crucifix();
        walk({"S", "SW", "S"}, place::cemetery);
        play({{deed, "You hold up the crucifix."}});
        EXPECT_TRUE(game().location[place::cemetery].exitStatus[S].is_open());
    }
}

TEST_F(Village, BellAbbotBeadsAndTheLargeKey)
{
    // The small key must come before the crucifix. The coin and the ruby are both carried to the
    // camp, so the gypsies' refusal of the coin is tested while the player already holds the price
    // they ask.
    to_square();
    fetch_small_key();
    fetch_crucifix();
    fetch_rope_and_coin();
    fetch_dagger_and_ruby();

    // The gypsy camp: the beads are not for sale for a coin.
    walk({"W", "W", "W", "W"}, place::gypsyCamp);
    play({
        {"TALK TO THE GYPSIES", "They are worth a ruby at the very least."},
        {"EXAMINE BEADS", "They seem to be lit from within."},
        {"ASK GYSPY FOR BEADS", "They will cost you a ruby."},
        {"ASK THE LEADER FOR THE BEADS", "They will cost you a ruby."},
        {"TAKE BEADS", "They will cost you a ruby."},
        {"BUY BEADS", "That is not nearly enough"},
        {"GIVE THE LEADER THE COIN", "That is not nearly enough"},
    });
    // A refused price must cost nothing: the coin stays in the hand and the beads stay hidden.
    EXPECT_EQ(game().object[thing::coin].location, place::carried);
    EXPECT_FALSE(game().object[thing::beads].visible);

    // The ruby buys them, and the camp turns friendly.
    play({{"GIVE RUBY TO THE LEADER", "The beads are yours."}});
    EXPECT_TRUE(game().object[thing::beads].visible);
    // The ruby changes hands as the coin did in the shop: it is left at the camp and hidden, so
    // TAKE RUBY is refused.
    EXPECT_EQ(game().object[thing::ruby].location, place::gypsyCamp);
    EXPECT_FALSE(game().object[thing::ruby].visible);
    EXPECT_NE(game().location[place::gypsyCamp].description.find("smile at you and wave"), std::string::npos);
    play({
        {"LOOK", "smile at you and wave"},
        {"TAKE BEADS", "You take the beads."},
        {"TAKE RUBY", "You cannot take that."},
        {"GIVE COIN TO GYPSY", "Keep your coin. You may need it."},
        {"TALK TO LEADER", "Are you enjoying the beads?"},
        {"EXAMINE BEADS", "as if with an inner light"},  // in the hand now: the built-in EXAMINE
    });
    EXPECT_EQ(game().object[thing::beads].location, place::carried);
    EXPECT_EQ(game().object[thing::coin].location, place::carried);

    // Past the woman to the monastery.
    walk({"E", "E", "E", "E", "S", "SW", "S", "SHOW CROSS TO WOMAN", "S"}, place::monastery);
    play({
        {"TALK", "There is nothing here to talk to."},
        {"GIVE BEADS TO ABBOT", "You see no such thing here."},  // nobody at the gate yet
        {"CLIMB GATE", "There is no way into the monastery."},
        {"CLIMB UP THE GATE", "You try to climb up the gate, but it is impossible."},
    });
    // The man is hidden until the bell is rung, and GIVE BEADS TO ABBOT before that must be turned
    // down without losing the beads, which are needed below.
    EXPECT_FALSE(game().object[thing::peeringMan].visible);

    Reply rung = type("RING BELL");
    EXPECT_TRUE(rung.says("Who is there? What do you want?"));
    EXPECT_TRUE(rung.says("You can see:~a man, peering through a slit in the door"));
    EXPECT_TRUE(game().object[thing::peeringMan].visible);
    play({
        {"RING THE BELL", "nothing else comes of it"},
        {"TALK TO THE ABBOT", "Our hope failed when the sacred beads of St Marevin were taken."},
        {"KILL ABBOT", "You cannot reach the man to attack him."},
        {"KILL", "If you wish to quit the game, enter 'QUIT'."},
        {"OFFER COIN", "The man behind the slit looks away. He is not interested."},
    });

    Reply given = type("GIVE THE BEADS TO THE ABBOT");
    EXPECT_TRUE(given.says("The sacred beads of St Marevin!"));
    EXPECT_TRUE(given.says("You can see:~a large key"));
    EXPECT_TRUE(game().object[thing::largeKey].visible);
    EXPECT_FALSE(game().object[thing::peeringMan].visible);
    // The beads stay at the monastery, hidden, while the man disappears and the key comes into
    // view. The bell can bring him back, and he then answers as one who has already given his
    // help.
    EXPECT_EQ(game().object[thing::beads].location, place::monastery);
    EXPECT_FALSE(game().object[thing::beads].visible);

    play({
        {"TAKE KEY", "You take the large key."},
        {"TAKE BEADS", "You cannot take that."},
        {"TALK TO ABBOT", "You see no such thing here."},  // gone back to his prayers
        {"RING BELL", "Who is there? What do you want?"},
        {"TALK TO ABBOT", "I have given you all the help I can"},
    });
    EXPECT_EQ(game().object[thing::largeKey].location, place::carried);

    // With the beads gone to the monastery the gypsies still only laugh at the coin.
    walk({"N", "N", "NE", "N", "W", "W", "W", "W"}, place::gypsyCamp);
    // The beads are now at the monastery, so BUY BEADS finds nothing at the camp, while the coin
    // still gets the answer that follows the sale.
    play({{"BUY BEADS", "You see no such thing here."}, {"OFFER COIN", "Keep your coin. You may need it."}});
}

TEST_F(Village, GroveAndField)
{
    to_square();
    walk({"W", "W", "W"}, place::field);
    play({
        {"EXAMINE WHEAT", "ripe for the harvest"},
        {"TAKE SOME WHEAT", "You take some wheat."},
        {"COLLECT WHEAT", "You already have some wheat and there is no need to carry any more."},
    });
    EXPECT_EQ(game().object[thing::wheat].location, place::carried);
    EXPECT_TRUE(game().object[thing::wheat].visible);
    EXPECT_TRUE(game().object[thing::wheat].list);
    // Wheat in the hand is no longer the standing crop, so the field's description must not be
    // given even though the player has not left the field.
    Reply examined = type("EXAMINE WHEAT");  // in the hand: the built-in EXAMINE
    EXPECT_FALSE(examined.says("ripe for the harvest"));

    walk({"N"}, place::grove);
    play({
        {"CLIMB UP A TREE", "You climb one of them, find nothing up there"},
        {"TAKE ROPE", "You take the rope."},
        {"SKIP", "It was made for several players."},
    });
}

TEST_F(Village, GypsyCampRefusesEverythingButTheRuby)
{
    // This player comes without coin or ruby, so the offers fail for want of the thing itself,
    // while the wheat, which is carried, is refused by the gypsies.
    to_square();
    walk({"W", "W", "W", "TAKE WHEAT", "W"}, place::gypsyCamp);
    play({
        {"TAKE", "The gypsies laugh."},  // a bare TAKE grabs at a chicken
        {"CATCH THE HENS", "They go nowhere unless they choose to."},
        {"ENTER THE CARAVAN", "It is not for outsiders."},
        {"KILL THE GYPSIES LEADER", "A gentleman like you should know better"},
        {"PUNCH", "A gentleman like you should know better"},
        {"GIVE WHEAT TO LEADER", "The gypsies look away. They are not interested."},
        {"GIVE COIN", "You are not holding a coin."},
        {"GIVE RUBY TO LEADER", "You are not carrying a ruby."},
        {"HAIL LEADER", "They are worth a ruby at the very least."},
    });
    EXPECT_FALSE(game().object[thing::beads].visible);
    EXPECT_EQ(game().object[thing::wheat].location, place::carried);
}

TEST_F(Village, GypsiesNoLongerHoldTheBeadsTheAbbotHas)
{
    to_square();
    walk({"W", "W", "W", "W"}, place::gypsyCamp);
    // As the Abbot leaves them: out of sight at the monastery gate.
    game().object[thing::beads].location = place::monastery;
    // The state is set by hand to avoid the long walk by way of the church and the cemetery.
    // Location and visible are both changed, as giving the beads to the Abbot changes both.
    game().object[thing::beads].visible = false;
    for (const char* line : {"TAKE BEADS", "ASK LEADER FOR BEADS", "EXAMINE BEADS", "TALK TO THE LEADER"}) {
        const Reply reply = type(line);
        for (const char* held : {"steps quickly back", "lit from", "We found these"})
            EXPECT_FALSE(reply.says(held)) << line << ":\n" << reply.flat();
    }
    // No sale was played in this game, so the gypsies' later answer comes from where the beads are
    // and not from a record of the trade.
    EXPECT_TRUE(type("TALK TO THE LEADER").says("Are you enjoying the beads?"));
}

// The small key snaps in the church door; the old man's body must not give it back.
TEST_F(Village, TheBrokenKeyIsNeverFoundAgain)
{
    to_square();
    fetch_small_key();
    // The key is broken at the church before the old man is killed. The two moves west from the
    // square then bring the player to the green, where his body is searched.
    walk({"S", "SW", "UNLOCK DOOR", "NE", "N", "W", "W", "KILL MAN"}, place::villageGreen);
    const Reply searched = type("EXAMINE MAN");
    EXPECT_TRUE(searched.says(game().object[thing::deadOldMan].descriptionLong));
    // The body must give its plain description and nothing more. A search that made the key
    // visible again would announce it here, so the flag and the location are checked as well.
    EXPECT_FALSE(searched.says("You find:")) << searched.flat();
    EXPECT_FALSE(game().object[thing::smallKey].visible);
    EXPECT_EQ(game().object[thing::smallKey].location, place::church);
    EXPECT_TRUE(type("TAKE KEY").says("You cannot take that."));
    walk({"E", "E", "S", "SW"}, place::church);
    // Here the broken key is in the same place as the player, so only its visible flag keeps it
    // out of the list and out of reach.
    EXPECT_FALSE(type("LOOK").says("a small key"));
    EXPECT_TRUE(type("TAKE KEY").says("You cannot take that."));
}

}  // namespace
