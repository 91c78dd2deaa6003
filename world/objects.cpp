// Every thing in Varnholt that can be seen, examined or carried: the people and
// creatures, the doors and locks, the scenery, and the items of the story.
// Everything not set here keeps the start values of a fresh Object: nowhere,
// unseen, not takeable, listed.
#include "world/names.h"
#include "world/rope.h"
#include "world/world.h"

#include <string>

// Fills the object table with the state the story starts from, one block a thing, each writing
// only the slot of its own number. A block sets just some fields, so the table must arrive fresh:
// a field left out keeps whatever it held. Three patterns recur: things in plain sight, things
// already in their place but unseen, and things marked visible but kept at place::nowhere. The
// blocks do not depend on each other's order, though the shared names and texts must come first.
// Kinds, door sides and extra names stand in model.cpp under the same numbers, and the two must
// agree.
void add_objects(Things& object)
{
    // Shared by the six forest copies of the trees.
    const std::array<std::string, 20> forestTreeNames = {"TREE", "TREES", "THE TREES", "FOREST",
                                                         "THE FOREST"};
    const std::string forestTreeText = "They are very old trees, grown over with small, thin branches. None "
                                       "of them would bear you far if you tried to climb.";

    // Shared by the two live Carpenters, before and after he has been paid.
    const std::array<std::string, 20> carpenterNames = {"CARPENTER", "THE CARPENTER", "MAN", "THE MAN"};
    const std::string carpenterText = "The Carpenter is a huge, proud man in dirty clothes, and much "
                                      "stronger than you.";

    // Shared by the old man's eyes, open and closed. The apostrophe
    // spellings cannot be typed; players reach the ones without it.
    const std::array<std::string, 20> eyesNames = {"EYES", "HIS EYES", "THE EYES", "THE MAN'S EYES",
        "THE MANS EYES", "DEAD MAN'S EYES", "THE DEAD MAN'S EYES", "THE DEAD MANS EYES", "EYE",
        "THE MAN'S EYE", "THE MANS EYE", "DEAD MAN'S EYE", "DEAD MANS EYE", "THE MAN'S EYE",
        "THE MANS EYE", "THE DEAD MAN'S EYE", "THE DEAD MANS EYE", "HIS EYE"};

    // The bedroom table. It has no short description: it is never listed and can never be carried.
    {
        // A reference to the slot itself, so each assignment lands in the table. Without the
        // ampersand the block would fill a copy that is dropped at its closing brace.
        Object& o = object[thing::table];
        o.location = place::bedroom;
        o.visible = true;
        o.list = false;
        // There are twenty name slots. These four words take the first four and the other sixteen
        // become empty strings, so code that matches names must not take an empty slot for a word.
        o.name = {"TABLE", "THE TABLE", "DESK", "THE DESK"};
        o.descriptionLong = "The table is very old, and furred with dust from years of disuse.";
    }

    // The hairpin, hidden on the table until the player looks closely.
    {
        Object& o = object[thing::hairpin];
        o.descriptionShort = "a hairpin";
        // Already in its place while unseen. seen_from() turns it away on the visible flag alone,
        // so raising that flag is enough to bring it into sight.
        o.location = place::bedroom;
        o.canTake = true;
        // The link runs from the hidden thing to the one that is looked at. The table's own block
        // therefore says nothing of the hairpin, and several things could be hidden on one object.
        o.findIfExamine = thing::table;
        o.name = {"HAIRPIN", "THE HAIRPIN", "PIN", "OLD HAIRPIN", "THE PIN", "OLD PIN",
                  "THE OLD HAIRPIN", "THE OLD PIN"};
        o.descriptionLong = "The hairpin is very old, and bent slightly out of shape.";
    }

    // The bedroom door: shut, but it has no lock.
    {
        Object& o = object[thing::bedroomDoor];
        o.descriptionShort = "a door";
        // Must stay the near place of the door's row in model.cpp. seen_from() shows the door in
        // the kitchen only while it lies here, so DOOR typed in the kitchen fits both this door
        // and the kitchen one.
        o.location = place::bedroom;
        o.visible = true;
        o.list = false;
        o.closed = Tri::True;
        // Shut and locked are separate facts: this door is closed but not locked, and opensWith is
        // 0 in its model to match.
        o.locked = Tri::False;
        o.leadsTo = "S";
        o.name = {"DOOR", "THE DOOR"};
        o.descriptionLong = "A plain wooden door, without a lock.";
    }

    {
        Object& o = object[thing::bed];
        o.descriptionShort = "a bed";
        o.location = place::bedroom;
        o.visible = true;
        o.list = false;
        o.name = {"BED", "THE BED"};
        o.descriptionLong = "The bed is ancient and crawling with bed mites. Your back still aches "
                            "from the night you spent in it.";
    }

    // The coin at the bottom of the well.
    {
        Object& o = object[thing::coin];
        o.descriptionShort = "a coin";
        // Visible from the start, and hidden only by where it lies: from the top of the well, 22,
        // seen_from() fails because the coin is at 33.
        o.location = place::bottomOfWell;
        o.visible = true;
        o.canTake = true;
        o.name = {"COIN", "OLD COIN", "THE COIN", "THE OLD COIN"};
        o.descriptionLong = "The coin is gold, and very old. It might still buy something.";
    }

    // The boat on the beach; looking at it shows the dead man inside.
    {
        Object& o = object[thing::rowingBoat];
        o.descriptionShort = "a rowing boat";
        o.location = place::beach;
        o.visible = true;
        o.name = {"BOAT", "THE BOAT", "ROWING BOAT", "THE ROWING BOAT"};
        o.descriptionLong = "The rowing boat has washed up on the shore and been left to rot. No "
                            "footprints lead away from it.";
    }

    // The dead man in the boat; looking at him shows the dagger.
    {
        Object& o = object[thing::deadManInBoat];
        o.descriptionShort = "a dead man, inside the boat";
        o.location = place::beach;
        // First link of a chain: the boat, 6, leads to the dead man, 7, and he leads to the
        // dagger, 36, through the dagger's own findIfExamine. If this link were cut, the dagger
        // would hang on someone the player has no way to find through this table.
        o.findIfExamine = thing::rowingBoat;
        o.name = {"BODY", "THE BODY", "MAN", "THE MAN", "CORPSE", "THE CORPSE", "DEAD MAN",
                  "THE DEAD MAN"};
        o.descriptionLong = "He has lain dead in the boat for many days, and the reek of decay hangs about "
                            "him. On his neck are two small red marks, as if he had been bitten.";
    }

    // The kitchen door out of the inn, locked; the hairpin picks its lock.
    {
        Object& o = object[thing::kitchenDoor];
        o.descriptionShort = "a door";
        o.location = place::kitchen;
        o.visible = true;
        o.list = false;
        o.closed = Tri::True;
        o.locked = Tri::True;
        o.leadsTo = "S";
        // The same thing as opensWith in this door's row in model.cpp, just as leadsTo agrees with
        // the way of its near side. Change the two places together.
        o.unlockWith = thing::hairpin;
        // LOCK fits both the door and the separate lock object beside it. door_of() gives 8 for
        // either one, so code that goes through it reaches the same door whichever was matched.
        o.name = {"DOOR", "THE DOOR", "LOCK", "THE LOCK", "OLD LOCK", "THE OLD LOCK",
                  "OLD FASHIONED LOCK", "THE OLD FASHIONED LOCK"};
        o.descriptionLong = "The door is made of solid oak, and it has an old-fashioned lock.";
    }

    {
        // Sets neither closed nor locked: for this lock the state is kept on the door, which
        // door_of() finds from here.
        Object& o = object[thing::kitchenLock];
        o.descriptionShort = "a lock";
        o.location = place::kitchen;
        o.visible = true;
        o.list = false;
        o.name = {"LOCK", "THE LOCK", "DOOR LOCK", "THE DOOR LOCK"};
        o.descriptionLong = "It is a poor lock. Something thin and stiff could pick it.";
    }

    // The kitchen drawer, which holds the garlic.
    {
        Object& o = object[thing::drawer];
        o.descriptionShort = "a drawer";
        o.location = place::kitchen;
        o.visible = true;
        o.list = false;
        o.closed = Tri::True;
        o.locked = Tri::False;
        o.name = {"DRAWER", "THE DRAWER", "DRAW", "THE DRAW", "OLD DRAW", "THE OLD DRAW",
                  "OLD FASHIONED DRAWER", "THE OLD FASHIONED DRAWER", "OLD FASHIONED DRAW",
                  "THE OLD FASHIONED DRAW"};
        o.descriptionLong = "The drawer is old-fashioned, and it has no lock.";
    }

    // Shown when the drawer is opened.
    {
        Object& o = object[thing::garlic];
        o.descriptionShort = "some garlic";
        o.location = place::kitchen;
        o.canTake = true;
        // Tied to the drawer by inside, not by findIfExamine, so the link is one of holding and
        // not of looking. The location is still set to the kitchen in its own right, because
        // seen_from() reads location and does not follow inside.
        o.inside = thing::drawer;
        o.name = {"GARLIC", "THE GARLIC", "BUNCH OF GARLIC", "THE BUNCH OF GARLIC", "BUNCH"};
        o.descriptionLong = "The garlic is not fresh, but a hint of its smell still clings to it.";
    }

    // The old man on the green, alive; the dead old man takes his place when he dies.
    {
        Object& o = object[thing::oldMan];
        o.descriptionShort = "an old man, dressed in shabby clothes";
        o.location = place::villageGreen;
        o.visible = true;
        o.name = {"MAN", "THE MAN", "OLD MAN", "THE OLD MAN", "VICAR", "THE VICAR", "OLD VICAR",
                  "THE OLD VICAR"};
        o.descriptionLong = "He looks like a beggar, humming softly to himself. His wild eyes never "
                            "quite seem to focus on you.";
    }

    // The church key, found on the dead old man (or given when he is spoken to).
    {
        Object& o = object[thing::smallKey];
        o.descriptionShort = "a small key";
        o.location = place::villageGreen;
        o.canTake = true;
        // Hidden two steps deep: the key waits on the dead old man, and he is himself unseen at
        // the start.
        o.findIfExamine = thing::deadOldMan;
        // The castle key answers to KEY as well. They begin in different places, but with both in
        // hand KEY fits two things, and only SMALL KEY, IRON KEY or LARGE KEY tells them apart.
        o.name = {"KEY", "THE KEY", "SMALL KEY", "THE SMALL KEY", "IRON KEY", "THE IRON KEY",
                  "SMALL IRON KEY", "THE SMALL IRON KEY"};
        o.descriptionLong = "It is a small, simple key made of iron.";
    }

    {
        Object& o = object[thing::deadOldMan];
        o.descriptionShort = "an old man, lying dead on the ground";
        // Lies on the green beside the living man from the start, unseen. Both answer to MAN, OLD
        // MAN and VICAR, so one must be hidden when the other is shown, or each of those words
        // would fit two things at once.
        o.location = place::villageGreen;
        o.name = {"MAN", "THE MAN", "OLD MAN", "THE OLD MAN", "VICAR", "THE VICAR", "OLD VICAR",
                  "THE OLD VICAR", "BODY", "THE BODY", "DEAD MAN", "THE DEAD MAN", "CORPSE",
                  "THE CORPSE"};
        o.descriptionLong = "The old beggar lies dead on the ground. His eyes are wide open, staring "
                            "at nothing.";
    }

    // Out of play until a rule hands them over.
    {
        Object& o = object[thing::flowers];
        o.descriptionShort = "some flowers";
        // The reverse of the hairpin: visible is already set and the place is what hides them.
        // Being moved or handed to the player brings them into sight without touching the flag.
        o.location = place::nowhere;
        o.visible = true;
        o.list = false;
        o.canTake = true;
        o.name = {"FLOWERS", "FLOWER", "THE FLOWERS", "BUNCH OF FLOWERS", "THE BUNCH OF FLOWERS",
                  "POPPIES", "THE POPPIES", "POPPY", "BUNCH OF POPPIES", "THE BUNCH OF POPPIES",
                  "SOME FLOWERS", "SOME POPPIES", "A POPPY", "A FLOWER", "A BUNCH OF FLOWERS",
                  "A BUNCH OF POPPIES"};
        o.descriptionLong = "A handful of wild poppies, as red as blood.";
    }

    // The wolf at the cave, alive; the dead wolf takes its place when it dies.
    {
        Object& o = object[thing::wolf];
        o.descriptionShort = "a wolf, blocking the cave entrance";
        o.location = place::cave;
        o.visible = true;
        o.name = {"WOLF", "THE WOLF"};
        o.descriptionLong = "The wolf is huge. It prowls back and forth, growling, and its eyes gleam "
                            "unnaturally. With your bare hands you would stand no chance: you will "
                            "need a weapon.";
    }

    {
        // Shares WOLF and THE WOLF with the living wolf, so the player's word still works after
        // the change. As with the two old men, only one of the pair should be visible at a time.
        Object& o = object[thing::deadWolf];
        o.descriptionShort = "the body of a dead wolf";
        o.location = place::cave;
        o.name = {"WOLF", "THE WOLF", "BODY", "BODY OF WOLF", "THE BODY", "DEAD WOLF",
                  "THE DEAD WOLF", "THE BODY OF THE WOLF", "BODY OF THE WOLF", "CORPSE",
                  "THE CORPSE", "THE WOLF CORPSE"};
        o.descriptionLong = "The wolf is dead, and the light has gone from its eyes. It looks smaller "
                            "now, almost pitiable.";
    }

    {
        // Has no row in model.cpp, so model_of() gives it the plain model: it cannot be tied to,
        // does not heed and has no extra names.
        Object& o = object[thing::mould];
        o.descriptionShort = "some mould";
        o.location = place::bedroom;
        o.visible = true;
        o.list = false;
        o.name = {"MOULD", "THE MOULD"};
        o.descriptionLong = "Grey mould spreads across the walls in foul patches. Close to, its stench "
                            "catches in your throat.";
    }

    // The old man's eyes, open; the closed eyes stand in once they have been closed.
    {
        Object& o = object[thing::mansEyesOpen];
        o.descriptionShort = "the man's eyes";
        o.location = place::villageGreen;
        // In sight from the start, although the model makes the eyes a part of deadOldMan, who is
        // not. seen_from() judges each object by its own flag, so showing or hiding the man does
        // nothing to his eyes.
        o.visible = true;
        o.list = false;
        o.name = eyesNames;
        // Alive or dead, they look straight through you.
        o.descriptionLong = "The old man's eyes are wide open, and they do not seem to see you.";
    }

    {
        Object& o = object[thing::mansEyesClosed];
        o.descriptionShort = "the man's eyes";
        o.location = place::villageGreen;
        o.list = false;
        // The same words as for the open eyes, at the same place, so exactly one of the two may be
        // visible. The shared list fills eighteen of the twenty slots; the two forms of EYE that
        // appear twice in it add nothing.
        o.name = eyesNames;
        o.descriptionLong = "The old man's eyes are closed. At last he looks at peace.";
    }

    // The forest trees: one copy at each of the six forest places.
    {
        // A copy's place cannot be worked out from its number. Copies 23 to 26 stand at places 7
        // to 10, sixteen lower, but the first two are crossed: 21 is at forestWest, 6, and 22 at
        // forestEdge, 5.
        Object& o = object[thing::forestWestTrees];
        o.descriptionShort = "some trees";
        o.location = place::forestWest;
        o.visible = true;
        o.list = false;
        o.name = forestTreeNames;
        o.descriptionLong = forestTreeText;
    }

    {
        // An object has a single location, so one set of trees could be seen from one forest place
        // only. That is why each place needs a full copy. Since seen_from() passes just the copy
        // lying where the player is, TREES fits one thing at a time.
        Object& o = object[thing::forestEdgeTrees];
        o.descriptionShort = "some trees";
        o.location = place::forestEdge;
        o.visible = true;
        o.list = false;
        o.name = forestTreeNames;
        o.descriptionLong = forestTreeText;
    }

    {
        Object& o = object[thing::forestSouthWestTrees];
        o.descriptionShort = "some trees";
        o.location = place::forestSouthWest;
        o.visible = true;
        o.list = false;
        o.name = forestTreeNames;
        o.descriptionLong = forestTreeText;
    }

    {
        Object& o = object[thing::forestByCaveTrees];
        o.descriptionShort = "some trees";
        o.location = place::forestByCave;
        o.visible = true;
        o.list = false;
        o.name = forestTreeNames;
        o.descriptionLong = forestTreeText;
    }

    {
        Object& o = object[thing::forestSouthTrees];
        o.descriptionShort = "some trees";
        o.location = place::forestSouth;
        o.visible = true;
        o.list = false;
        o.name = forestTreeNames;
        o.descriptionLong = forestTreeText;
    }

    {
        // The tie answer is set separately for each copy in model.cpp. A further copy needs a
        // number in names.h, a block here and a row there.
        Object& o = object[thing::forestFarEdgeTrees];
        o.descriptionShort = "some trees";
        o.location = place::forestFarEdge;
        o.visible = true;
        o.list = false;
        o.name = forestTreeNames;
        o.descriptionLong = forestTreeText;
    }

    {
        Object& o = object[thing::branch];
        o.descriptionShort = "a branch";
        // Neither placed nor visible. Moving it is not enough to show it as it is with the
        // flowers: seen_from() accepts it when it is carried, or when its flag is raised and it
        // lies at the place asked about.
        o.location = place::nowhere;
        o.list = false;
        o.canTake = true;
        o.name = {"BRANCH", "THE BRANCH", "BRANCHES", "THE BRANCHES", "SOME BRANCHES", "A BRANCH",
                  "TREE BRANCH", "THE TREE BRANCH", "A TREE BRANCH", "BRANCH FROM TREE",
                  "THE BRANCH FROM TREE", "A BRANCH FROM TREE", "THE BRANCH FROM THE TREE",
                  "A BRANCH FROM THE TREE"};
        o.descriptionLong = "The branch is thin and weak, and it bends like a reed.";
    }

    // The river, one copy at each of its two places.
    {
        Object& o = object[thing::upperRiver];
        o.descriptionShort = "the river";
        o.location = place::upperRiver;
        o.visible = true;
        o.list = false;
        o.name = {"RIVER", "THE RIVER", "THE STREAM", "STREAM"};
        o.descriptionLong = "Small as it is, the river is too wide and runs too strongly to cross. It flows "
                            "south, grey and cold.";
    }

    {
        Object& o = object[thing::lowerRiver];
        o.descriptionShort = "the river";
        // Shares its names with the upper river but has a description of its own. RIVER is never
        // in doubt, because the two lie at different places, 12 and 14.
        o.location = place::lowerRiver;
        o.visible = true;
        o.list = false;
        o.name = {"RIVER", "THE RIVER", "THE STREAM", "STREAM"};
        o.descriptionLong = "The river is much wider here and flows less strongly, but it is no more "
                            "inviting.";
    }

    // The drunken men who guard the bridge.
    {
        Object& o = object[thing::men];
        o.descriptionShort = "some men, dressed in ragged clothes";
        o.location = place::bridge;
        o.visible = true;
        // MAN is accepted for the whole band. The old man, the Carpenter and others answer to it
        // too, so what the word means depends on who is in sight at the player's place.
        o.name = {"MEN", "GROUP OF MEN", "THE MEN", "THE GROUP OF MEN", "GROUP", "MAN", "THE MAN"};
        o.descriptionLong = "The men clutch empty bottles. They are drunk and reek of alcohol and sweat, "
                            "but they are steady enough on their feet to stop you.";
    }

    // The castle key, hidden at the monastery until a rule brings it out.
    {
        Object& o = object[thing::largeKey];
        o.descriptionShort = "a large key";
        o.location = place::monastery;
        o.canTake = true;
        o.name = {"KEY", "THE KEY", "LARGE KEY", "THE LARGE KEY"};
        o.descriptionLong = "The key is very large and ornate. It must belong to some great lock.";
    }

    {
        Object& o = object[thing::rum];
        o.descriptionShort = "a bottle of rum";
        // Held back in the same way as the flowers, but list keeps its start value, so unlike them
        // the bottle is listed once it is brought in.
        o.location = place::nowhere;
        o.visible = true;
        o.canTake = true;
        o.name = {"BOTTLE", "BOTTLE OF RUM", "RUM", "THE RUM", "THE BOTTLE", "SOME RUM",
                  "THE BOTTLE OF RUM", "SOME BOTTLES", "BOTTLES", "THE BOTTLES",
                  "THE BOTTLES OF RUM", "SOME BOTTLES OF RUM"};
        o.descriptionLong = "The bottle is full of very strong rum.";
    }

    {
        // The way over is not tied to this object: crossings() names the place, 13, and not the
        // thing, 33. Hiding or moving the bridge object would leave that list as it is.
        Object& o = object[thing::woodenBridge];
        o.descriptionShort = "a wooden bridge";
        o.location = place::bridge;
        o.visible = true;
        o.list = false;
        o.name = {"BRIDGE", "THE BRIDGE", "WOODEN BRIDGE", "THE WOODEN BRIDGE"};
        o.descriptionLong = "The bridge has seen better days, but it looks safe to cross.";
    }

    // The castle door, locked; the large key opens it.
    {
        Object& o = object[thing::castleDoor];
        o.descriptionShort = "a door";
        o.location = place::ruinedCastle;
        o.visible = true;
        o.list = false;
        o.closed = Tri::True;
        o.locked = Tri::True;
        // Agrees with the near side in model.cpp, which gives E from the ruined castle and W from
        // inside. The far side is known only there, and it is what makes the door visible from
        // within.
        o.leadsTo = "E";
        o.unlockWith = thing::largeKey;
        o.name = {"DOOR", "THE DOOR", "LOCK", "THE LOCK", "STURDY LOCK", "THE STURDY LOCK",
                  "LARGE STURDY LOCK", "THE LARGE STURDY LOCK", "LARGE LOCK", "THE LARGE LOCK"};
        o.descriptionLong = "The door is huge and strong, with a large, sturdy lock.";
    }

    {
        Object& o = object[thing::castleLock];
        o.descriptionShort = "a lock";
        o.location = place::ruinedCastle;
        o.visible = true;
        o.list = false;
        // The castle door answers to LOCK as well, and door_of() gives 34 for both. The longer
        // names with STURDY and LARGE belong to the door alone.
        o.name = {"LOCK", "THE LOCK"};
        o.descriptionLong = "The lock is large and intricate, made to defeat any picklock. Only its own key "
                            "will turn it.";
    }

    {
        // Nothing here marks it as a weapon; that flag is in its row in model.cpp. A new weapon
        // needs both a block here and a row there.
        Object& o = object[thing::dagger];
        o.descriptionShort = "a dagger";
        o.location = place::beach;
        o.canTake = true;
        o.findIfExamine = thing::deadManInBoat;
        o.name = {"DAGGER", "THE DAGGER", "KNIFE", "THE KNIFE"};
        o.descriptionLong = "The dagger is very sharp to the touch.";
    }

    {
        // The thing is 37 and the place of the same name is 16. Both enums turn silently into int,
        // so object[place::cave] would compile and write over the wolf, which is thing 16. Tavern,
        // well and the two rivers call for the same care with prefixes.
        Object& o = object[thing::cave];
        o.descriptionShort = "a cave";
        o.location = place::cave;
        o.visible = true;
        o.list = false;
        o.name = {"CAVE", "THE CAVE"};
        o.descriptionLong = "The cave is small and dark. You cannot see inside it from here.";
    }

    {
        Object& o = object[thing::redTrail];
        o.descriptionShort = "a red trail";
        o.location = place::cave;
        o.visible = true;
        o.list = false;
        o.name = {"TRAIL", "THE TRAIL", "RED TRAIL", "THE RED TRAIL", "RED", "THE RED", "BLOOD",
                  "THE BLOOD", "BLOOD TRAIL", "THE BLOOD TRAIL", "TRAIL OF RED", "THE TRAIL OF RED",
                  "BLOOD TRAIL", "THE BLOOD TRAIL"};
        o.descriptionLong = "Close to, the trail is a dark, rusty red. It may be blood.";
    }

    // The body in the cave; looking at it shows the ruby. Name slots 5 to 8 stay empty and BODY sits
    // in slot 9, the order the saved games hold.
    {
        Object& o = object[thing::bodyInCave];
        o.descriptionShort = "the body of a man, lying on the ground";
        o.location = place::insideCave;
        o.visible = true;
        // Counted from 0, slots 4 to 7 are the empty ones and BODY is at 8. A search that stopped
        // at the first empty name would know MAN and OLD MAN but never reach BODY or CORPSE, so a
        // search has to skip empties and go on.
        o.name = {"MAN", "THE MAN", "OLD MAN", "THE OLD MAN", "", "", "", "", "BODY", "THE BODY",
                  "DEAD MAN", "THE DEAD MAN", "CORPSE", "THE CORPSE"};
        o.descriptionLong = "He died long ago, and little is left of him but skin and bone. His face is "
                            "twisted with fear, and his neck bears marks like bites.";
    }

    // The chalk message on the cave wall. It answers to THE WALL, but not to WALL alone, and to the
    // chalk it is written in.
    {
        Object& o = object[thing::message];
        o.descriptionShort = "a message";
        o.location = place::insideCave;
        o.visible = true;
        o.list = false;
        o.name = {"MESSAGE", "THE MESSAGE", "THE WALL", "WORDS", "THE WORDS", "MESSAGE ON WALL",
                  "THE MESSAGE ON WALL", "MESSAGE ON THE WALL", "THE MESSAGE ON THE WALL", "WORDS",
                  "THE WORDS", "WORDS ON WALL", "THE WORDS ON WALL", "THE WORDS ON THE WALL", "CHALK",
                  "THE CHALK"};
        o.descriptionLong = "The message is barely legible. You can just make out the words:~~"
                            "'Lord, forgive me my sins, and deliver me from this darkness.'";
    }

    {
        Object& o = object[thing::ruby];
        o.descriptionShort = "a ruby";
        o.location = place::insideCave;
        o.canTake = true;
        // Follows the same pattern as the hairpin: in the cave already, unseen, and linked to the
        // thing it is found on. GEM and RED GEM are missing from its names because they are kept
        // as otherNames in model.cpp.
        o.findIfExamine = thing::bodyInCave;
        o.name = {"RUBY", "THE RUBY", "RED RUBY", "THE RED RUBY", "JEWEL", "THE JEWEL", "RED JEWEL",
                  "THE RED JEWEL"};
        o.descriptionLong = "The ruby is huge, and it must be extremely valuable.";
    }

    // The coffin in the castle. It has no lock; what opening it shows is up to the rules.
    {
        Object& o = object[thing::coffin];
        o.descriptionShort = "a coffin";
        o.location = place::insideCastle;
        o.visible = true;
        o.list = false;
        // locked is not set and keeps its start value, unlike the drawer, where it is set to
        // False. VAMPIRES COFFIN is a name from the model, not from this list.
        o.closed = Tri::True;
        o.name = {"COFFIN", "THE COFFIN", "BLACK COFFIN", "THE BLACK COFFIN", "WOODEN COFFIN",
                  "THE WOODEN COFFIN", "BLACK WOODEN COFFIN", "THE BLACK WOODEN COFFIN"};
        o.descriptionLong = "The coffin is made of wood and painted black. Its lid is plain.";
    }

    {
        Object& o = object[thing::stake];
        o.descriptionShort = "a wooden stake";
        o.location = place::shoppe;
        // In plain sight and takeable from the first visit. This data holds no condition on
        // picking it up, and its use as a weapon comes from model.cpp.
        o.visible = true;
        o.canTake = true;
        o.name = {"STAKE", "THE STAKE", "WOODEN STAKE", "THE WOODEN STAKE"};
        o.descriptionLong = "The stake is made of ash. It is strong, and very sharp at one end.";
    }

    {
        Object& o = object[thing::vampire];
        o.descriptionShort = "a vampire, staring at you and smiling";
        // Shares the coffin's place but has neither inside nor findIfExamine, so nothing in the
        // data links the two. He stays unseen until his visible flag is raised.
        o.location = place::insideCastle;
        o.name = {"VAMPIRE", "THE VAMPIRE"};
        o.descriptionLong = "The vampire looks like a middle-aged man, but his eyes gleam with "
                            "malevolence and his teeth are sharp.";
    }

    {
        Object& o = object[thing::crucifix];
        o.descriptionShort = "a crucifix";
        // Waits unseen in the church with no link to another thing, so examining something there
        // does not lead to it through this table. The large key at the monastery is set up in the
        // same way.
        o.location = place::insideChurch;
        o.canTake = true;
        o.name = {"CROSS", "THE CROSS", "CRUCIFIX", "THE CRUCIFIX", "SILVER CROSS",
                  "THE SILVER CROSS", "SILVER CRUCIFIX", "THE SILVER CRUCIFIX"};
        o.descriptionLong = "It is a simple silver cross, small enough to fit in a pocket.";
    }

    {
        Object& o = object[thing::tavern];
        o.descriptionShort = "a tavern";
        // Seen from the street only. insideTavern is a place of its own, 30, and the tavern has no
        // door row to give it a second side, so it is out of sight from within.
        o.location = place::tavern;
        o.visible = true;
        o.list = false;
        o.name = {"TAVERN", "THE TAVERN", "VILLAGE TAVERN", "THE VILLAGE TAVERN", "PUB", "THE PUB",
                  "VILLAGE PUB", "THE VILLAGE PUB"};
        o.descriptionLong = "The tavern is old and run down, and very quiet.";
    }

    // The Carpenter as he is at first; another object stands for him once he has been paid, a third dead.
    {
        Object& o = object[thing::carpenter];
        o.descriptionShort = "the Carpenter";
        o.location = place::shoppe;
        o.visible = true;
        o.list = false;
        o.name = carpenterNames;
        o.descriptionLong = carpenterText;
    }

    {
        Object& o = object[thing::carpenterPaid];
        o.descriptionShort = "the Carpenter";
        // Stands in the shop from the start with visible unset, which is the one difference from
        // the unpaid Carpenter's fields. Names, text and place are the same, so the change from
        // one to the other cannot be noticed by the player, but both must not be visible together.
        o.location = place::shoppe;
        o.list = false;
        o.name = carpenterNames;
        o.descriptionLong = carpenterText;
    }

    {
        Object& o = object[thing::doll];
        o.descriptionShort = "a doll";
        // Out of play by place alone, like the rum: already visible, takeable and listed, so only
        // its location has to change.
        o.location = place::nowhere;
        o.visible = true;
        o.canTake = true;
        o.name = {"DOLL", "THE DOLL"};
        o.descriptionLong = "It is a ragged child's doll. Someone must have left it behind by "
                            "accident.";
    }

    {
        Object& o = object[thing::deadCarpenter];
        o.descriptionShort = "the Carpenter, lying dead on the floor";
        o.location = place::shoppe;
        o.list = false;
        // Uses all twenty name slots. One more name would not compile, so a new word for him has
        // to replace one of these or go into otherNames in model.cpp.
        o.name = {"CARPENTER", "THE CARPENTER", "BODY", "THE BODY", "CORPSE", "THE CORPSE", "MAN",
                  "THE MAN", "MAN'S BODY", "THE MAN'S BODY", "THE MANS BODY", "MANS BODY",
                  "CARPENTER'S BODY", "THE CARPENTER'S BODY", "THE CARPENTERS BODY",
                  "CARPENTERS BODY", "MAN'S CORPSE", "THE MAN'S CORPSE", "THE MANS CORPSE",
                  "MANS CORPSE"};
        o.descriptionLong = "The Carpenter lies grotesquely twisted in a pool of congealed blood. His "
                            "pockets hold nothing of use.";
    }

    {
        Object& o = object[thing::rope];
        o.descriptionShort = "a rope";
        o.location = place::grove;
        o.visible = true;
        o.canTake = true;
        o.name = {"ROPE", "THE ROPE", "SKIPPING ROPE", "THE SKIPPING ROPE"};
        // The wording comes from world/rope.h and is not spelled out here, so the rope starts with
        // exactly the text that other users of that name see. Change it there.
        o.descriptionLong = plainRopeText;
    }

    {
        Object& o = object[thing::well];
        o.descriptionShort = "the well";
        // Not seen from bottomOfWell, which is a separate place, 33. The doorways() list is what
        // joins the two, by place and not through this object.
        o.location = place::well;
        o.visible = true;
        o.list = false;
        o.name = {"WELL", "THE WELL", "WISHING WELL", "THE WISHING WELL"};
        o.descriptionLong = "It is an ornate wishing well, but it has no bucket.~~The well is deep. "
                            "You will need a rope to get down.";
    }

    // The church door. It has no leadsTo and no unlockWith, and its lock is itself marked closed
    // and locked.
    {
        Object& o = object[thing::churchDoor];
        o.descriptionShort = "the door";
        // The near place in model.cpp. The ways E and W and the small key are found only in the
        // model's row, so code that needs them for this door must ask model_of() and not the
        // Object.
        o.location = place::church;
        o.visible = true;
        o.list = false;
        o.closed = Tri::True;
        o.locked = Tri::True;
        // Unlike the kitchen and castle doors, this one does not answer to LOCK, so here that word
        // fits only the lock beside it.
        o.name = {"DOOR", "THE DOOR", "CHURCH DOOR", "THE CHURCH DOOR"};
        o.descriptionLong = "The door is old and beautiful, with a small but strong and complex lock.";
    }

    {
        Object& o = object[thing::churchLock];
        o.descriptionShort = "the lock";
        o.location = place::church;
        o.visible = true;
        o.list = false;
        // door_of() leads from this lock, 54, to the door, 53, but the flags are separate fields
        // in two objects. Changing the door's leaves these as they were.
        o.closed = Tri::True;
        o.locked = Tri::True;
        o.name = {"LOCK", "THE LOCK", "CHURCH DOOR LOCK", "THE CHURCH DOOR LOCK", "CHURCH LOCK",
                  "THE CHURCH LOCK", "SMALL LOCK", "THE SMALL LOCK", "DOOR LOCK", "THE DOOR LOCK"};
        o.descriptionLong = "The lock is a clever piece of work. No pin or wire will ever open it; it needs "
                            "the key.";
    }

    // The woman who bars the way south from the cemetery.
    {
        Object& o = object[thing::woman];
        o.descriptionShort = "the woman";
        o.location = place::cemetery;
        o.visible = true;
        o.list = false;
        // VAMPIRE is also the name of the one in the castle. The word stays clear because the two
        // lie at different places, the cemetery and the castle.
        o.name = {"WOMAN", "THE WOMAN", "VAMPIRE", "THE VAMPIRE", "VAMPIRE WOMAN",
                  "THE VAMPIRE WOMAN"};
        o.descriptionLong = "The woman wears ragged clothes. Her eyes roam about, but they keep "
                            "returning to you, and her canine teeth are unusually long.";
    }

    {
        // Scenery without a row in model.cpp, so it is a plain thing. The one object stands for
        // all the graves, which is why its names cover both singular and plural.
        Object& o = object[thing::gravestones];
        o.descriptionShort = "the gravestones";
        o.location = place::cemetery;
        o.visible = true;
        o.list = false;
        o.name = {"GRAVESTONE", "THE GRAVESTONE", "GRAVESTONES", "THE GRAVESTONES", "TOMBSTONE",
                  "THE TOMBSTONE", "GRAVE STONE", "THE GRAVE STONE", "GRAVE STONES",
                  "THE GRAVE STONES", "TOMB STONE", "THE TOMB STONE", "TOMB STONE",
                  "THE TOMB STONES", "GRAVE", "THE GRAVE", "GRAVES", "THE GRAVES"};
        o.descriptionLong = "The gravestones are very old, their epitaphs half worn away. What you can still "
                            "make out is unremarkable.";
    }

    {
        Object& o = object[thing::peeringMan];
        o.descriptionShort = "a man, peering through a slit in the door";
        // Unseen at first. His model carries the answer to a knock, which is meant for when he is
        // here and in sight, so raising visible changes what knocking at the gate meets.
        o.location = place::monastery;
        o.name = {"ABBOT", "THE ABBOT", "MAN", "THE MAN"};
        o.descriptionLong = "Only his piercing blue eyes show through the slit in the door.";
    }

    // The monastery gate. The Abbot looks out through the slit in the small door set into it,
    // so the door and the slit answer to the gate.
    {
        Object& o = object[thing::gate];
        o.descriptionShort = "the gate";
        o.location = place::monastery;
        o.visible = true;
        o.list = false;
        // Answers to DOOR, yet has no row in model.cpp and so is not of kind Door: door_of() gives
        // 0 for it. It also sets neither closed nor locked; that it is shut is told only in its
        // text.
        o.name = {"GATE", "THE GATE", "MONASTERY GATE", "THE MONASTERY GATE", "WOODEN GATE",
                  "THE WOODEN GATE", "DOOR", "THE DOOR", "SMALL DOOR", "THE SMALL DOOR", "SLIT",
                  "THE SLIT"};
        o.descriptionLong = "The gate is huge and wooden, and it towers above you, firmly shut. Set into it "
                            "is a small door, with a slit at the height of a man's eyes.";
    }

    {
        // HIT, STRIKE, PULL and BANG reach it through story_verbs(), which turns them into RING
        // BELL. That line uses the name BELL, so the name must stay in the list below.
        Object& o = object[thing::bell];
        o.descriptionShort = "a bell, standing on a stone plinth";
        o.location = place::monastery;
        o.visible = true;
        o.list = false;
        o.name = {"BELL", "THE BELL"};
        o.descriptionLong = "The bell is large and loud, and much too heavy to lift from its stone plinth.";
    }

    // The beads of St Marevin, held by the gypsy leader until the ruby buys them.
    {
        Object& o = object[thing::beads];
        o.descriptionShort = "some beads";
        o.location = place::gypsyCamp;
        // Already marked as takeable while unseen, so when they are revealed no second flag has to
        // be changed. Until then seen_from() fails on visible, although they lie in the camp.
        o.canTake = true;
        o.name = {"BEADS", "THE BEADS", "BEADS OF ST MAREVIN", "THE BEADS OF ST MAREVIN",
                  "SOME BEADS"};
        o.descriptionLong = "The beads are bright blue, and they shine as if with an inner light.";
    }

    {
        Object& o = object[thing::groveTrees];
        o.descriptionShort = "some trees";
        o.location = place::grove;
        o.visible = true;
        o.list = false;
        // Has its own names instead of the shared forest list, so FOREST means nothing here. The
        // tie answer, however, is the same treeTie text.
        o.name = {"TREE", "TREES", "THE TREES", "THE TREE"};
        o.descriptionLong = "They are small trees, of little interest.";
    }

    {
        Object& o = object[thing::scarecrow];
        o.descriptionShort = "a scarecrow";
        o.location = place::field;
        o.visible = true;
        o.list = false;
        o.name = {"SCARECROW", "THE SCARECROW"};
        o.descriptionLong = "The scarecrow is worn out. It would not scare the birds away.";
    }

    {
        Object& o = object[thing::wheat];
        o.descriptionShort = "some wheat";
        // Kept out of play by place. Its food flag is in model.cpp, and the chickens' answer to
        // being fed speaks of wheat by name, so the two belong together.
        o.location = place::nowhere;
        o.visible = true;
        o.canTake = true;
        o.name = {"WHEAT", "THE WHEAT", "SOME WHEAT"};
        o.descriptionLong = "The wheat is long and golden, ready for harvest.";
    }

    {
        // Their model gives them answers to orders and to food but leaves heeds false, unlike the
        // wolf, who does heed the player.
        Object& o = object[thing::chickens];
        o.descriptionShort = "some chickens";
        o.location = place::gypsyCamp;
        o.visible = true;
        o.list = false;
        o.name = {"CHICKEN", "THE CHICKEN", "CHICKENS", "THE CHICKENS", "SOME CHICKENS", "HEN",
                  "THE HEN", "HENS", "THE HENS", "SOME HENS"};
        o.descriptionLong = "The chickens roam freely, and they are noisy.";
    }

    {
        Object& o = object[thing::gypsies];
        o.descriptionShort = "some gypsies";
        o.location = place::gypsyCamp;
        o.visible = true;
        o.list = false;
        // MEN is theirs and MAN is the leader's, which keeps the two apart although both stand in
        // the camp. The men at the bridge also answer to MEN, but at another place.
        o.name = {"GYPSY", "THE GYPSY", "GYPSIES", "THE GYPSIES", "MEN", "THE MEN"};
        o.descriptionLong = "The gypsies wear ragged clothes. They look strong and proud.";
    }

    {
        // Number 66 is lastThing in names.h, so a thing numbered after this one must move that
        // constant too, and still stay below maxObjects.
        Object& o = object[thing::gypsyLeader];
        o.descriptionShort = "the gypsy leader";
        o.location = place::gypsyCamp;
        o.visible = true;
        o.list = false;
        o.name = {"GYPSY LEADER", "THE GYPSY LEADER", "LEADER", "THE LEADER", "MAN", "THE MAN"};
        o.descriptionLong = "The gypsy leader is a little taller than the others. He holds your gaze "
                            "until you look away.";
    }
}
