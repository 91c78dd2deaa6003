// The rules of the wild half of the map: the forest, the river, the beach,
// the wolf's cave, the drunken men at the bridge (and the rum wherever it goes)
// and the castle, where the story ends in victory or death.
#include "world/names.h"
#include "world/vocabulary.h"
#include "world/world.h"

namespace {

// Word lists that two or three rules answer alike, told apart by what they recognise.

// The wolf attacked, without the dagger (21) or with it (22).
const Words attackWolfVerbs = {"KILL", "ATTACK", "STAB"};
// Each phrase is what follows the verb, so KILL plus WOLF WITH KNIFE makes one command. Forms with
// and without THE are spelled out one by one, and the same weapon goes by both dagger and knife.
// Naming the weapon decides nothing: KILL WOLF WITH KNIFE typed with no dagger in hand still
// belongs to rule 21, and the player dies.
const Words attackWolfNouns = {
    "WOLF", "THE WOLF", "WOLF WITH DAGGER", "THE WOLF WITH THE DAGGER", "WOLF WITH THE DAGGER",
    "THE WOLF WITH DAGGER", "WOLF WITH KNIFE", "THE WOLF WITH THE KNIFE", "WOLF WITH THE KNIFE",
    "THE WOLF WITH KNIFE"};
// Whole commands, needed because USE and THROW are not among attackWolfVerbs. Rules 21 and 22
// share them, so THROW DAGGER is simply another attack: with the dagger held the wolf dies,
// without it the player does, and the dagger is not left lying anywhere by the throw.
const Words attackWolfCommands = {
    "USE KNIFE", "USE THE KNIFE", "THROW DAGGER", "THROW DAGGER AT WOLF",
    "THROW THE DAGGER AT THE WOLF", "THROW DAGGER AT THE WOLF", "THROW THE DAGGER AT WOLF",
    "THROW KNIFE", "THROW KNIFE AT WOLF", "THROW KNIFE AT THE WOLF", "THROW THE KNIFE AT WOLF",
    "THROW THE KNIFE AT THE WOLF", "USE DAGGER", "USE THE DAGGER"};

// What became of Varnholt, told after either victory, each in the hour it comes. It holds
// only what is true however the game was won: the old man and the Carpenter may be alive
// or dead, so they are not named. The stake wins by day, the same afternoon.
const std::string afternoonEpilogueText =
    "~~You leave the castle by the grey light of the afternoon. Across the hills the monastery bell is "
    "ringing, and this time it rings for joy.~~The men at the bridge lie snoring beside their empty bottles. "
    "The gypsies have gone from their camp before dusk, and the woman from the cemetery is never seen "
    "again.~~In the village, shutters open one by one, and pale faces look out at the fading day. The Abbot "
    "himself carries the beads of St Marevin back into the church.~~That night, at the inn, you write the "
    "last page of your journal, and for the first time in Varnholt you sleep soundly.";
// The cross alone holds him through the night, and the morning ends him.
const std::string morningEpilogueText =
    "~~You leave the castle in the grey first light of morning. Across the hills the monastery bell is "
    "ringing, and this time it rings for joy.~~The men at the bridge lie snoring beside their empty bottles. "
    "The gypsies have gone from their camp before dawn, and the woman from the cemetery is never seen "
    "again.~~In the village, shutters open one by one, and pale faces look out at the morning. The Abbot "
    "himself carries the beads of St Marevin back into the church.~~That night, at the inn, you write the "
    "last page of your journal, and for the first time in Varnholt you sleep soundly.";

// A swig of rum: lying here anywhere but the bridge (27), or carried there too (40).
const std::string swigOfRumText =
    "You open the bottle and take a small swig. It is so vile that you gag, and you seal the bottle again in "
    "haste.";

// The rum for the men at the bridge, while the way is barred (37) or once it is open (38).
// The men once they have their drink: no longer a wall across the bridge.
const std::string menAtEaseText =
    "The men pass your bottle of rum from hand to hand. They are drunk and reek of alcohol and sweat, and "
    "now that they have their rum they pay you no heed.";

// DROP and SHOW count as giving. At the bridge DROP RUM or SHOW BOTTLE therefore hands the bottle
// over and pays the toll, just as GIVE RUM does. Taking either verb out would leave those commands
// to other rules.
const Words giveRumVerbs = {"GIVE", "HAND", "OFFER", "DROP", "SHOW"};
// Both word orders are covered, the gift first (RUM TO MEN) and the receiver first (MEN A DRINK),
// for one man or several. The bare words, such as RUM or BOTTLE, work because the rules using this
// list already require the bridge, so the receiver is understood.
const Words giveRumNouns = {
    "RUM", "BOTTLE", "BOTTLE OF RUM", "THE BOTTLE", "DRINK", "RUM TO MEN", "DRINK TO MEN",
    "BOTTLE TO MEN", "BOTTLE OF RUM TO MEN", "RUM TO THE MEN", "A DRINK TO THE MEN",
    "BOTTLE TO THE MEN", "BOTTLE OF RUM TO THE MEN", "THE RUM TO THE MEN", "MEN A DRINK",
    "THE BOTTLE TO THE MEN", "THE BOTTLE OF RUM TO THE MEN", "RUM TO MAN", "DRINK TO MAN",
    "BOTTLE TO MAN", "BOTTLE OF RUM TO MAN", "RUM TO THE MAN", "A DRINK TO THE MAN",
    "BOTTLE TO THE MAN", "BOTTLE OF RUM TO THE MAN", "THE RUM TO THE MAN", "MAN A DRINK",
    "THE BOTTLE TO THE MAN", "THE BOTTLE OF RUM TO THE MAN"};
// Phrases that name the leader stand here as complete sentences, since giveRumNouns has no entry
// for him. A new leader phrase must be added with its verb in front: OFFER THE LEADER A DRINK is
// found here as a whole and not as OFFER plus a noun.
const Words giveRumCommands = {
    "GIVE DRINK TO LEADER", "SHOW DRINK TO LEADER", "GIVE BOTTLE TO LEADER",
    "SHOW BOTTLE TO LEADER", "GIVE RUM TO LEADER", "GIVE LEADER DRINK", "GIVE LEADER RUM",
    "GIVE LEADER BOTTLE", "SHOW LEADER BOTTLE", "GIVE LEADER A DRINK", "OFFER LEADER A DRINK",
    "OFFER THE LEADER A DRINK", "GIVE DRINK TO THE LEADER", "SHOW DRINK TO THE LEADER",
    "GIVE BOTTLE TO THE LEADER", "SHOW BOTTLE TO THE LEADER", "GIVE RUM TO THE LEADER",
    "GIVE THE LEADER A DRINK", "GIVE THE LEADER THE RUM", "GIVE THE LEADER THE BOTTLE",
    "SHOW THE LEADER THE BOTTLE", "GIVE SOME DRINK TO THE LEADER", "SHOW SOME DRINK TO THE LEADER",
    "GIVE THE BOTTLE TO THE LEADER", "SHOW THE BOTTLE TO THE LEADER", "GIVE THE RUM TO THE LEADER",
    "GIVE THE LEADER SOME RUM"};

// Drinking the rum carried, at the bridge (39) or anywhere else (40).
const Words drinkRumVerbs = {"DRINK", "SWALLOW", "CONSUME", "TASTE", "EAT"};
// DRINK is a noun here as well as a verb in the list above, so TASTE THE DRINK is understood to
// mean the rum.
const Words drinkRumNouns = {"RUM",   "BOTTLE", "BOTTLE OF RUM", "THE RUM", "THE BOTTLE",
                             "DRINK", "THE DRINK", "THE BOTTLE OF RUM"};

// Hailing the men, before the toll (41) or after it (42); their commands differ by one.
const Words hailMenVerbs = {"SPEAK", "TALK", "HAIL", "ENGAGE", "CALL", "CHAT", "HELLO"};
// Everything after the verb counts as the noun, so the small words TO, AT and WITH belong to the
// phrases: TALK TO THE MEN is TALK plus TO THE MEN, while HAIL MEN needs the bare form. A phrase
// with another small word has to be added in full.
const Words hailMenNouns = {"MEN", "TO MEN", "TO THE MEN", "AT MEN", "AT THE MEN", "WITH MEN",
                            "WITH THE MEN", "MAN", "TO MAN", "TO THE MAN", "AT MAN", "AT THE MAN",
                            "WITH MAN", "WITH THE MAN"};

// Opening the bottle, carried (43) or lying here (44).
const Words openRumNouns = {"RUM", "BOTTLE", "BOTTLE OF RUM", "THE RUM", "THE BOTTLE",
                            "THE BOTTLE OF RUM"};
const Words openRumCommands = {"OPEN THE BOTTLE OF RUM", "OPEN BOTTLE OF RUM"};
// Rules 43 and 44 share this text and change nothing else. The bottle stays where it was, in hand
// or on the ground, and can be opened again as often as the player likes.
const std::string sniffOfRumText =
    "You open the bottle and sniff. The rum is very strong indeed, and you close the bottle again "
    "quickly.";

// The castle door from outside: unlocked (53), locked (54), or unlocked without the key (58).
const Words castleDoorNouns = {
    "DOOR", "THE DOOR", "DOOR WITH KEY", "THE DOOR WITH KEY", "DOOR WITH THE KEY",
    "THE DOOR WITH THE KEY", "DOOR WITH LARGE KEY", "THE DOOR WITH LARGE KEY",
    "DOOR WITH THE LARGE KEY", "THE DOOR WITH THE LARGE KEY"};
// The short forms such as USE KEY do not say whether the door is to be locked or unlocked, and
// they also stand in the lists of 54, 87 and 88. Which rule answers them depends on the side of
// the door, on whether the large key is held and on which rule is tried first, so changing one of
// these lists can shift the meaning of USE KEY in another.
const Words unlockCastleCommands = {
    "USE KEY", "USE THE KEY", "USE LARGE KEY", "USE THE LARGE KEY", "USE KEY TO UNLOCK DOOR",
    "USE THE KEY TO UNLOCK THE DOOR", "USE THE LARGE KEY TO UNLOCK THE DOOR",
    "USE KEY TO UNLOCK THE DOOR", "USE LARGE KEY TO UNLOCK DOOR"};

// Fills the slots for the trees and the branch, and shows the pattern that the other functions
// here follow. The verb, noun and input lists hold the words a rule listens for. The fields
// beginning with rec say when the rule is the one to answer at all, and the criteria fields then
// choose between its success and its failure side. Two rules may therefore share the same words as
// long as their rec conditions differ, as 18 and 125 do.
void add_forest_actions(Rules& action)
{
    // The trees are far too thin to climb; UP and U in the forest end here too.
    {
        // The reference matters: the assignments below write straight into the table, where a copy
        // would be thrown away at the closing brace. The braces around each rule let the name be
        // used again for the next one and keep a line from landing in the wrong rule.
        Action& a = action[12];
        a.verb = {"CLIMB", "ASCEND", "UP", "GO"};
        a.noun = {"TREE", "A TREE", "THE TREE", "UP TREE", "UP A TREE"};
        a.input = {"CLIMB", "UP", "U"};
        // The grove is not in this list, though the branch rules below include it, so climbing
        // there is not answered by this rule.
        a.recLocation = {place::forestEdge, place::forestWest, place::forestSouthWest,
                         place::forestByCave, place::forestSouth, place::forestFarEdge};
        a.successText = "You reach for the lowest branches and start to climb, but they are too thin to bear "
                        "your weight. They bend and crack beneath you, and you slide back down the trunk to "
                        "the ground.";
        a.failureText = "You cannot do that.";
    }

    // A branch taken again, after the first one has been dropped somewhere else.
    {
        Action& a = action[18];
        a.verb = {"GET", "TAKE", "COLLECT"};
        a.noun = {"BRANCH", "A BRANCH", "THE BRANCH", "BRANCHES", "SOME BRANCHES", "THE BRANCHES"};
        a.recLocation = {place::forestEdge, place::forestWest, place::forestSouthWest, place::forestByCave,
                         place::forestSouth, place::forestFarEdge, place::grove};
        // A branch lying at the player's feet is not handled here. The rule is for a branch left
        // elsewhere: dropped on the beach, say, and then asked for again in the forest. It is the
        // same single object each time, so taking it here removes it from the beach.
        a.recObjectNotHere = {thing::branch};
        // This is the one condition that parts this rule from 125. The branch becomes visible when
        // it is first broken off, so from then on GET BRANCH comes here and no longer to 125.
        a.recObjectVisible = {thing::branch};
        // A branch in the hand does not count as lying here, so the command still reaches this
        // rule while it is carried. This test then turns it into the failure text and keeps the
        // branch from being taken twice.
        a.criteriaObjectNotHeld = {thing::branch};
        a.successText = "You take the branch.";
        a.successObjectTaken = {thing::branch};
        a.successObjectMakeList = {thing::branch};
        a.successCallListObjects = false;
        a.failureText = "You already have a branch.";
    }

    // Looking at the branches on the trees.
    {
        Action& a = action[24];
        a.verb = {"EXAMINE", "INSPECT", "SEARCH", "EXPLORE"};
        a.noun = {"BRANCH", "A BRANCH", "THE BRANCH", "BRANCHES", "THE BRANCHES"};
        a.recLocation = {place::forestEdge, place::forestWest, place::forestSouthWest, place::forestByCave,
                         place::forestSouth, place::forestFarEdge, place::grove};
        // Once the player carries a branch, EXAMINE BRANCH should mean that one and not those on
        // the trees, so this rule steps aside.
        a.recObjectNotHeld = {thing::branch};
        a.successText = "The branches are thin and bend easily at the slightest touch. They look to be of little use to anyone.";
        a.failureText = "You see nothing special.";
    }

    // The first branch: it comes out of nowhere, since it starts out of play.
    {
        Action& a = action[125];
        a.verb = {"GET", "TAKE", "COLLECT"};
        a.noun = {"BRANCH", "A BRANCH", "THE BRANCH", "BRANCHES", "SOME BRANCHES"};
        a.recLocation = {place::forestEdge, place::forestWest, place::forestSouthWest, place::forestByCave,
                         place::forestSouth, place::forestFarEdge, place::grove};
        a.recObjectNotHere = {thing::branch};
        // The opposite of the test in 18. Before the first branch is broken off the object is out
        // of sight, and GET BRANCH is answered here; the success below makes it visible, so this
        // rule answers for it only while it stays hidden.
        a.recObjectNotVisible = {thing::branch};
        a.criteriaObjectNotHeld = {thing::branch};
        a.successText = "You break off a branch and take it with you. It is plainly too weak to be of much "
                        "use.";
        // Making the branch visible has to go together with taking it. Without this line the
        // player would hold an unseen object, and the next GET BRANCH would come back to this rule
        // instead of going to 18.
        a.successObjectMakeVisible = {thing::branch};
        a.successObjectTaken = {thing::branch};
        a.successObjectMakeList = {thing::branch};
        a.successCallListObjects = false;
        a.failureText = "You already have a branch.";
    }
}

// Fills the slots for the river and its water. These rules only answer with text: none of them
// moves the player, touches an object or changes an exit, so they can be repeated without any
// effect on the rest of the game.
void add_river_actions(Rules& action)
{
    // Drinking from the river, the bridge's stream or the well's bottom.
    {
        Action& a = action[30];
        a.verb = {"DRINK", "CONSUME", "SWALLOW"};
        a.noun = {"WATER", "THE WATER", "SOME WATER"};
        a.input = {"DRINK"};
        a.recLocation = {place::upperRiver, place::lowerRiver, place::bottomOfWell};
        a.successText = "You cup your hands and drink. The water tastes horrible, thick and oily, and you "
                        "wish you had not.";
        a.failureText = "You cannot do that.";
    }

    // Looking at the water.
    {
        Action& a = action[32];
        a.verb = {"EXAMINE", "INSPECT", "EXPLORE", "SEARCH"};
        a.noun = {"WATER", "THE WATER", "SOME WATER"};
        // The bridge is included here, so the water can be looked at from there, but a swim (34)
        // is offered only on the upper and lower river.
        a.recLocation = {place::upperRiver, place::bridge, place::lowerRiver};
        a.successText = "The water is grey and cold, and nothing seems to live in it. You have no wish to go "
                        "in.";
        a.failureText = "You cannot do that.";
    }

    // A swim in the river.
    {
        Action& a = action[34];
        a.verb = {"SWIM", "JUMP", "GO"};
        a.noun = {"RIVER", "IN THE RIVER", "IN RIVER", "WATER", "IN WATER", "IN THE WATER", "SWIM", "SWIMMING",
                  "SWIM IN THE WATER", "SWIM IN THE RIVER", "SWIMMING IN THE WATER", "SWIMMING IN THE RIVER"};
        a.input = {"SWIM", "GO FOR A SWIM", "GO SWIMMING"};
        // The same words, SWIM and GO FOR A SWIM among them, are used by rule 19 for the sea. Only
        // the place tells the two apart, so these locations must not overlap with the beach.
        a.recLocation = {place::upperRiver, place::lowerRiver};
        a.successText = "You stride into the river. The freezing water takes your breath away, and you jump straight back out "
                        "on to the bank, shivering.";
        a.failureText = "You cannot do that.";
    }
}

// Fills the slots for the sea and the rowing boat. The two sea rules only give text. The two boat
// rules work as a pair on one piece of state, the visibility of the dead man: climbing in shows
// him, stepping out hides him, and each rule tests for what the other has left behind.
void add_beach_actions(Rules& action)
{
    // A swim in the sea; GO alone on the beach ends here as well.
    {
        Action& a = action[19];
        a.verb = {"SWIM", "JUMP", "GO"};
        a.noun = {"SEA", "IN THE SEA", "IN SEA", "THE SEA"};
        a.input = {"GO FOR SWIM", "SWIM", "SWIM IN THE SEA", "JUMP IN THE WATER", "GO FOR A SWIM", "JUMP IN THE SEA",
                   "GO SWIMMING"};
        a.recLocation = {place::beach};
        a.successText = "The sea is too cold for swimming. You wade a few steps into the grey waves, then "
                        "turn and run back to the sand.";
        a.failureText = "You cannot do that.";
    }

    // A mouthful of the sea.
    {
        Action& a = action[20];
        a.verb = {"DRINK", "SWALLOW", "CONSUME"};
        a.noun = {"SEA", "THE SEA", "WATER", "THE WATER", "SEAWATER", "THE SEAWATER", "SEA WATER", "THE SEA WATER"};
        a.input = {"DRINK"};
        // WATER and DRINK alone are also understood by rule 30 at the river and in the well. The
        // place keeps them apart, so on the beach the answer is about salt water.
        a.recLocation = {place::beach};
        a.successText = "You scoop up a mouthful of sea water and spit it straight out. It is bitter with "
                        "salt.";
        a.failureText = "You cannot do that.";
    }

    // Climbing into the rowing boat shows the dead man lying in it.
    {
        Action& a = action[119];
        a.verb = {"GO", "ENTER"};
        a.noun = {"BOAT", "THE BOAT", "IN BOAT", "IN THE BOAT", "INTO BOAT", "INTO THE BOAT",
                  "ROWING BOAT", "THE ROWING BOAT", "IN ROWING BOAT", "IN THE ROWING BOAT", "INTO ROWING BOAT",
                  "INTO THE ROWING BOAT"};
        a.input = {"GET IN BOAT", "GET IN THE BOAT", "ENTER BOAT", "ENTER THE BOAT", "GET IN ROWING BOAT",
                   "GET IN THE ROWING BOAT", "GO IN ROWING BOAT", "GO IN THE ROWING BOAT", "GO IN THE BOAT",
                   "GET INTO BOAT", "GET INTO THE BOAT", "GET INTO ROWING BOAT", "GET INTO THE ROWING BOAT"};
        a.recLocation = {place::beach};
        // The dead man's visibility records that the player has already climbed in. First GO IN
        // THE BOAT: he is hidden, the test holds and he is revealed. Second GO IN THE BOAT: he is
        // in view, so the refusal is given, until rule 141 hides him again.
        a.criteriaObjectNotVisible = {thing::deadManInBoat};
        a.successText = "You climb into the rowing boat, and a stench of decay rises to meet you. You recoil "
                        "in horror, and scramble back out on to the sand.";
        // The player's location stays the beach; nothing but this flag changes. Without it the
        // boat could be entered again and again with the same shock, and rule 141 would answer
        // that the player is not in the boat.
        a.successObjectMakeVisible = {thing::deadManInBoat};
        a.failureText = "You have no wish to climb into the boat beside the dead man.";
    }

    // Climbing out again: the dead man is out of sight once more.
    {
        Action& a = action[141];
        a.verb = {"GO", "LEAVE", "GET"};
        a.noun = {"BOAT", "THE BOAT", "ROWING BOAT", "THE ROWING BOAT", "OF THE BOAT", "OF THE ROWING BOAT",
                  "OUT OF BOAT", "OUT OF ROWING BOAT", "OUT OF THE BOAT", "OUT OF THE ROWING BOAT", "OUT BOAT",
                  "OUT ROWING BOAT"};
        a.recLocation = {place::beach};
        // The same flag seen from the other side. LEAVE BOAT before any climbing in finds the dead
        // man hidden and gives the failure text; after rule 119 has shown him it succeeds.
        a.criteriaObjectVisible = {thing::deadManInBoat};
        a.successText = "You step back from the boat, and the dead man lies hidden below its side once more.";
        a.successObjectMakeNotVisible = {thing::deadManInBoat};
        a.failureText = "You are not in the boat.";
    }
}

// Fills the slots for the wolf and its cave. The fight swaps two objects, the living wolf and the
// dead one, and the other rules read the outcome from which of them is visible: sneaking (23)
// looks at the living wolf, entering by name (62) at the dead one. The way south is a separate
// exit and has to be opened along with the swap.
void add_cave_actions(Rules& action)
{
    // The wolf, faced with bare hands: death.
    {
        Action& a = action[21];
        a.verb = attackWolfVerbs;
        a.noun = attackWolfNouns;
        a.input = attackWolfCommands;
        a.recLocation = {place::cave};
        // The dagger decides between this rule and 22, which asks for the opposite, so exactly one
        // of the two applies to an attack. The choice sits in the rec conditions and not in the
        // criteria because the failure side is already needed for a wolf that is dead.
        a.recObjectNotHeld = {thing::dagger};
        a.criteriaObjectVisible = {thing::wolf};
        a.successText = "You throw yourself at the wolf, but it is much too strong for you. Its teeth tear into your arm "
                        "and you fall to the ground.~~The last thing you see is its strange eyes, gleaming in triumph.";
        // Death is a move to a special place. The lost fight with the vampire in rule 28 ends in
        // the same one.
        a.successChangePlayerLocation = place::endFailed;
        a.failureText = "The wolf is already dead.";
    }

    // The wolf, faced with the dagger: its body takes its place and the cave is open.
    {
        Action& a = action[22];
        a.verb = attackWolfVerbs;
        a.noun = attackWolfNouns;
        a.input = attackWolfCommands;
        a.recLocation = {place::cave};
        // With the dagger held this rule applies instead of 21, even if the command never mentions
        // a weapon: plain KILL WOLF is enough.
        a.recObjectHeld = {thing::dagger};
        a.criteriaObjectVisible = {thing::wolf};
        a.successText = "The wolf springs at you, and you meet it with the dagger. The blade strikes home, and "
                        "blood spurts from the wound. The beast staggers, and a few moments later it lies dead at "
                        "your feet.";
        // This line and the next belong together. If only the dead wolf appeared, the living one
        // would still be there to fight and would still block SNEAK; if only the living one
        // vanished, rule 62 would go on describing a snarling wolf in front of the cave.
        a.successObjectMakeVisible = {thing::deadWolf};
        a.successObjectMakeNotVisible = {thing::wolf};
        // The object and its new text are tied together by the same index, 0, so both lines must
        // use it. The description changes for good as far as these rules go, which keeps the
        // dagger bloodstained wherever it is carried afterwards.
        a.successObjectNewLongDescription[0] = thing::dagger;
        a.successObjectNewLongDescriptionText[0] =
            "The dagger is very sharp to the touch. The wolf's blood has dried dark along the blade.";
        // Opens the way for a player who types the direction. Going in by name does not depend on
        // this exit but on the dead wolf being visible.
        a.successChangeDirectionStatus[0][S] = ExitStatus::open();
        a.successCallListObjects = false;
        a.failureText = "The wolf is already dead.";
    }

    // Sneaking past: only the dead wolf lets you by.
    {
        Action& a = action[23];
        a.verb = {"SNEAK", "CREEP"};
        a.noun = {"WOLF", "THE WOLF", "PAST WOLF", "PAST THE WOLF"};
        a.input = {"SNEAK PAST WOLF", "CREEP PAST WOLF", "SNEAK PAST THE WOLF", "CREEP PAST THE WOLF"};
        a.recLocation = {place::cave};
        // The two sides are the reverse of what their names suggest. The success side is the
        // refusal, given while the wolf lives; the failure side is the one that lets the player
        // through. Adding an effect to the wrong side would reward sneaking past a living wolf.
        a.criteriaObjectVisible = {thing::wolf};
        a.successText = "You edge slowly towards the cave, but the wolf bristles and springs into your path. "
                        "You back away, trembling.";
        a.successCallListObjects = false;
        a.failureText = "The dead wolf pays you no heed as you slip past it and go south into the cave.";
        // Moves the player into the cave on the failure side. It is reached once the wolf is no
        // longer visible, which is what rule 22 brings about, so SNEAK PAST WOLF then works as
        // another way of going south.
        a.failChangePlayerLocation = place::insideCave;
    }

    // The message scrawled on the cave wall.
    {
        Action& a = action[26];
        a.verb = {"READ", "EXAMINE"};
        a.noun = {"MESSAGE", "THE MESSAGE", "WALL", "THE WALL", "WORDS", "THE WORDS", "MESSAGE ON WALL",
                  "THE MESSAGE ON WALL", "MESSAGE ON THE WALL", "THE MESSAGE ON THE WALL", "WORDS ON WALL",
                  "THE WORDS ON WALL", "WORDS ON THE WALL", "THE WORDS ON THE WALL"};
        a.recLocation = {place::insideCave};
        a.successText = "The message is barely legible, and it takes you some time to make out the shaky letters."
                        "~~'Lord, forgive me my sins, and deliver me from this darkness.'";
        a.failureText = "You cannot do that.";
    }

    // Going into the cave by name, once the wolf is dead.
    {
        Action& a = action[62];
        a.verb = {"GO", "ENTER"};
        a.noun = {"CAVE", "THE CAVE", "FOREST CAVE", "THE FOREST CAVE"};
        a.input = {"GO INTO THE CAVE", "GO INTO CAVE", "GO INTO FOREST CAVE", "GO INTO THE FOREST CAVE", "GO IN THE CAVE",
                   "GO IN CAVE", "GO IN FOREST CAVE", "GO IN THE FOREST CAVE", "ENTER", "GO IN"};
        a.recLocation = {place::cave};
        // Tests for the body and not for the absence of the living wolf. Before the fight the body
        // is not in view and the player gets the snarl; after rule 22 has shown it, ENTER CAVE
        // moves the player inside.
        a.criteriaObjectVisible = {thing::deadWolf};
        a.successText = "You enter the cave.";
        // After a won fight the way south is already open and this changes nothing. It keeps the
        // exit in agreement with the move made on the next line.
        a.successChangeDirectionStatus[0][S] = ExitStatus::open();
        a.successChangePlayerLocation = place::insideCave;
        a.failureText = "The wolf lowers its head and snarls. There is no getting past it into the cave.";
    }

    // Peering into the cave from outside.
    {
        Action& a = action[127];
        a.verb = {"EXAMINE", "EXPLORE", "EXAM"};
        a.noun = {"CAVE", "THE CAVE", "ENTRANCE", "THE ENTRANCE", "CAVE ENTRANCE", "THE CAVE ENTRANCE",
                  "ENTRANCE TO CAVE", "THE ENTRANCE TO CAVE", "ENTRANCE TO THE CAVE", "THE ENTRANCE TO THE CAVE"};
        a.input = {"LOOK INSIDE CAVE", "LOOK INSIDE THE CAVE", "LOOK INSIDE ENTRANCE", "LOOK INSIDE THE ENTRANCE"};
        a.recLocation = {place::cave};
        a.recObjectHere = {thing::cave};
        a.successText = "The cave is small and dark. You cannot see inside it from here.";
        a.failureText = "You cannot do that.";
    }

    // Leaving the cave by name.
    {
        Action& a = action[146];
        a.verb = {"LEAVE", "EXIT"};
        a.noun = {"CAVE", "THE CAVE", "FOREST CAVE", "THE FOREST CAVE"};
        a.input = {"LEAVE THE CAVE", "GO OUT OF CAVE", "GO OUT OF FOREST CAVE", "GO OUT OF THE FOREST CAVE",
                   "GO OUT OF THE CAVE", "GO OUT CAVE", "GO OUT FOREST CAVE", "GO OUT THE FOREST CAVE", "EXIT", "GO OUT",
                   "OUT", "OUTSIDE"};
        // Short commands such as OUT and EXIT are tied to this one place. The castle has its own
        // EXIT and GO OUT in rule 148, so widening this list to another place would bring the two
        // into conflict.
        a.recLocation = {place::insideCave};
        a.successText = "You leave the cave.";
        a.successChangePlayerLocation = place::cave;
        a.failureText = "You cannot do that.";
    }
}

// Fills the slots for the men at the bridge and for the rum. The exit east serves as the record of
// the toll: while it is not open the men refuse, beg and fight, and once it is open they let the
// player by. Rules 37 and 39 open it, each using up the rum. The remaining rum rules are told
// apart by where the bottle is, whether it is held, lying here or hidden.
void add_bridge_actions(Rules& action)
{
    // Slipping past the men: refused until the toll is paid, then a way across.
    {
        Action& a = action[25];
        a.verb = {"SNEAK", "CREEP", "RACE", "RUN"};
        a.noun = {"MEN", "THE MEN", "PAST THE MEN", "PAST MEN", "THROUGH THE MEN", "THROUGH MEN", "ROUND THE MEN",
                  "ROUND MEN", "AROUND THE MEN", "AROUND MEN", "THROUGH", "PAST", "ROUND", "AROUND"};
        a.recLocation = {place::bridge};
        // As with the wolf in 23, the success side is the refusal and the failure side is the
        // crossing. With the toll unpaid the exit is not open, the test holds and the player
        // stays; after rule 37 or 39 it fails and SNEAK PAST MEN leads across.
        a.criteriaDirectionNotOpen[E] = true;
        a.successText = "The men close ranks in front of you.~~'Pay the toll,' says one of them, 'or go back "
                        "where you came from. And the toll is a strong drink.'";
        a.failureText = "You cross the bridge to the east. The men are too busy with their bottles to notice.";
        // The move is made here directly and does not go through the exit, so this place must stay
        // the one that lies east of the bridge.
        a.failChangePlayerLocation = place::ruinedCastle;
    }

    // A swig from the rum lying at your feet (anywhere but the bridge).
    {
        Action& a = action[27];
        a.verb = {"DRINK", "SWALLOW", "CONSUME", "TASTE", "GLUG"};
        a.noun = {"RUM", "BOTTLE", "BOTTLE OF RUM", "THE RUM", "THE BOTTLE", "THE BOTTLE OF RUM"};
        a.input = {"DRINK"};
        // At the bridge a drink of rum is a matter for the men, and rule 39 answers it there. This
        // exclusion keeps a quiet swig from being possible under their eyes.
        a.recNotLocation = {place::bridge};
        a.recObjectHere = {thing::rum};
        // A bottle can be here and yet hidden. When rule 129 spills the rum, the object is dropped
        // on the spot and made invisible: DRINK RUM in that place still reaches this rule, fails
        // this test and gets the refusal instead of a swig from an empty bottle.
        a.criteriaObjectVisible = {thing::rum};
        a.successText = swigOfRumText;
        a.failureText = "You cannot do that.";
    }

    // Grabbing the men's own bottles.
    {
        Action& a = action[35];
        a.verb = {"TAKE", "GET", "STEAL", "GRAB", "SMASH"};
        a.noun = {"BOTTLE", "A BOTTLE", "THE BOTTLE", "BOTTLES", "THE BOTTLES", "DRINK",
                  "BOTTLE FROM MAN", "BOTTLE FROM THE MAN", "BOTTLE FROM MEN", "BOTTLE FROM THE MEN",
                  "THE BOTTLE FROM MAN", "THE BOTTLE FROM THE MAN", "THE BOTTLE FROM MEN", "THE BOTTLE FROM THE MEN",
                  "BOTTLES FROM MAN", "BOTTLES FROM THE MAN", "BOTTLES FROM MEN", "BOTTLES FROM THE MEN",
                  "THE BOTTLES FROM MAN", "THE BOTTLES FROM THE MAN", "THE BOTTLES FROM MEN", "THE BOTTLES FROM THE MEN",
                  "DRINK FROM MAN", "DRINK FROM THE MAN", "DRINK FROM MEN", "DRINK FROM THE MEN",
                  "THE DRINK FROM MAN", "THE DRINK FROM THE MAN", "THE DRINK FROM MEN", "THE DRINK FROM THE MEN"};
        a.input = {"GET THE DRINK", "TAKE THE DRINK", "STEAL THE DRINK", "GRAB THE DRINK"};
        // The place is the only condition, so the answer is the same before and after the toll.
        // RUM is not among the nouns, which leaves TAKE RUM, meaning the player's own bottle, to
        // other rules.
        a.recLocation = {place::bridge};
        a.successText = "The men pull their bottles out of your reach with a jeer.~~'Drink is all we have "
                        "left,' says one of them. 'We have none to spare.'";
        a.failureText = "You cannot do that.";
    }

    // Fighting the men.
    {
        Action& a = action[36];
        a.verb = {"KILL", "ATTACK", "STAB", "PUNCH", "HIT"};
        a.noun = {"MEN", "THE MEN", "A MAN", "MAN"};
        a.input = {"KILL", "ATTACK", "STAB", "PUNCH"};
        a.recLocation = {place::bridge};
        a.criteriaDirectionNotOpen[E] = true;  // the toll is still unpaid
        a.successText = "The men gather around you. After a brief and unequal struggle they throw you to the "
                        "ground.~~'We'll not hurt you,' says one of them. 'Leave that to Him; He'll see to "
                        "you soon enough. All we want is a strong drink.'";
        // Given once the way east is open, so the men speak of a toll already paid. Neither side
        // of this rule hurts the player or changes anything; a fight here costs nothing but the
        // turn.
        a.failureText = "The men push you off without much trouble, laughing.~~'Easy now, friend,' says one of "
                        "them. 'You paid your way. Go on across, and leave us to our drink.'";
    }

    // The toll paid with the rum: the way East opens.
    {
        Action& a = action[37];
        a.verb = giveRumVerbs;
        a.noun = giveRumNouns;
        a.input = giveRumCommands;
        a.recLocation = {place::bridge};
        // Rule 38 has the same words and asks for the opposite, so this one answers only until the
        // toll is paid. Both need the rum in hand to succeed: GIVE RUM with the bottle left lying
        // elsewhere gets the refusal and opens nothing.
        a.recDirectionNotOpen[E] = true;
        a.criteriaObjectHeld = {thing::rum};
        a.successText = "You bring out the bottle of rum, and one of the men snatches it from your hand.~~'That's the "
                        "stuff!' he says. 'You may pass, friend. We'll enjoy this in the time that's left to us.'";
        // Hiding and dropping together take the bottle out of play. Dropping alone would leave it
        // at the player's feet, ready to be picked up and used again; hiding alone would leave an
        // unseen bottle in the player's hands, and tests for holding the rum would still succeed.
        a.successObjectMakeNotVisible = {thing::rum};
        a.successObjectDropHere = {thing::rum};
        // This is the payment itself. The rules that deal with the men read this exit and keep no
        // other record of the toll, so anything else that closes or opens it would also change how
        // they behave.
        a.successChangeDirectionStatus[0][E] = ExitStatus::open();
        // Replaces what the player sees when looking at the men, so that they no longer seem to
        // bar the bridge. Rule 39 does the same with the same text, because either way of losing
        // the bottle settles the toll.
        a.successObjectNewLongDescription[0] = thing::men;
        a.successObjectNewLongDescriptionText[0] = menAtEaseText;
        a.successCallListObjects = false;
        a.failureText = "You cannot do that.";
    }

    // Another bottle for the men, once the way is open.
    {
        Action& a = action[38];
        a.verb = giveRumVerbs;
        a.noun = giveRumNouns;
        a.input = giveRumCommands;
        a.recLocation = {place::bridge};
        a.recDirectionOpen[E] = true;
        a.criteriaObjectHeld = {thing::rum};
        a.successText = "One of the men takes the bottle from you eagerly.~~'Thank you kindly,' he says. "
                        "'We're always glad of a drink, and we need it badly.'";
        a.successObjectMakeNotVisible = {thing::rum};
        a.successObjectDropHere = {thing::rum};
        // The way is already open whenever this rule applies, so this leaves it as it was. The
        // bottle, however, is used up just as in 37.
        a.successChangeDirectionStatus[0][E] = ExitStatus::open();
        a.failureText = "You cannot do that.";
    }

    // Drinking the rum in front of the men: they take it, and that pays the toll too.
    {
        Action& a = action[39];
        a.verb = drinkRumVerbs;
        a.noun = drinkRumNouns;
        a.recLocation = {place::bridge};
        a.criteriaObjectHeld = {thing::rum};
        // Both tests ask for a bottle that is in hand and in view. Once the men have it, it is
        // neither, so DRINK RUM at the bridge then gives the refusal and the scene cannot be
        // played twice.
        a.criteriaObjectVisible = {thing::rum};
        a.successText = "Before you can raise the bottle to your lips, the men spy the rum and wrest it from "
                        "you.~~'Just what we need!' laughs one of them. 'Go on across, then.'";
        a.successObjectMakeNotVisible = {thing::rum};
        a.successObjectDropHere = {thing::rum};
        a.successChangeDirectionStatus[0][E] = ExitStatus::open();
        a.successObjectNewLongDescription[0] = thing::men;
        a.successObjectNewLongDescriptionText[0] = menAtEaseText;
        a.failureText = "You cannot do that.";
    }

    // Drinking the rum carried, anywhere else.
    {
        Action& a = action[40];
        a.verb = drinkRumVerbs;
        a.noun = drinkRumNouns;
        a.recNotLocation = {place::bridge};
        a.recObjectVisible = {thing::rum};
        // Held, where rule 27 asks for a bottle lying here. Together the two cover the rum away
        // from the bridge, and both leave the bottle unchanged, so a swig never costs the player
        // the toll.
        a.recObjectHeld = {thing::rum};
        a.successText = swigOfRumText;
        a.failureText = "You cannot do that.";
    }

    // Talking to the men before the toll.
    {
        Action& a = action[41];
        a.verb = hailMenVerbs;
        a.noun = hailMenNouns;
        a.input = {"SAY HELLO", "SAY HELLO TO MEN", "SAY HELLO TO THE MEN", "TALK TO THE MEN", "SPEAK TO THE MEN",
                   "TALK TO MAN", "SAY HELLO TO MAN", "SAY HELLO TO THE MAN", "TALK TO THE MAN", "SPEAK TO THE MAN",
                   "TALK", "CHAT TO THE MAN", "CHAT TO THE MEN", "CHAT TO MAN", "CHAT TO MEN", "CHAT", "CALL"};
        a.recLocation = {place::bridge};
        a.recDirectionNotOpen[E] = true;
        a.successText = "The men look at you blearily, and one of them stumbles forward.~~'A drink,' he "
                        "begs. 'Spare us a drink. It's all we have left now. No drink, no passage.'";
        a.failureText = "You cannot do that.";
    }

    // Talking to the men after the toll.
    {
        Action& a = action[42];
        a.verb = hailMenVerbs;
        a.noun = hailMenNouns;
        a.input = {"SAY HELLO", "SAY HELLO TO MEN", "SAY HELLO TO THE MEN", "TALK TO THE MEN", "SPEAK TO THE MEN",
                   "TALK TO MAN", "SAY HELLO TO MAN", "SAY HELLO TO THE MAN", "TALK TO THE MAN", "SPEAK TO THE MAN",
                   "TALK", "CHAT TO THE MAN", "CHAT TO THE MEN", "CHAT TO MAN", "HELLO", "CHAT", "CALL"};
        a.recLocation = {place::bridge};
        a.recDirectionOpen[E] = true;
        a.successText = "The men raise their bottles to you.~~'Good lad!' calls one of them. 'Bring us more drink if ye "
                        "find any.'";
        a.failureText = "You cannot do that.";
    }

    // Opening the bottle carried.
    {
        Action& a = action[43];
        a.verb = {"OPEN"};
        a.noun = openRumNouns;
        a.input = openRumCommands;
        // There is no condition on the place, so the bottle can be opened at the bridge too
        // without the men taking it. Only giving, dropping, showing or drinking the rum there
        // brings them into it.
        a.recObjectHeld = {thing::rum};
        a.successText = sniffOfRumText;
        a.failureText = "You cannot do that.";
    }

    // Opening the bottle lying here.
    {
        Action& a = action[44];
        a.verb = {"OPEN"};
        a.noun = openRumNouns;
        a.input = openRumCommands;
        a.recObjectHere = {thing::rum};
        // Needed beside the test above because spilt or surrendered rum is still dropped at its
        // last place, only hidden. Without it OPEN BOTTLE would let the player sniff at a bottle
        // that is gone.
        a.recObjectVisible = {thing::rum};
        a.successText = sniffOfRumText;
        a.failureText = "You cannot do that.";
    }

    // Any other gift at the bridge: the men want only drink. (The rum itself goes to 37 and 38 first.)
    {
        Action& a = action[61];
        a.verb = {"GIVE", "HAND", "PASS", "SHOW", "OFFER"};
        // Accepts whatever is named, so this rule is a net for gifts with no rule of their own. It
        // must not be reached before 37 and 38: GIVE RUM would match it as well, and the men would
        // only hint at the bottle without taking it.
        a.noun = {anyNoun};
        a.recLocation = {place::bridge};
        // Chooses between two brush-offs by what the player carries. OFFER GARLIC without the rum
        // is told that the men want only drink; the same command with the rum in hand is told that
        // they suspect a bottle. Neither side takes the gift or opens the way.
        a.criteriaObjectNotHeld = {thing::rum};
        a.successText = "One of the men waves it away.~~'We only want drink,' he says. 'Nothing else can "
                        "help us now.'";
        a.failureText = "One of the men looks you up and down.~~'It's drink we want,' he says. 'Ye've some "
                        "on ye, I'll wager.'";
    }

    // Spilling the rum carried.
    {
        Action& a = action[129];
        a.verb = {"SMASH", "BREAK", "POUR"};
        a.noun = {"RUM", "THE RUM", "BOTTLE", "THE BOTTLE", "BOTTLE OF RUM", "THE BOTTLE OF RUM", "BOTTLES",
                  "THE BOTTLES", "BOTTLES OF RUM", "THE BOTTLES OF RUM"};
        a.recObjectHeld = {thing::rum};
        a.successText = "The rum spills out on to the floor, uselessly.";
        // The same pair of effects as when the men take the rum, so the bottle is gone for the
        // other rum rules. No exit is changed here: SMASH RUM at the bridge wastes the bottle and
        // does not pay the toll.
        a.successObjectMakeNotVisible = {thing::rum};
        a.successObjectDropHere = {thing::rum};
        a.failureText = "You cannot do that.";
    }
}

// Fills the slots for the castle door, which is one object seen from two sides. It can be closed
// and locked, closed and unlocked, or open, and OPEN, CLOSE, LOCK and UNLOCK move it one step at a
// time between these. The rules outside also set the exit east and those inside the exit west, so
// that walking is answered in keeping with the door. Entering and leaving by name (147 and 148)
// test the door itself.
void add_castle_door_actions(Rules& action)
{
    // Unlocking the castle door from outside with the large key.
    {
        Action& a = action[53];
        a.verb = {"UNLOCK"};
        a.noun = castleDoorNouns;
        a.input = unlockCastleCommands;
        a.recLocation = {place::ruinedCastle};
        // Without the key the same words are left to rule 58, which refuses them. Holding it, the
        // player gets either the unlocking or, if the door is not locked, the message that it is
        // unlocked already.
        a.recObjectHeld = {thing::largeKey};
        a.criteriaObjectLocked = {thing::castleDoor};
        a.successText = "The old lock is stiff, but at last the large key turns in it and the bolt slides "
                        "back.";
        a.successObjectMakeUnlocked = {thing::castleDoor};
        // Unlocked is not yet open. The way stays barred and only the reason given changes, so a
        // player coming from a locked door needs three steps: UNLOCK DOOR here, OPEN DOOR in 55,
        // and then ENTER CASTLE in 147 or the direction.
        a.successChangeDirectionStatus[0][E] = ExitStatus::barred("The door is closed.");
        a.failureText = "The door to the castle is already unlocked.";
    }

    // Locking it from outside. Without the key, USE KEY ends here in the refusal.
    {
        Action& a = action[54];
        a.verb = {"LOCK"};
        a.noun = castleDoorNouns;
        a.input = {"USE KEY", "USE THE KEY", "USE LARGE KEY", "USE THE LARGE KEY", "USE KEY TO LOCK DOOR",
                   "USE THE KEY TO LOCK THE DOOR", "USE THE LARGE KEY TO LOCK THE DOOR", "USE KEY TO LOCK THE DOOR",
                   "USE LARGE KEY TO LOCK DOOR"};
        a.recLocation = {place::ruinedCastle};
        // This and the next two tests must all hold, and they share one failure text. The player
        // is told that the door cannot be locked if it is locked already, if it stands open, or if
        // the large key is not in hand.
        a.criteriaObjectNotLocked = {thing::castleDoor};
        a.criteriaObjectClosed = {thing::castleDoor};  // only a shut door can be locked
        a.criteriaObjectHeld = {thing::largeKey};
        a.successText = "You lock the door with the large key.";
        // The door is closed already, or the test above would have failed, so the lock is the only
        // thing that really changes. Stating both keeps the door from ever being left locked and
        // open by this rule.
        a.successObjectMakeClosed = {thing::castleDoor};
        a.successObjectMakeLocked = {thing::castleDoor};
        a.successChangeDirectionStatus[0][E] = ExitStatus::barred("The door to the castle is locked.");
        a.failureText = "You cannot lock the door.";
    }

    // Opening it from outside.
    {
        Action& a = action[55];
        a.verb = {"OPEN"};
        a.noun = {"DOOR", "THE DOOR"};
        a.recLocation = {place::ruinedCastle};
        // A locked door is left to rule 57, which says so. This keeps the failure text here true:
        // the door is known to be unlocked, so if it is not closed it must be open already.
        a.recObjectNotLocked = {thing::castleDoor};
        a.criteriaObjectClosed = {thing::castleDoor};
        a.successText = "The castle door grinds open. Inside, to the east, all is dark.";
        a.successObjectMakeOpen = {thing::castleDoor};
        // The exit does not follow the door by itself. Without this line the door would be
        // described as open while the way east still answered that it is closed.
        a.successChangeDirectionStatus[0][E] = ExitStatus::open();
        a.failureText = "The door is already open.";
    }

    // Closing it from outside.
    {
        Action& a = action[56];
        a.verb = {"CLOSE", "SHUT"};
        a.noun = {"DOOR", "THE DOOR"};
        a.recLocation = {place::ruinedCastle};
        a.criteriaObjectOpen = {thing::castleDoor};
        a.successText = "You close the door to the castle.";
        a.successObjectMakeClosed = {thing::castleDoor};
        // Closing does not touch the lock, so the door can be opened again through rule 55 without
        // the key.
        a.successChangeDirectionStatus[0][E] = ExitStatus::barred("The door to the castle is closed.");
        a.failureText = "The door is already closed.";
    }

    // Opening it while it is locked, from either side.
    {
        Action& a = action[57];
        a.verb = {"OPEN"};
        a.noun = {"DOOR", "THE DOOR"};
        a.recLocation = {place::ruinedCastle, place::insideCastle};
        // The counterpart of the test in 55 and 85. OPEN DOOR comes here from either side while
        // the door is locked; when it is not, 55 answers outside and 85 inside.
        a.recObjectLocked = {thing::castleDoor};
        a.successText = "The door to the castle is locked.";
        a.failureText = "You cannot do that.";
    }

    // Unlocking it without the key, from either side.
    {
        Action& a = action[58];
        a.verb = {"UNLOCK"};
        a.noun = castleDoorNouns;
        a.input = unlockCastleCommands;
        a.recLocation = {place::ruinedCastle, place::insideCastle};
        // Rules 53 (outside) and 88 (inside) ask for the key in hand, this one for its absence.
        // Both sides can therefore share this refusal, and the rules that really unlock need no
        // text for a missing key.
        a.recObjectNotHeld = {thing::largeKey};
        a.criteriaObjectLocked = {thing::castleDoor};
        a.successText = "You cannot unlock the door to the castle. You have no key that fits it.";
        a.failureText = "The door to the castle is already unlocked.";
    }

    // Picking its lock with the hairpin: hopeless.
    {
        Action& a = action[59];
        a.verb = {"PICK"};
        a.noun = pickLockNouns;
        a.input = pickLockCommands;
        a.recLocation = {place::ruinedCastle, place::insideCastle};
        // With the hairpin this rule answers, without it rule 60. Both use the same words and both
        // only explain why it cannot work: the success side leaves the lock as it was, so the
        // large key remains the way through.
        a.recObjectHeld = {thing::hairpin};
        a.criteriaObjectLocked = {thing::castleDoor};
        a.successText = "You try the hairpin in the lock, but it is lost in a keyhole this size, and the "
                        "workings are beyond it. Only the key will do.";
        a.failureText = "The door to the castle is already unlocked.";
    }

    // Picking its lock with nothing at all.
    {
        Action& a = action[60];
        a.verb = {"PICK"};
        a.noun = pickLockNouns;
        a.input = pickLockCommands;
        a.recLocation = {place::ruinedCastle, place::insideCastle};
        a.recObjectNotHeld = {thing::hairpin};
        // The lock is tested here as well, so that PICK LOCK on a door already unlocked is told so
        // and does not send the player off to look for a key.
        a.criteriaObjectLocked = {thing::castleDoor};
        a.successText = "You have no hairpin, and one look at this great lock tells you that it would be "
                        "useless here anyway. You need the key.";
        a.failureText = "The door to the castle is already unlocked.";
    }

    // Opening it from inside.
    {
        Action& a = action[85];
        a.verb = {"OPEN"};
        a.noun = {"DOOR", "THE DOOR"};
        a.recLocation = {place::insideCastle};
        // The same split as outside: while the door is locked, rule 57 answers OPEN DOOR here too,
        // and this rule sees only an unlocked door.
        a.recObjectNotLocked = {thing::castleDoor};
        a.criteriaObjectClosed = {thing::castleDoor};
        a.successText = "You open the door to the castle.";
        a.successObjectMakeOpen = {thing::castleDoor};
        // From in here the way out is west, where the rules outside deal with the exit east.
        // Copying a rule from one side to the other means changing this direction as well as the
        // location.
        a.successChangeDirectionStatus[0][W] = ExitStatus::open();
        a.failureText = "The door is already open.";
    }

    // Closing it from inside.
    {
        Action& a = action[86];
        a.verb = {"CLOSE", "SHUT"};
        a.noun = {"DOOR", "THE DOOR"};
        a.recLocation = {place::insideCastle};
        a.criteriaObjectOpen = {thing::castleDoor};
        a.successText = "You close the door to the castle.";
        a.successObjectMakeClosed = {thing::castleDoor};
        a.successChangeDirectionStatus[0][W] = ExitStatus::barred("The door to the castle is closed.");
        a.failureText = "The door is already closed.";
    }

    // Locking it from inside; USE KEY in here always means locking.
    {
        Action& a = action[87];
        a.verb = {"LOCK"};
        a.noun = {"DOOR", "THE DOOR"};
        a.input = {"USE KEY", "USE THE KEY", "USE LARGE KEY", "USE THE LARGE KEY", "USE KEY TO LOCK DOOR",
                   "USE THE KEY TO LOCK THE DOOR", "USE THE LARGE KEY TO LOCK THE DOOR", "USE KEY TO LOCK THE DOOR"};
        a.recLocation = {place::insideCastle};
        a.criteriaObjectNotLocked = {thing::castleDoor};
        a.criteriaObjectClosed = {thing::castleDoor};  // only a shut door can be locked
        // Being without the key ends in the same refusal as a door that is open or already locked,
        // so USE KEY with empty hands cannot alter the door.
        a.criteriaObjectHeld = {thing::largeKey};
        a.successText = "You lock the door with the large key.";
        a.successObjectMakeClosed = {thing::castleDoor};
        a.successObjectMakeLocked = {thing::castleDoor};
        a.successChangeDirectionStatus[0][W] = ExitStatus::barred("The door to the castle is locked.");
        a.failureText = "You cannot lock the door.";
    }

    // Unlocking it from inside.
    {
        Action& a = action[88];
        a.verb = {"UNLOCK"};
        a.noun = {"DOOR", "THE DOOR", "CASTLE DOOR", "THE CASTLE DOOR", "CASTLE", "THE CASTLE"};
        a.input = {"USE KEY", "USE THE KEY", "USE LARGE KEY", "USE THE LARGE KEY", "USE KEY TO UNLOCK DOOR",
                   "USE THE KEY TO UNLOCK DOOR", "USE LARGE KEY TO UNLOCK DOOR", "USE THE LARGE KEY TO UNLOCK THE DOOR",
                   "USE LARGE KEY TO UNLOCK THE DOOR", "USE THE LARGE KEY TO UNLOCK DOOR",
                   "USE KEY TO UNLOCK CASTLE DOOR", "USE KEY TO UNLOCK THE CASTLE DOOR",
                   "USE THE KEY TO UNLOCK CASTLE DOOR", "USE LARGE KEY TO UNLOCK CASTLE DOOR", "USE KEY TO UNLOCK CASTLE",
                   "USE THE KEY TO UNLOCK THE CASTLE", "USE KEY TO UNLOCK THE CASTLE", "USE THE KEY TO UNLOCK CASTLE",
                   "USE LARGE KEY TO UNLOCK CASTLE", "USE LARGE KEY TO UNLOCK THE CASTLE",
                   "USE THE LARGE KEY TO UNLOCK CASTLE"};
        a.recLocation = {place::insideCastle};
        // Without the key UNLOCK DOOR is answered by rule 58, which covers the inside as well. For
        // that reason the failure text here need only speak of a door that is unlocked already.
        a.recObjectHeld = {thing::largeKey};
        a.criteriaObjectLocked = {thing::castleDoor};
        a.successText = "You unlock the door with the large key.";
        a.successObjectMakeUnlocked = {thing::castleDoor};
        // As outside, unlocking leaves the door shut. The player still has to open it with rule 85
        // before LEAVE CASTLE succeeds.
        a.successChangeDirectionStatus[0][W] = ExitStatus::barred("The door is closed.");
        a.failureText = "The door to the castle is already unlocked.";
    }

    // Going into the castle by name.
    {
        Action& a = action[147];
        a.verb = {"GO", "ENTER"};
        a.noun = {"CASTLE", "THE CASTLE", "INTO CASTLE", "INTO THE CASTLE", "IN CASTLE", "IN THE CASTLE",
                  "INSIDE CASTLE", "INSIDE THE CASTLE"};
        a.input = {"ENTER", "GO IN", "GO INSIDE"};
        a.recLocation = {place::ruinedCastle};
        // Asks whether the door is open and not merely unlocked. A player who has just turned the
        // key and types ENTER is still told that the door is closed.
        a.criteriaObjectOpen = {thing::castleDoor};
        a.successText = "You enter the castle.";
        a.successChangePlayerLocation = place::insideCastle;
        a.failureText = "You cannot do that. The door is closed.";
    }

    // Leaving the castle by name.
    {
        Action& a = action[148];
        a.verb = {"GO", "EXIT", "LEAVE"};
        a.noun = {"CASTLE", "THE CASTLE", "OUT OF CASTLE", "OUT OF THE CASTLE", "OUTSIDE CASTLE", "OUTSIDE THE CASTLE",
                  "OUTSIDE"};
        a.input = {"EXIT", "GO OUT", "GO OUTSIDE", "LEAVE"};
        a.recLocation = {place::insideCastle};
        // The same test from within. Locking oneself in with rule 87 therefore blocks this way out
        // until the door has been unlocked and opened again.
        a.criteriaObjectOpen = {thing::castleDoor};
        a.successText = "You leave the castle.";
        a.successChangePlayerLocation = place::ruinedCastle;
        a.failureText = "You cannot do that. The door is closed.";
    }
}

// Fills the slots for the coffin and the vampire, where the game is won or lost. Opening the
// coffin (29) puts the vampire in view and closing it (96) hides him, and his visibility decides
// whether talk, garlic or the crucifix alone have any effect. The stake rule (28) does not ask for
// it. Victory and death are both moves to a closing place, made by the rule that tells the ending.
void add_vampire_actions(Rules& action)
{
    // Opening the coffin wakes the vampire into view.
    {
        Action& a = action[29];
        a.verb = {"LIFT", "REMOVE", "OPEN"};
        a.noun = {"LID", "THE LID", "COFFIN LID", "THE COFFIN LID", "LID OF COFFIN", "THE COFFIN", "COFFIN",
                  "THE LID OF THE COFFIN"};
        a.input = {"OPEN COFFIN", "OPEN THE COFFIN", "OPEN UP THE COFFIN", "LIFT UP LID", "LIFT UP THE LID",
                   "LIFT UP THE COFFIN LID", "OPEN LID", "OPEN THE LID", "OPEN THE COFFIN LID", "OPEN COFFIN LID",
                   "LIFT UP COFFIN LID", "OPEN UP COFFIN LID", "OPEN UP THE COFFIN LID"};
        a.recObjectHere = {thing::coffin};
        // Keeps a second OPEN COFFIN from repeating the scene: the success below marks the coffin
        // open, so the next attempt gets the failure text until rule 96 has closed it.
        a.criteriaObjectClosed = {thing::coffin};
        a.successText = "You open the coffin and peer inside.";
        // Much depends on this flag. Rule 31 needs it before the vampire will speak, and rules 94
        // and 95 do not apply at all without it, so the crucifix alone cannot win while the coffin
        // is shut.
        a.successObjectMakeVisible = {thing::vampire};
        a.successObjectMakeOpen = {thing::coffin};
        // The description has to change along with the lid, or the coffin would still be described
        // as shut with the vampire lying in plain view. Rule 96 puts the old text back.
        a.successObjectNewLongDescription[0] = thing::coffin;
        a.successObjectNewLongDescriptionText[0] =
            "The coffin is made of wood and painted black. Its lid is thrown back, and the vampire lies "
            "within, watching you.";
        a.failureText = "The coffin is already open.";
    }

    // Closing the lid on him again.
    {
        Action& a = action[96];
        a.verb = {"CLOSE", "SHUT"};
        a.noun = {"COFFIN", "THE COFFIN", "LID", "THE LID", "COFFIN LID", "THE COFFIN LID"};
        a.recLocation = {place::insideCastle};
        a.criteriaObjectOpen = {thing::coffin};
        a.successText = "You close the coffin.";
        // Undoes the three effects of rule 29 together. If he stayed visible under a closed lid,
        // the player could still talk to him and still win with the crucifix alone.
        a.successObjectMakeNotVisible = {thing::vampire};
        a.successObjectMakeClosed = {thing::coffin};
        // As it was before it was first opened, word for word.
        a.successObjectNewLongDescription[0] = thing::coffin;
        a.successObjectNewLongDescriptionText[0] = "The coffin is made of wood and painted black. Its lid is plain.";
        a.failureText = "The coffin is already closed.";
    }

    // Words with the vampire: a warning. Before the coffin is open there is no one to talk to.
    {
        Action& a = action[31];
        a.verb = {"TALK", "SPEAK", "SAY", "CHAT", "HELLO", "CALL"};
        a.noun = {"VAMPIRE", "TO VAMPIRE", "TO THE VAMPIRE", "WITH VAMPIRE", "WITH THE VAMPIRE"};
        a.input = {"SAY HELLO TO VAMPIRE", "SAY HELLO", "SAY HELLO TO THE VAMPIRE", "HELLO", "TALK", "CHAT", "CALL"};
        a.recLocation = {place::insideCastle};
        // Here the test is among the criteria, so SAY HELLO to a closed coffin still gets an
        // answer of its own, that there is no one to talk to.
        a.criteriaObjectVisible = {thing::vampire};
        a.successText = "The vampire laughs softly.~~'So you have found me at last,' he says. 'My servants told me of you. "
                        "But are you sure, fool, that you have what you need? Only the very bravest, armed with the stake "
                        "and the cross, can defeat me. Leave now, while you still can.'";
        a.failureText = "There is nothing here to talk to.";
    }

    // Garlic is no threat to him. Its empty noun slots also take ATTACK alone while he is in view.
    {
        Action& a = action[94];
        a.verb = {"USE", "SHOW", "DISPLAY", "KILL", "ATTACK", "DROP"};
        a.noun = {"GARLIC", "THE GARLIC", "WITH GARLIC", "WITH THE GARLIC", "VAMPIRE WITH GARLIC",
                  "VAMPIRE WITH THE GARLIC", "THE VAMPIRE WITH GARLIC", "THE VAMPIRE WITH THE GARLIC"};
        a.input = {"SHOW GARLIC TO VAMPIRE", "SHOW THE GARLIC TO THE VAMPIRE", "SHOW GARLIC TO THE VAMPIRE",
                   "KILL VAMPIRE WITH GARLIC", "KILL THE VAMPIRE WITH THE GARLIC", "KILL VAMPIRE WITH THE GARLIC"};
        a.recLocation = {place::insideCastle};
        // With the coffin closed this rule does not apply at all, so USE GARLIC is then left to
        // whatever other rule may take it.
        a.recObjectVisible = {thing::vampire};
        // The garlic is not used up or put down, even when the command was DROP GARLIC: the
        // success side only gives text, which is why it ends with the garlic being stowed away.
        a.criteriaObjectHeld = {thing::garlic};
        a.successText = "The vampire laughs in your face.~~'Garlic may trouble my disciples,' he says, 'but "
                        "I am too powerful for such things.'~~With shaking hands you stow the garlic away.";
        a.failureText = "You cannot do that.";
    }

    // The stake and the crucifix together destroy him; anything less is death.
    // The coffin need not be open. KILL alone inside the castle ends here too.
    {
        Action& a = action[28];
        a.verb = {"KILL", "DESTROY", "STAB", "HIT"};
        a.noun = {"VAMPIRE", "THE VAMPIRE", "VAMPIRE WITH STAKE", "THE VAMPIRE WITH STAKE", "VAMPIRE WITH THE STAKE",
                  "THE VAMPIRE WITH THE STAKE"};
        a.input = {"USE STAKE", "USE THE STAKE", "USE CROSS", "USE THE CROSS", "USE CRUCIFIX", "USE THE CRUCIFIX",
                   "USE STAKE AND CROSS", "USE THE STAKE AND CROSS", "USE THE STAKE AND THE CROSS",
                   "USE STAKE AND THE CROSS", "USE STAKE AND CRUCIFIX", "USE THE STAKE AND CRUCIFIX",
                   "USE THE STAKE AND THE CRUCIFIX", "USE STAKE AND THE CRUCIFIX", "SHOW CRUCIFIX", "SHOW THE CRUCIFIX",
                   "SHOW CROSS", "SHOW THE CROSS"};
        a.recLocation = {place::insideCastle};
        // Both objects must be held. With the stake alone or the crucifix alone the failure side
        // applies, and that is death and not a mere refusal. KILL VAMPIRE with only the crucifix
        // in hand therefore loses here, although the crucifix can win through rule 95.
        a.criteriaObjectHeld = {thing::stake, thing::crucifix};
        // The pieces of text in quotes are joined first, and the epilogue is then added to the
        // result; that works because the epilogue is a std::string. This victory takes place at
        // once, by day, so it needs the afternoon epilogue, while rule 95 runs through the night
        // and takes the morning one.
        a.successText = "Raising the stake in one hand and holding up the crucifix in the other, you "
                        "approach the coffin. The vampire tries to rise, but falls back before the "
                        "cross.~~With a cry you drive the stake deep into his heart. He screams, and within "
                        "seconds he crumbles to dust." +
                        afternoonEpilogueText;
        a.successChangePlayerLocation = place::endCompleted;
        a.failureText = "The vampire rises from the coffin and mocks you.~~'Fool! Only the stake and the "
                        "cross together can destroy me.'~~He throws you down as if you were a child and "
                        "bends over you. You see his white, pointed teeth sinking towards your neck, and "
                        "then nothing more.";
        // The failure side moves the player too, so a wrong attempt cannot be repeated. Unlike
        // most failures in these rules, this one ends the game.
        a.failChangePlayerLocation = place::endFailed;
    }

    // The crucifix held out by name, with the coffin open: he cannot rise.
    {
        Action& a = action[95];
        a.verb = {"USE", "SHOW", "DISPLAY", "KILL", "ATTACK"};
        a.noun = {"VAMPIRE", "THE VAMPIRE", "CROSS", "THE CROSS", "WITH CROSS", "WITH THE CROSS", "CRUCIFIX",
                  "THE CRUCIFIX", "WITH CRUCIFIX", "WITH THE CRUCIFIX", "STAKE", "THE STAKE", "WITH THE STAKE",
                  "STAKE AND CROSS", "STAKE AND THE CROSS", "THE STAKE AND THE CROSS", "THE STAKE AND CROSS",
                  "STAKE AND CRUCIFIX", "STAKE AND THE CRUCIFIX", "THE STAKE AND THE CRUCIFIX", "THE STAKE AND CRUCIFIX",
                  "WITH STAKE AND CROSS", "WITH STAKE AND THE CROSS", "WITH THE STAKE AND THE CROSS",
                  "WITH THE STAKE AND CROSS", "WITH STAKE AND CRUCIFIX", "WITH STAKE AND THE CRUCIFIX",
                  "WITH THE STAKE AND THE CRUCIFIX", "WITH THE STAKE AND CRUCIFIX", "VAMPIRE WITH STAKE"};
        a.input = {"SHOW CROSS TO VAMPIRE", "SHOW THE CROSS TO THE VAMPIRE", "SHOW THE CROSS TO VAMPIRE",
                   "KILL VAMPIRE WITH CROSS", "KILL VAMPIRE WITH THE CROSS", "KILL THE VAMPIRE WITH CROSS",
                   "ATTACK VAMPIRE WITH CROSS", "ATTACK VAMPIRE WITH THE CROSS", "ATTACK THE VAMPIRE WITH THE CROSS",
                   "ATTACK THE VAMPIRE WITH CROSS", "SHOW CRUCIFIX TO VAMPIRE", "SHOW THE CRUCIFIX TO THE VAMPIRE",
                   "SHOW CRUCIFIX TO THE VAMPIRE", "SHOW THE CRUCIFIX TO VAMPIRE", "KILL VAMPIRE WITH CRUCIFIX",
                   "KILL VAMPIRE WITH THE CRUCIFIX", "KILL THE VAMPIRE WITH THE CRUCIFIX", "KILL THE VAMPIRE WITH CRUCIFIX",
                   "ATTACK VAMPIRE WITH CRUCIFIX", "ATTACK VAMPIRE WITH THE CRUCIFIX",
                   "ATTACK THE VAMPIRE WITH THE CRUCIFIX", "KILL VAMPIRE WITH STAKE", "KILL VAMPIRE WITH THE STAKE",
                   "KILL THE VAMPIRE WITH THE STAKE", "KILL THE VAMPIRE WITH STAKE", "ATTACK VAMPIRE WITH STAKE",
                   "ATTACK VAMPIRE WITH THE STAKE", "ATTACK THE VAMPIRE WITH THE STAKE", "KILL", "ATTACK"};
        a.recLocation = {place::insideCastle};
        // The coffin must have been opened first. SHOW CROSS TO VAMPIRE before that is not
        // answered here, which fits the text: he is held down in an open coffin while the morning
        // light falls across it.
        a.recObjectVisible = {thing::vampire};
        // Only the crucifix is asked for; the stake may be carried or not and makes no difference.
        // DISPLAY CROSS with the crucifix in hand wins here, and without it the player is merely
        // told so and stays alive, in contrast to the deadly failure of rule 28.
        a.criteriaObjectHeld = {thing::crucifix};
        // The story moves from the afternoon to the next morning within this one answer, so no
        // waiting or second command is needed. Changes to the hour told here must be matched in
        // the epilogue that follows it.
        a.successText = "You hold out the crucifix before you. The vampire hisses with rage and shrinks from "
                        "the silver cross, unable to rise from his coffin.~~The grey afternoon fades, and the dark "
                        "comes down over the castle. Through the long hours of the night you hold the cross "
                        "over him, and he cannot stir. At last a grey thread of morning creeps through a crack "
                        "in the wall and falls across the coffin. He gives one terrible cry, and the light of "
                        "day finishes what the cross began: he crumbles to dust.~~Only the stake and the cross "
                        "together, he had boasted. He was wrong. The cross held him, and the day did the rest." +
                        morningEpilogueText;
        a.successChangePlayerLocation = place::endCompleted;
        a.failureText = "You are not holding the crucifix.";
    }
}

}  // namespace

// Puts this half of the map's rules into the table passed in. The rules copy from the constants at
// the top, and long strings like these are set up while the program starts, so this must not be
// called from the initialiser of a global object in another source file, which might run before
// they exist.
void add_wilds_actions(Rules& action)
{
    // The order of these calls does not decide which rule is found first. Each rule is written to
    // a fixed slot, and no slot number is used twice here; they run from 12 to 148 with gaps. A
    // new rule needs a number that is free in the whole table, since a second use would write over
    // fields of the rule already there.
    add_forest_actions(action);
    add_river_actions(action);
    add_beach_actions(action);
    add_cave_actions(action);
    add_bridge_actions(action);
    add_castle_door_actions(action);
    add_vampire_actions(action);
}
