// The map of Varnholt: the 34 places, their pictures, their ways out and the
// exits that are barred when a new game begins. Everything not set here keeps
// the start values of a fresh Location (no exits, every way open).
#include "world/names.h"
#include "world/world.h"

// Fills the caller's table one place at a time. Each block binds `l` to its own entry in a scope
// of its own, so no setting can slip into the next place, and the order of the blocks does not
// matter: an exit is just the number of another place, which may be filled later. Only differences
// from a fresh Location are written, so a used table would keep old exits and statuses that are
// not overwritten here. Ways are not mirrored; a path that runs both ways is written in both
// places.
void add_locations(Places& location)
{
    // The bedroom at the inn, where the game proper begins behind a closed door.
    {
        Location& l = location[place::bedroom];
        l.imageLabel = "The Bedroom";
        // Pictures are numbered apart from places: the six forest places share 5 and the two river
        // places share 7, so 34 places need only 28. In each block `image` and `imageText` get the
        // same number.
        l.image = 1;
        l.imageText = 1;
        l.exit[S] = place::kitchen;
        // The exit above says where the way leads; this says that it cannot be used yet, and what
        // the player is told on trying. Both are needed, since a barred way must still know its
        // destination when it opens. The door is also a thing with a closed state of its own,
        // which the hints ask, so the two have to agree.
        l.exitStatus[S] = ExitStatus::barred("The door is closed.");
        l.description = "You are in a bare bedroom at the inn. There is little here but a bed and an old "
                        "wooden table, and the air is sour with the smell of mould. A door leads south.";
    }

    // The inn's kitchen; its door out to the lane is locked.
    {
        Location& l = location[place::kitchen];
        l.imageLabel = "The Kitchen";
        l.image = 2;
        l.imageText = 2;
        // Open from this side although the bedroom's way south starts barred: a bar belongs to one
        // direction out of one place. It makes no difference at the start, as the only way into
        // the kitchen from the bedroom is through that same door.
        l.exit[N] = place::bedroom;
        l.exit[S] = place::outsideInn;
        // The wording suits the door both while it is locked and when it is unlocked but still
        // shut. The hints tell these two states apart by asking the door itself, not this exit.
        l.exitStatus[S] = ExitStatus::barred("The door is closed.");
        l.description = "You are in the kitchen of the inn. Dust lies thick on every surface; it is long "
                        "since anyone cooked here. An old drawer is set into the wall. The door to the south "
                        "leads outside, and the bedroom is to the north.";
    }

    {
        Location& l = location[place::outsideInn];
        l.imageLabel = "Outside the Inn";
        l.image = 3;
        l.imageText = 3;
        // Not barred, though the kitchen's way out to here is. The player first gets here through
        // that door, so by then it has been opened.
        l.exit[N] = place::kitchen;
        l.exit[E] = place::villageSquare;
        l.exit[W] = place::villageGreen;
        l.description = "You are standing outside the inn, at the edge of the village. Nothing stirs. "
                        "Paths lead north into the inn, east into the village and west to the green.";
    }

    {
        Location& l = location[place::villageGreen];
        l.imageLabel = "The Village Green";
        l.image = 4;
        l.imageText = 4;
        l.exit[E] = place::outsideInn;
        l.exit[S] = place::forestEdge;
        // The only link from the village to the field, and through it to the grove and the gypsy
        // camp. Nothing bars it, so the rope can be fetched as soon as the player is out of the
        // inn.
        l.exit[W] = place::field;
        l.description = "You are on the village green. The grass grows long here, and wild flowers nod "
                        "in the cold wind. Paths lead east to the inn and south towards a forest, and "
                        "a field lies to the west.";
    }

    // The edge of the forest. Its south-west path runs one way only: the forest
    // to the south-west has no way straight back here.
    {
        Location& l = location[place::forestEdge];
        l.imageLabel = "The Forest";
        l.image = 5;
        l.imageText = 5;
        l.exit[N] = place::villageGreen;
        // Coming back takes two moves: north to forestWest, then east to here. Adding a north-east
        // exit over there would also make that place's description untrue, as it lists its paths.
        l.exit[SW] = place::forestSouthWest;
        l.exit[W] = place::forestWest;
        l.description = "You are at the edge of a forest. The trees are very tall and shut out much of the "
                        "sky. Paths lead north to the green, and south-west and west deeper into the forest.";
    }

    // The inner forest, from west round to south: the same dark trees; only the ways out differ.
    {
        Location& l = location[place::forestWest];
        l.imageLabel = "The Forest";
        l.image = 5;
        l.imageText = 5;
        l.exit[E] = place::forestEdge;
        l.exit[S] = place::forestSouthWest;
        // Matched by the north-east way out of forestByCave. The other two exits here have their
        // opposites as well, so the path from the edge is the only one in the forest that cannot
        // be walked straight back.
        l.exit[SW] = place::forestByCave;
        l.description = "You are deep in the forest. Tall, dark trees crowd in on every side, and you "
                        "can see only a few yards ahead. Paths lead east, south and south-west.";
    }

    {
        Location& l = location[place::forestSouthWest];
        l.imageLabel = "The Forest";
        l.image = 5;
        l.imageText = 5;
        // Leads to forestWest and not to the edge, so a player who came here by the south-west
        // path does not return by going north once.
        l.exit[N] = place::forestWest;
        l.exit[S] = place::forestSouth;
        l.exit[W] = place::forestByCave;
        l.description = "You are deep in the forest. Tall, dark trees crowd in on every side, and you "
                        "can see only a few yards ahead. Paths lead north, south and west.";
    }

    {
        Location& l = location[place::forestByCave];
        l.imageLabel = "The Forest";
        l.image = 5;
        l.imageText = 5;
        l.exit[NE] = place::forestWest;
        l.exit[E] = place::forestSouthWest;
        l.exit[SE] = place::forestSouth;
        // The one way from the forest to the cave. The hint that speaks of a red trail in the
        // western forest leads here.
        l.exit[S] = place::cave;
        l.description = "You are deep in the forest. Tall, dark trees crowd in on every side, and you "
                        "can see only a few yards ahead. Paths lead north-east, east, south-east and "
                        "south.";
    }

    {
        Location& l = location[place::forestSouth];
        l.imageLabel = "The Forest";
        l.image = 5;
        l.imageText = 5;
        l.exit[N] = place::forestSouthWest;
        // The way on towards the river. The other two exits only lead back among the inner trees.
        l.exit[SE] = place::forestFarEdge;
        l.exit[NW] = place::forestByCave;
        l.description = "You are deep in the forest. Tall, dark trees crowd in on every side, and you "
                        "can see only a few yards ahead. Paths lead north, south-east and north-west.";
    }

    {
        Location& l = location[place::forestFarEdge];
        l.imageLabel = "The Forest";
        l.image = 5;
        l.imageText = 5;
        // The only link between the forest and the river, so the beach, the bridge and the castle
        // all lie behind it. A change here can cut off the dagger as well as the end of the story.
        l.exit[S] = place::upperRiver;
        l.exit[NW] = place::forestSouth;
        l.description = "You are at the far edge of the forest, where the trees begin to thin. You can "
                        "hear running water somewhere to the south, and a path leads south towards it. "
                        "Another path leads north-west back into the trees.";
    }

    // The ruined castle; its door stays shut until the large key turns in it.
    {
        Location& l = location[place::ruinedCastle];
        l.imageLabel = "The Ruined Castle";
        l.image = 6;
        l.imageText = 6;
        l.exit[E] = place::insideCastle;
        l.exit[W] = place::bridge;
        // Bars only the way in; the path back to the bridge stays open. Getting inside takes two
        // steps, the key in the lock and then the opening of the door, and the hints have a goal
        // for each.
        l.exitStatus[E] = ExitStatus::barred("The door to the castle is closed.");
        l.description = "You stand before an old castle, long abandoned and falling into ruin. A sturdy "
                        "wooden door leads east into it, and a path leads west to the bridge.";
    }

    {
        Location& l = location[place::upperRiver];
        l.imageLabel = "The River";
        l.image = 7;
        l.imageText = 7;
        l.exit[N] = place::forestFarEdge;
        // Leads to the near side of the bridge, which can be reached freely; the bar is on the
        // bridge's own way east.
        l.exit[E] = place::bridge;
        l.exit[S] = place::lowerRiver;
        l.description = "You are beside a small river, grey and cold. The main river flows away to the "
                        "south, and a tributary runs off to the east. Paths follow the river south and "
                        "the tributary east, and another leads north to the forest.";
    }

    // The bridge: the drunken men let nobody across until they have drink.
    {
        Location& l = location[place::bridge];
        l.imageLabel = "The Bridge";
        l.image = 8;
        l.imageText = 8;
        l.exit[E] = place::ruinedCastle;
        l.exit[W] = place::upperRiver;
        // The hints read this very status: while the way east is barred they send the player for
        // rum, and once it is open all the goals about the bridge fail together. A bridge that
        // started open would lose those clues. The way west is left free, so the player can go and
        // fetch the drink.
        l.exitStatus[E] = ExitStatus::barred("The men move quickly to bar your way. They will not let you pass.~~'Now then,' "
                          "says one of the men, 'nobody crosses this bridge without paying a toll. And "
                          "the only toll we care about now is drink. Have ye got any?'");
        l.description = "You are beside a small bridge that crosses the tributary, heading east. It is in "
                        "poor repair, but still usable. The main river lies to the west, and a path leads "
                        "west back to it.";
    }

    {
        // Has the same label and picture as the upper river, so only the text and the exits tell
        // the two apart.
        Location& l = location[place::lowerRiver];
        l.imageLabel = "The River";
        l.image = 7;
        l.imageText = 7;
        l.exit[N] = place::upperRiver;
        l.exit[S] = place::beach;
        l.description = "You are walking along the river. It is wider here and flows slowly south. "
                        "Seagulls call overhead. A path follows the bank north and south.";
    }

    {
        Location& l = location[place::beach];
        l.imageLabel = "The Beach";
        l.image = 9;
        l.imageText = 9;
        // A dead end, and far out: from the green it is seven moves (S, SW, S, SE, S, S, S), but
        // eight back, because the south-west path at the forest's edge has no direct return.
        l.exit[N] = place::lowerRiver;
        l.description = "You are on a beautiful, deserted beach beside the sea. Seagulls wheel over the "
                        "sand, hunting for carrion. A path leads north to the river.";
    }

    // Outside the cave: the wolf guards the way south.
    {
        Location& l = location[place::cave];
        l.imageLabel = "The Cave";
        l.image = 10;
        l.imageText = 10;
        l.exit[N] = place::forestByCave;
        l.exit[S] = place::insideCave;
        // The wolf as an obstacle is this status. The hints call for the dagger as long as it
        // stands, and the warning about facing the wolf bare-handed also asks for it, so whatever
        // deals with the wolf must open this way too.
        l.exitStatus[S] = ExitStatus::barred("The wolf bares its teeth and growls. It will not let you enter the cave.");
        l.description = "You are outside a small cave in the forest. A faint red trail runs across the "
                        "ground, and the sight of it fills you with foreboding. The cave lies to the "
                        "south, and a path leads north.";
    }

    {
        Location& l = location[place::insideCave];
        l.imageLabel = "Inside the Cave";
        l.image = 11;
        l.imageText = 11;
        // The only way out, and not barred from inside, so the wolf's hold is on entering alone.
        l.exit[N] = place::cave;
        l.description = "You are inside the cave. It is dark, silent and chill. Low on the wall, a "
                        "message has been scrawled in what looks like chalk. The way out is to the "
                        "north.";
    }

    {
        Location& l = location[place::insideCastle];
        l.imageLabel = "Inside the Castle";
        l.image = 12;
        l.imageText = 12;
        // Starts open, as the bar on the castle door is kept with the place outside. The player
        // comes in through that door, so it has been opened by then.
        l.exit[W] = place::ruinedCastle;
        l.description = "You are inside the castle. It is bitterly cold, the grim stone seems to press in on "
                        "every side, and a fear you cannot master settles over you. The door is back to the "
                        "west.~~In the corner stands a coffin.";
    }

    {
        Location& l = location[place::villageSquare];
        l.imageLabel = "The Village Square";
        l.image = 14;
        l.imageText = 14;
        // The four ways out all start open, and each of the four places has a way straight back
        // here, which makes the square the safest place to find one's bearings.
        l.exit[N] = place::tavern;
        l.exit[E] = place::well;
        l.exit[S] = place::shoppe;
        l.exit[W] = place::outsideInn;
        l.description = "You are in the village square. On any other day it would bustle with life, "
                        "but today it is empty and silent. Paths lead north, east, south and west.";
    }

    {
        Location& l = location[place::tavern];
        l.imageLabel = "The Tavern";
        l.image = 15;
        l.imageText = 15;
        // Unbarred, so the rum can be fetched at any time, even before the player has met the men
        // who want it.
        l.exit[N] = place::insideTavern;
        l.exit[SE] = place::well;
        l.exit[S] = place::villageSquare;
        l.description = "You are outside the village tavern. Not a sound comes from within. The tavern is to "
                        "the north and the square to the south, and another path leads south-east.";
    }

    {
        Location& l = location[place::shoppe];
        l.imageLabel = "The Shoppe";
        l.image = 13;
        l.imageText = 13;
        l.exit[N] = place::villageSquare;
        l.exit[NE] = place::well;
        // The only way from the village towards the church, and so also to the cemetery and the
        // monastery behind it.
        l.exit[SW] = place::church;
        // Plain text with no condition in it: it shows the scene as a new game has it, with the
        // Carpenter alive, although the story can also reach deadCarpenter. The woman, the gypsies
        // and their beads are written into their places in the same way.
        l.description = "You are outside the Carpenter's workshop, a ramshackle building that smells of "
                        "freshly cut wood. Paths lead south-west, north-east and north.~~The Carpenter "
                        "stands in front of it and watches you in silence.";
    }

    // The well: the only way down is on the rope.
    {
        Location& l = location[place::well];
        l.imageLabel = "The Well";
        l.image = 16;
        l.imageText = 16;
        l.exit[SW] = place::shoppe;
        l.exit[W] = place::villageSquare;
        // Leads to the front of the tavern and not inside, in keeping with the back door that has
        // no handle on this side.
        l.exit[NW] = place::tavern;
        l.exit[Down] = place::bottomOfWell;
        // The hints do not ask this status; they take the rope as tied when it lies at the well.
        // Tying it therefore has to show in both, or the clues and the way down would disagree.
        l.exitStatus[Down] = ExitStatus::barred("You cannot get down the well. You will need a rope.");
        l.description = "You are on a small green in the middle of the village, beside an ornate old well. "
                        "Its shaft drops down into darkness. The tavern's back door gives onto the green, but it has no "
                        "handle on this side. Paths lead south-west, north-west and west.";
    }

    // Outside the church; its door is locked.
    {
        Location& l = location[place::church];
        l.imageLabel = "The Church";
        l.image = 17;
        l.imageText = 17;
        l.exit[NE] = place::shoppe;
        l.exit[E] = place::insideChurch;
        l.exit[S] = place::cemetery;
        // Bars only the way in, and leaves the cemetery to the south open, so the player can meet
        // the woman there before having the crucifix that moves her.
        l.exitStatus[E] = ExitStatus::barred("The door is locked.");
        l.description = "You are standing outside a beautiful old church. Its door is to the east. "
                        "Paths lead south towards a cemetery and north-east back into the village.";
    }

    {
        Location& l = location[place::insideChurch];
        l.imageLabel = "Inside the Church";
        l.image = 18;
        l.imageText = 18;
        // No bar on the way out. A door that is barred from outside needs no second status here,
        // since nobody gets in while it holds.
        l.exit[W] = place::church;
        l.description = "You are inside the church. It is deserted and thick with dust, and it has been "
                        "defiled: the altar is overturned and the pews are broken. Grey light falls "
                        "through the faded stained glass. A door to the west leads out.";
    }

    // The cemetery: the smiling woman bars the way south to the monastery.
    {
        Location& l = location[place::cemetery];
        l.imageLabel = "The Cemetery";
        l.image = 19;
        l.imageText = 19;
        l.exit[N] = place::church;
        l.exit[S] = place::monastery;
        // Read by the hints as the sign that the woman still stands in the way, so opening it is
        // what ends the goal about the crucifix. The monastery has no other way in, which puts the
        // Abbot and his key behind her.
        l.exitStatus[S] = ExitStatus::barred("The woman blocks your path. 'You wish my Master harm,' she hisses. 'Soon I "
                          "will join Him in everlasting life. You shall not pass!'");
        l.description = "You are in an old cemetery. Wind and rain have worn most of the epitaphs away, and "
                        "the hairs on your neck begin to rise. Paths lead north and south.~~A woman stands "
                        "in your way to the south, smiling strangely.";
    }

    {
        Location& l = location[place::monastery];
        l.imageLabel = "The Monastery";
        l.image = 20;
        l.imageText = 20;
        // The gate is only described and is no exit at all, so there is nothing here to unlock or
        // open. The dealings with the Abbot take place on this side of it.
        l.exit[N] = place::cemetery;
        l.description = "You stand before a great monastery. Its huge gate is shut fast, and so is the small "
                        "door set into it.~~A large bell stands on a stone plinth beside the gate. A path "
                        "leads north to the cemetery.";
    }

    {
        Location& l = location[place::grove];
        l.imageLabel = "The Grove";
        l.image = 21;
        l.imageText = 21;
        l.exit[S] = place::field;
        // Grove, field and camp form a triangle, each one move from the other two, with both
        // directions written in their blocks.
        l.exit[SW] = place::gypsyCamp;
        l.description = "You are in a clearing in a small grove. Tiny footprints in the soft earth suggest "
                        "that children play here. Paths lead south and south-west.";
    }

    {
        Location& l = location[place::field];
        l.imageLabel = "The Field";
        l.image = 22;
        l.imageText = 22;
        l.exit[N] = place::grove;
        // The way back to the village, matched by the green's way west. The grove and the camp
        // have no other link to it.
        l.exit[E] = place::villageGreen;
        l.exit[W] = place::gypsyCamp;
        l.description = "You are in a field of ripe, golden wheat. A lone scarecrow, beaten by the "
                        "weather, stands guard over it. Paths lead west, north and east.";
    }

    {
        Location& l = location[place::gypsyCamp];
        l.imageLabel = "The Gypsy Camp";
        l.image = 23;
        l.imageText = 23;
        l.exit[NE] = place::grove;
        l.exit[E] = place::field;
        l.description = "You are in a gypsy camp. A gaudy caravan stands at its heart, and chickens "
                        "roam free around it. Paths lead north-east and east.~~The gypsies watch you "
                        "closely. Their leader holds some beads in his hand.";
    }

    // Inside the tavern. Its South East way out to the well runs one way only.
    {
        Location& l = location[place::insideTavern];
        l.imageLabel = "Inside the Tavern";
        l.image = 24;
        l.imageText = 24;
        // Getting back inside by this route takes two more moves: north-west from the well to the
        // front of the tavern, then north.
        l.exit[SE] = place::well;
        l.exit[S] = place::tavern;
        l.description = "You are inside the tavern. It is dark and seems deserted, and the furniture lies "
                        "overturned and strewn about, as if after some disturbance. The way out is to the "
                        "south, and a back door to the south-east opens on the green by the well.~~On a shelf behind the bar stand some bottles of rum.";
    }

    // The two end pages: failure and success. Neither has a way out.
    {
        Location& l = location[place::endFailed];
        l.imageLabel = "The End";
        l.image = 25;
        l.imageText = 25;
        // With no exits set, no walking leads off this page, so the text has to name the commands
        // that do. UNDO is offered here and not on the page of success.
        l.description = "Your adventure is over. Enter 'UNDO' to take back your last move, or 'RESTART' to "
                        "try again.";
    }

    {
        Location& l = location[place::endCompleted];
        l.imageLabel = "The End";
        l.image = 26;
        l.imageText = 26;
        l.description = "You have completed this adventure. Enter 'RESTART' to play again or 'QUIT' to "
                        "exit the game.";
    }

    // Reached only on the rope from the well above.
    {
        Location& l = location[place::bottomOfWell];
        l.imageLabel = "The Bottom of the Well";
        l.image = 27;
        l.imageText = 27;
        // Starts open while the well's way down starts barred, so a player who has climbed down is
        // not shut in by a status.
        l.exit[Up] = place::well;
        l.description = "You are at the bottom of the well. It is cold and dim here, and shallow "
                        "water laps around your ankles. The only way out is up.";
    }

    // The journal page where every game begins. The menu must stay on screen
    // below it, so the entry is kept short.
    {
        // Filled last but shown first; the position of the block has no bearing on where a game
        // begins. Like the end pages it has no exits and is left by a command.
        Location& l = location[place::journal];
        l.imageLabel = "Varnholt";
        l.image = 28;
        l.imageText = 28;
        l.description = "From my journal.~~Rumours of a creature that kills by night have drawn me to "
                        "this remote village. The letter that brought me spoke of 'a thing that "
                        "walks when the lamps are out'. I reached the inn last evening and slept "
                        "badly, dreaming of a slamming door and of a key turning in a lock. Now I "
                        "wake to silence. Whatever waits here, I mean to find it.~~* 'START' TO BEGIN A NEW GAME~* 'LOAD' TO "
                        "RESUME A SAVED GAME~* 'HELP' FOR MORE INFORMATION";
    }
}
