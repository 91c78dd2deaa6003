// The rules of the opening: the journal page, the bedroom and the kitchen of
// the inn, the village green, and the rules that answer anywhere. The lane
// outside the inn has no rule of its own.
//
// A rule's number is its priority: the lowest-numbered rule that answers a
// command and is recognised where the player stands decides it alone. The
// rules below rely on that in several places, noted where they do.
#include "world/help.h"
#include "world/names.h"
#include "world/vocabulary.h"
#include "world/world.h"

namespace {

// The two help pages differ only in their last line.
const std::string helpText =
    "'Varnholt' is a text adventure. Please enter your commands in a simple 'verb/noun' format."
    "~~For example: GET DAGGER, DROP HAIRPIN, GIVE COIN, EXAMINE TABLE, OPEN DRAWER, UNLOCK DOOR, "
    "SAY PRAYER.~~Some useful commands are:~~N/S/E/W (move North, South etc.)~LOOK (display current "
    "location)~INV (display objects carried)" + musicHelpLine + "~SAVE/LOAD (save/load game)~UNDO (take "
    "back your last move)~HINT (a clue when you are stuck)~QUIT (quit game)" + screenModeHelpLine + "~~";

// Word lists that two or three rules answer alike, told apart by what they recognise.

// The drawer, closed (9) or already open (10). "DRAW" is kept because players type it.
const Words drawerVerbs = {"OPEN", "BREAK", "UNLOCK", "HIT", "SMASH", "FORCE"};
const Words drawerNouns = {"DRAWER",      "THE DRAWER",      "DRAW",      "THE DRAW",
                           "DRAWER OPEN", "THE DRAWER OPEN", "DRAW OPEN", "THE DRAW OPEN"};
const Words drawerCommands = {"BREAK OPEN DRAWER",     "BREAK OPEN THE DRAWER", "BREAK OPEN DRAW",
                              "BREAK OPEN THE DRAW",   "SMASH OPEN DRAWER",     "SMASH OPEN THE DRAWER",
                              "SMASH OPEN DRAW",       "SMASH OPEN THE DRAW",   "FORCE OPEN DRAWER",
                              "FORCE OPEN THE DRAWER", "BREAK THE DRAWER",      "SMASH THE DRAWER"};

// The kitchen door, closed (47) or already open (49); their nouns differ by one.
const Words kitchenDoorVerbs = {"OPEN", "GO", "SMASH", "KICK"};
const Words kitchenDoorCommands = {"GO THROUGH THE DOOR", "SMASH OPEN DOOR",    "KICK DOWN DOOR",
                                   "KICK DOWN THE DOOR",  "KICK OPEN THE DOOR", "KICK OPEN DOOR"};

// The dead man's eyes, opened (11), already open (14) or already closed (15).
const Words eyesNouns = {"EYES", "MANS EYES", "THE MANS EYES", "OLD MANS EYES", "THE OLD MANS EYES",
                         "HIS EYES"};

// The flowers on the green, picked (16) or looked at (17).
const Words flowerNouns = {"FLOWERS",    "SOME FLOWERS", "THE FLOWERS", "FLOWER",
                           "A FLOWER",   "THE FLOWER",   "POPPY",       "A POPPY",
                           "THE POPPY",  "SOME POPPIES", "THE POPPIES"};

// The garlic eaten, lying here (124) or carried (139).
const Words eatVerbs = {"EAT", "CONSUME", "SWALLOW"};
const Words garlicNouns = {"GARLIC", "THE GARLIC", "SOME GARLIC"};
const std::string garlicEatenText =
    "You force the garlic down, clove by clove. It tastes awful, and the reek of it stays on your breath "
    "long after.";

}  // namespace

void add_opening_actions(Rules& action)
{
    // ---------------------------------------------------------------- the journal page

    // START or BEGIN, with anything after it, turns the page and wakes the player in
    // the bedroom. Only here: elsewhere START means nothing, and START AGAIN restarts.
    {
        Action& a = action[114];
        a.verb = {"START", "BEGIN"};
        a.noun = {anyNoun};
        a.input = {"START", "BEGIN"};
        a.recLocation = {place::journal};
        a.successText = "You open your eyes...";
        a.successChangePlayerLocation = place::bedroom;
        a.failureText = "You cannot do that.";
    }

    // Help on the journal page points the player at START.
    {
        Action& a = action[115];
        a.input = {"HELP"};
        a.recLocation = {place::journal};
        a.successText = helpText + "Enter 'START' to begin.";
        a.failureText = "You cannot do that.";
    }

    // ---------------------------------------------------------------- anywhere

    // Help once the story is under way points back to LOOK.
    {
        Action& a = action[116];
        a.input = {"HELP"};
        a.successText = helpText + "Enter 'LOOK' to continue.";
        a.failureText = "You cannot do that.";
    }

    // A prayer outside the church comforts, but nothing answers it.
    {
        Action& a = action[117];
        a.input = {"PRAY", "SAY A PRAYER", "KNEEL", "KNEEL DOWN", "BOW", "BOW DOWN", "BOW HEAD",
                   "BOW MY HEAD", "SAY PRAYER", "GIVE THANKS", "PRAY HELP", "PRAY FOR HELP",
                   "SAY PRAYER FOR HELP"};
        a.successText = "You bow your head and whisper a prayer. Afterwards you feel somewhat comforted, "
                        "though the silence around you stays unbroken.";
        a.failureText = "You cannot do that.";
    }

    // The player may not end it that way. Its empty noun slots also make it the
    // answer to a bare KILL wherever no earlier KILL rule is recognised.
    {
        Action& a = action[126];
        a.verb = {"DROWN", "KILL"};
        a.noun = {"MYSELF"};
        a.input = {"DROWN", "KILL MYSELF"};
        a.successText = "You cannot do that. If you wish to quit the game, enter 'QUIT'.";
        a.failureText = "You cannot do that.";
    }

    // The garlic, eaten where it lies: it is gone for good.
    {
        Action& a = action[124];
        a.verb = eatVerbs;
        a.noun = garlicNouns;
        a.recObjectHere = {thing::garlic};
        a.recObjectVisible = {thing::garlic};  // not while it lies unseen in the drawer, nor once eaten
        a.criteriaObjectHere = {thing::garlic};
        a.successText = garlicEatenText;
        a.successObjectMakeNotVisible = {thing::garlic};
        a.successObjectDropHere = {thing::garlic};
        a.failureText = "You cannot do that.";
    }

    // The garlic, eaten from the player's hands: it is gone for good.
    {
        Action& a = action[139];
        a.verb = eatVerbs;
        a.noun = garlicNouns;
        a.recObjectHeld = {thing::garlic};
        a.successText = garlicEatenText;
        a.successObjectMakeNotVisible = {thing::garlic};
        a.successObjectDropHere = {thing::garlic};
        a.failureText = "You cannot do that.";
    }

    // ---------------------------------------------------------------- the bedroom

    // Under the bed there is only dust (the hairpin is on the table).
    {
        Action& a = action[7];
        a.input = {"LOOK UNDER BED",         "LOOK UNDER THE BED",
                   "LOOK BENEATH BED",       "LOOK BENEATH THE BED",
                   "LOOK UNDERNEATH BED",    "LOOK UNDERNEATH THE BED",
                   "SEARCH UNDER BED",       "SEARCH UNDER THE BED",
                   "SEARCH BENEATH BED",     "SEARCH BENEATH THE BED",
                   "EXAMINE UNDER BED",      "EXAMINE UNDER THE BED",
                   "EXAMINE BENEATH BED",    "EXAMINE BENEATH THE BED",
                   "EXAMINE UNDERNEATH BED", "EXAMINE UNDERNEATH THE BED",
                   "CHECK UNDER BED",        "CHECK UNDER THE BED",
                   "CHECK BENEATH BED",      "CHECK BENEATH THE BED",
                   "CHECK UNDERNEATH BED",   "CHECK UNDERNEATH THE BED"};
        a.recLocation = {place::bedroom};
        a.recObjectHere = {thing::bed};
        a.successText = "You kneel and grope about in the dusty dark beneath the bed. There is nothing "
                        "there, and you get to your feet again.";
        a.failureText = "You see nothing special.";
    }

    // Nor will the player fit under it.
    {
        Action& a = action[8];
        a.verb = {"CRAWL", "GO", "SNEAK"};
        a.noun = {"BED", "UNDER BED", "UNDER THE BED", "BENEATH BED", "BENEATH THE BED",
                  "UNDERNEATH BED", "UNDERNEATH THE BED"};
        a.recLocation = {place::bedroom};
        a.recObjectHere = {thing::bed};
        a.successText = "The gap beneath the bed is too narrow for you to crawl into.";
        a.failureText = "You cannot do that.";
    }

    // The walls are not an object; the mould on them is.
    {
        Action& a = action[120];
        a.verb = {"EXAMINE", "INSPECT"};
        a.noun = {"WALL", "THE WALL", "WALLS", "THE WALLS"};
        a.input = {"LOOK AT WALL", "LOOK AT WALLS", "LOOK WALLS", "LOOK WALL", "LOOK AT THE WALL",
                   "LOOK AT THE WALLS"};
        a.recLocation = {place::bedroom};
        a.successText = "The walls are damp and stained. Mould has crept out from the corners and blotched "
                        "them grey.";
        a.failureText = "You see nothing special.";
    }

    // The bedroom door has no lock: opening it, or breaking or kicking it, frees the
    // way south. A bare OPEN here opens it too.
    {
        Action& a = action[45];
        a.verb = {"OPEN", "GO", "BREAK", "SMASH", "KICK"};
        a.noun = {"DOOR", "THE DOOR", "OPEN THE DOOR", "OPEN DOOR", "DOWN DOOR", "DOWN THE DOOR"};
        a.recLocation = {place::bedroom};
        a.criteriaObjectClosed = {thing::bedroomDoor};
        a.successText = "The door creaks open. Beyond it, to the south, lies the kitchen.";
        a.successObjectMakeOpen = {thing::bedroomDoor};
        a.successChangeDirectionStatus[0][S] = ExitStatus::open();
        a.failureText = "The door is already open.";
    }

    // Closing it again. KICK with a door noun never reaches this rule: rule 45 has it first.
    {
        Action& a = action[46];
        a.verb = {"SHUT", "CLOSE", "SLAM", "KICK"};
        a.noun = {"DOOR", "THE DOOR", "SHUT THE DOOR", "SHUT DOOR", "DOOR SHUT", "THE DOOR SHUT"};
        a.input = {"SLAM THE DOOR SHUT", "SLAM DOOR SHUT"};
        a.recLocation = {place::bedroom};
        a.criteriaObjectOpen = {thing::bedroomDoor};
        a.successText = "You close the door.";
        a.successObjectMakeClosed = {thing::bedroomDoor};
        a.successChangeDirectionStatus[0][S] = ExitStatus::barred("The door is closed.");
        a.failureText = "The door is already closed.";
    }

    // ---------------------------------------------------------------- the kitchen

    // The kitchen door will not be forced. Once it is unlocked the criterion fails,
    // but the answer is the same sentence either way.
    {
        Action& a = action[6];
        a.verb = {"BREAK", "SMASH", "FORCE"};
        a.noun = {"LOCK",     "THE LOCK",     "DOOR",          "THE DOOR",
                  "OPEN LOCK", "OPEN THE LOCK", "OPEN DOOR",     "OPEN THE DOOR",
                  "LOCK OPEN", "THE LOCK OPEN", "DOOR OPEN",     "THE DOOR OPEN"};
        a.input = {"BREAK THE LOCK",  "SMASH THE LOCK",      "FORCE THE DOOR OPEN",
                   "FORCE DOOR",      "FORCE DOOR OPEN",     "BREAK THE DOOR OPEN",
                   "SMASH DOOR OPEN", "SMASH THE DOOR OPEN", "FORCE THE LOCK"};
        a.recLocation = {place::kitchen};
        a.criteriaObjectLocked = {thing::kitchenDoor};
        a.successText = "You try to force the door open, but it is too strong.";
        a.failureText = "You try to force the door open, but it is too strong.";
    }

    // The old drawer has no lock; opening it shows the garlic inside.
    {
        Action& a = action[9];
        a.verb = drawerVerbs;
        a.noun = drawerNouns;
        a.input = drawerCommands;
        a.recLocation = {place::kitchen};
        a.recObjectHere = {thing::drawer};
        a.recObjectClosed = {thing::drawer};
        a.successText = "You open the drawer.";
        a.successObjectMakeOpen = {thing::drawer};
        a.failureText = "You cannot do that.";
    }

    // The same words once the drawer is open.
    {
        Action& a = action[10];
        a.verb = drawerVerbs;
        a.noun = drawerNouns;
        a.input = drawerCommands;
        a.recLocation = {place::kitchen};
        a.recObjectHere = {thing::drawer};
        a.recObjectOpen = {thing::drawer};
        a.successText = "The drawer is already open.";
        a.failureText = "You cannot do that.";
    }

    // Closing the drawer hides the garlic again if it is still in the kitchen.
    {
        Action& a = action[13];
        a.verb = {"CLOSE", "SHUT"};
        a.noun = {"DRAWER", "THE DRAWER", "DRAW", "THE DRAW"};
        a.recLocation = {place::kitchen};
        a.recObjectHere = {thing::drawer};
        a.criteriaObjectOpen = {thing::drawer};
        a.successText = "You close the drawer.";
        a.successObjectMakeClosed = {thing::drawer};
        a.failureText = "The drawer is already closed.";
    }

    // The way out of the inn: the hairpin picks the kitchen lock.
    {
        Action& a = action[48];
        a.verb = {"UNLOCK", "PICK"};
        a.noun = {"DOOR",
                  "THE DOOR",
                  "DOOR WITH PIN",
                  "THE DOOR WITH THE PIN",
                  "THE DOOR WITH PIN",
                  "DOOR WITH HAIRPIN",
                  "DOOR WITH THE HAIRPIN",
                  "THE DOOR WITH THE HAIRPIN",
                  "THE DOOR WITH HAIRPIN",
                  "DOOR WITH HAIR PIN",
                  "THE DOOR WITH THE HAIR PIN",
                  "THE DOOR WITH HAIR PIN",
                  "LOCK",
                  "THE LOCK",
                  "LOCK WITH HAIRPIN",
                  "LOCK WITH THE HAIRPIN",
                  "THE LOCK WITH THE HAIRPIN",
                  "THE LOCK WITH HAIRPIN",
                  "LOCK WITH HAIR PIN",
                  "LOCK WITH THE HAIR PIN",
                  "THE LOCK WITH THE HAIR PIN",
                  "THE LOCK WITH HAIR PIN",
                  "LOCK WITH PIN",
                  "LOCK WITH THE PIN",
                  "THE LOCK WITH THE PIN",
                  "THE LOCK WITH PIN",
                  "THE DOOR LOCK"};
        a.input = {"PICK OPEN THE LOCK",
                   "PICK OPEN LOCK",
                   "PICK LOCK",
                   "PICK THE LOCK",
                   "USE HAIRPIN",
                   "USE THE HAIRPIN",
                   "USE HAIRPIN TO PICK LOCK",
                   "USE THE HAIRPIN PICK THE LOCK",
                   "USE HAIRPIN TO UNLOCK DOOR",
                   "USE THE HAIRPIN TO UNLOCK THE DOOR",
                   "USE HAIRPIN TO PICK THE LOCK",
                   "USE THE HAIRPIN TO PICK LOCK",
                   "USE HAIRPIN TO UNLOCK THE DOOR",
                   "USE THE HAIRPIN TO UNLOCK DOOR",
                   "PICK LOCK WITH HAIRPIN",
                   "PICK THE LOCK WITH THE HAIRPIN",
                   "PICK LOCK WITH THE HAIRPIN",
                   "PICK THE LOCK WITH HAIRPIN",
                   "USE PIN",
                   "USE THE PIN",
                   "PICK LOCK WITH PIN",
                   "USE THE HAIR PIN",
                   "USE HAIR PIN"};
        a.recLocation = {place::kitchen};
        a.recObjectLocked = {thing::kitchenDoor};  // once picked, the door is answered as unlocked
        a.criteriaObjectLocked = {thing::kitchenDoor};
        a.criteriaObjectHeld = {thing::hairpin};
        a.successText = "You bend the hairpin and work it into the old lock. It takes a few "
                        "minutes of patient probing, and then, with a click, the lock gives.";
        a.successObjectMakeUnlocked = {thing::kitchenDoor};
        a.failureText = "You cannot unlock the door.";
    }

    // Opening the kitchen door, once the lock is picked. Its SMASH forms never get
    // here: rule 6 answers them first.
    {
        Action& a = action[47];
        a.verb = kitchenDoorVerbs;
        a.noun = {"DOOR", "THE DOOR", "OPEN THE DOOR", "OPEN DOOR", "DOWN DOOR", "DOWN THE DOOR"};
        a.input = kitchenDoorCommands;
        a.recLocation = {place::kitchen};
        a.recObjectClosed = {thing::kitchenDoor};
        a.criteriaObjectNotLocked = {thing::kitchenDoor};
        a.successText = "The kitchen door swings open onto a path leading south.";
        a.successObjectMakeOpen = {thing::kitchenDoor};
        a.successChangeDirectionStatus[0][S] = ExitStatus::open();
        a.failureText = "You cannot open the door. It is locked.";
    }

    // The same words once the kitchen door is open (without DOWN DOOR).
    {
        Action& a = action[49];
        a.verb = kitchenDoorVerbs;
        a.noun = {"DOOR", "THE DOOR", "OPEN THE DOOR", "OPEN DOOR", "DOWN THE DOOR"};
        a.input = kitchenDoorCommands;
        a.recLocation = {place::kitchen};
        a.recObjectOpen = {thing::kitchenDoor};
        a.successText = "The door is already open.";
        a.failureText = "You cannot do that.";
    }

    {
        Action& a = action[50];
        a.verb = {"CLOSE", "SHUT"};
        a.noun = {"DOOR", "THE DOOR"};
        a.recLocation = {place::kitchen};
        a.criteriaObjectOpen = {thing::kitchenDoor};
        a.successText = "You close the door.";
        a.successObjectMakeClosed = {thing::kitchenDoor};
        a.successChangeDirectionStatus[0][S] = ExitStatus::barred("The door is closed.");
        a.failureText = "The door is already closed.";
    }

    // The hairpin locks the door again as well as it unlocked it.
    {
        Action& a = action[51];
        a.verb = {"LOCK"};
        a.noun = {"DOOR",
                  "THE DOOR",
                  "DOOR WITH PIN",
                  "DOOR WITH THE PIN",
                  "THE DOOR WITH PIN",
                  "THE DOOR WITH THE PIN",
                  "DOOR WITH HAIRPIN",
                  "DOOR WITH THE HAIRPIN",
                  "THE DOOR WITH HAIRPIN",
                  "THE DOOR WITH THE HAIRPIN",
                  "DOOR WITH HAIR PIN",
                  "DOOR WITH THE HAIR PIN",
                  "THE DOOR WITH HAIR PIN",
                  "THE DOOR WITH THE HAIR PIN"};
        a.recLocation = {place::kitchen};
        a.recObjectHeld = {thing::hairpin};
        a.recObjectClosed = {thing::kitchenDoor};  // an open door is shut before it is locked
        a.criteriaObjectNotLocked = {thing::kitchenDoor};
        a.successText = "You lock the door with the hairpin.";
        a.successObjectMakeClosed = {thing::kitchenDoor};
        a.successObjectMakeLocked = {thing::kitchenDoor};
        a.successChangeDirectionStatus[0][S] = ExitStatus::barred("The door is closed.");
        a.failureText = "The door is already locked.";
    }

    // Without the hairpin there is nothing to lock it with.
    {
        Action& a = action[52];
        a.verb = {"LOCK"};
        a.noun = {"DOOR", "THE DOOR"};
        a.recLocation = {place::kitchen};
        a.recObjectNotHeld = {thing::hairpin};
        a.criteriaObjectNotLocked = {thing::kitchenDoor};
        a.successText = "You cannot lock the door.";
        a.failureText = "The door is already locked.";
    }

    // ---------------------------------------------------------------- the village green

    // The old man on the green, once the vicar: he tells his story once, and gives
    // up the church key. The rule asks only that he is here, not that he is alive,
    // so a man killed before he spoke still tells it once.
    {
        Action& a = action[1];
        a.verb = {"TALK", "SAY", "SPEAK", "CHAT", "HELLO", "CALL"};
        a.noun = {"MAN",      "THE MAN",       "OLD MAN",      "TO THE MAN",
                  "TO MAN",   "TO OLD MAN",    "WITH MAN",     "WITH OLD MAN",
                  "WITH THE MAN", "WITH THE OLD MAN", "TO THE OLD MAN"};
        a.input = {"SAY HELLO",          "SAY HELLO TO MAN",    "SAY HELLO TO THE MAN",
                   "SAY HELLO TO OLD MAN", "SAY HELLO TO THE OLD MAN", "TALK",
                   "SPEAK",              "TALK WITH MAN",       "SPEAK WITH MAN",
                   "CHAT",               "TALK TO THE MAN",     "TALK TO THE OLD MAN",
                   "CALL"};
        a.recObjectHere = {thing::oldMan};
        a.recObjectVisible = {thing::oldMan};  // the dead man says nothing
        a.criteriaObjectHere = {thing::oldMan};
        a.criteriaMaxTimesSuccess = 1;
        a.successText =
            "The old man turns his wild eyes towards you. 'I was the vicar here once,' he mutters in a "
            "cracked voice. 'We were happy, all of us, until He came and defiled the church. I prayed, and I "
            "prayed, and no answer came.'~~'Then the looters broke in. They carried off the holy jewel of "
            "the church, and its most sacred relic, the beads of St Marevin. I hid. I locked the church and "
            "I fled. Let death take them all, every one!'~~With a wild cry he throws something to the ground.";
        a.successObjectMakeVisible = {thing::smallKey};
        a.failureText = "The old man gives no answer; he does not seem to hear you. Tears run silently down "
                        "his face.";
    }

    // Killing him: he offers no resistance. The living and the dead man share the
    // green; which of them is visible tells them apart, and the open eyes come with
    // the dead one.
    {
        Action& a = action[2];
        a.verb = {"ATTACK", "KILL", "HIT", "PUNCH", "STRANGLE", "THUMP"};
        a.noun = {"MAN", "THE MAN", "OLD MAN", "THE OLD MAN"};
        a.recObjectHere = {thing::oldMan};
        a.criteriaObjectHere = {thing::oldMan};
        a.criteriaMaxTimesSuccess = 1;
        a.successText = "You fall upon the old man. He offers no resistance at all, and with a "
                        "faint sigh he sinks to the ground and dies almost at once.";
        a.successObjectMakeVisible = {thing::deadOldMan, thing::mansEyesOpen};
        a.successObjectMakeNotVisible = {thing::oldMan};
        a.failureText = "Nothing happens.";
    }

    // Closing the dead man's eyes. The open eyes are visible from the start, so this
    // works on the living man too; it is kept as it is.
    {
        Action& a = action[3];
        a.verb = {"CLOSE", "SHUT"};
        a.noun = {"EYES", "MANS EYES", "THE MANS EYES", "THE OLD MANS EYES", "HIS MANS EYES"};
        a.recObjectHere = {thing::deadOldMan};
        a.recObjectVisible = {thing::mansEyesOpen, thing::deadOldMan};  // not while he lives
        a.successText = "You reach down and gently close the old man's eyes. At last he looks at "
                        "peace.";
        a.successObjectNewLongDescription[0] = thing::deadOldMan;
        a.successObjectNewLongDescriptionText[0] =
            "The old beggar lies dead on the ground, his eyes closed.";
        a.successObjectMakeVisible = {thing::mansEyesClosed};
        a.successObjectMakeNotVisible = {thing::mansEyesOpen};
        a.successCallListObjects = false;
        a.failureText = "You cannot do that.";
    }

    // Opening them again brings back the stare, and the body's description as it
    // was when he died (kept word for word the same as in the object table).
    {
        Action& a = action[11];
        a.verb = {"OPEN"};
        a.noun = eyesNouns;
        a.recObjectHere = {thing::deadOldMan};
        a.recObjectVisible = {thing::mansEyesClosed, thing::deadOldMan};  // not while he lives
        a.successText = "You lift the old man's eyelids, and shudder: his eyes stare up at you, wide "
                        "and mad.";
        a.successObjectNewLongDescription[0] = thing::deadOldMan;
        a.successObjectNewLongDescriptionText[0] =
            "The old beggar lies dead on the ground. His eyes are wide open, staring at nothing.";
        a.successObjectMakeVisible = {thing::mansEyesOpen};
        a.successObjectMakeNotVisible = {thing::mansEyesClosed};
        a.successCallListObjects = false;
        a.failureText = "You cannot do that.";
    }

    {
        Action& a = action[14];
        a.verb = {"OPEN"};
        a.noun = eyesNouns;
        a.recObjectHere = {thing::deadOldMan};
        a.recObjectVisible = {thing::mansEyesOpen, thing::deadOldMan};  // not while he lives
        a.successText = "The old man's eyes are already open.";
        a.failureText = "You cannot do that.";
    }

    {
        Action& a = action[15];
        a.verb = {"CLOSE", "SHUT"};
        a.noun = eyesNouns;
        a.recObjectHere = {thing::deadOldMan};
        a.recObjectVisible = {thing::mansEyesClosed, thing::deadOldMan};  // not while he lives
        a.criteriaObjectVisible = {thing::mansEyesClosed};
        a.successText = "The old man's eyes are already closed.";
        a.failureText = "You cannot do that.";
    }

    // Dropping the garlic before the living old man: he laughs once, then only looks
    // away. Either way the garlic ends on the ground.
    {
        Action& a = action[4];
        a.verb = {"DROP", "DISCARD"};
        a.noun = {"GARLIC", "THE GARLIC", "BUNCH OF GARLIC", "THE BUNCH OF GARLIC"};
        a.recObjectHere = {thing::oldMan};
        a.recObjectVisible = {thing::oldMan};
        a.recObjectHeld = {thing::garlic};
        a.criteriaMaxTimesSuccess = 1;
        a.successText = "The garlic falls to the ground, and the old man gives a harsh laugh. 'That will not "
                        "save you from Him,' he says.";
        a.successObjectDropHere = {thing::garlic};
        a.failureText = "The garlic falls to the ground. The old man does not so much as glance at it.";
        a.failObjectDropHere = {thing::garlic};
    }

    // Offering it to him: he refuses once; after that he lets it fall.
    {
        Action& a = action[5];
        a.verb = {"GIVE", "SHOW", "PRESENT", "OFFER", "HAND"};
        a.noun = {"GARLIC",
                  "THE GARLIC",
                  "BUNCH OF GARLIC",
                  "GARLIC TO MAN",
                  "GARLIC TO OLD MAN",
                  "GARLIC TO THE MAN",
                  "GARLIC TO THE OLD MAN",
                  "THE GARLIC TO MAN",
                  "THE GARLIC TO OLD MAN",
                  "THE GARLIC TO THE MAN",
                  "THE GARLIC TO THE OLD MAN",
                  "BUNCH OF GARLIC TO MAN",
                  "BUNCH OF GARLIC TO THE MAN"};
        a.input = {"OFFER GARLIC TO MAN",          "SHOW GARLIC TO MAN",
                   "GIVE GARLIC TO MAN",           "OFFER GARLIC TO THE MAN",
                   "SHOW GARLIC TO THE MAN",       "GIVE GARLIC TO THE MAN",
                   "OFFER THE GARLIC TO THE MAN",  "SHOW THE GARLIC TO THE MAN",
                   "GIVE THE GARLIC TO THE MAN",   "SHOW MAN GARLIC"};
        a.recObjectHere = {thing::oldMan};
        a.recObjectVisible = {thing::oldMan};
        a.recObjectHeld = {thing::garlic};
        a.criteriaMaxTimesSuccess = 1;
        a.successText = "The old man pushes it away. 'I do not want it,' he says. 'It will not help you. "
                        "Nothing will.'";
        a.failureText = "The old man looks away and says nothing.";
        a.failObjectDropHere = {thing::garlic};
    }

    // The flowers exist only in the player's hands: picking them is the one way to
    // get them, and they can be picked again after being left elsewhere.
    {
        Action& a = action[16];
        a.verb = {"GET", "TAKE", "COLLECT", "PICK", "GATHER"};
        a.noun = flowerNouns;
        a.recLocation = {place::villageGreen};
        a.criteriaObjectNotHeld = {thing::flowers};
        a.successText = "You take some flowers.";
        a.successObjectMakeVisible = {thing::flowers};
        a.successObjectTaken = {thing::flowers};
        a.successObjectMakeList = {thing::flowers};
        a.failureText = "You already have some flowers.";
    }

    // The flowers are not an object on the green, so EXAMINE needs this rule.
    {
        Action& a = action[17];
        a.verb = {"EXAMINE", "INSPECT", "SEARCH", "EXPLORE"};
        a.noun = flowerNouns;
        a.input = {"LOOK AT POPPIES", "LOOK AT POPPY", "LOOK AT THE POPPIES", "LOOK AT THE POPPY",
                   "LOOK POPPY", "LOOK AT FLOWERS", "LOOK AT FLOWER", "LOOK AT THE FLOWERS",
                   "LOOK AT THE FLOWER", "LOOK FLOWER"};
        a.recLocation = {place::villageGreen};
        a.recObjectNotHeld = {thing::flowers};
        a.successText = "Wild poppies grow in the long grass, their petals the colour of blood.";
        a.failureText = "You see nothing special.";
    }
}
