// The rules of the village and its outskirts: the tavern, the Carpenter's shoppe, the well,
// the church, the cemetery, the monastery, the grove and field, and the gypsy camp.
// Each block is one rule; its number is its priority, so a rule that must be tried first
// (the Carpenter's coin before his catch-all, prayer in the church before prayer anywhere)
// simply carries the lower number.
#include <algorithm>

#include "world/names.h"
#include "world/rope.h"
#include "world/vocabulary.h"
#include "world/world.h"

namespace {

// Word lists that several rules answer alike, told apart by what they recognise.

// The same list with one more entry after its last.
Words adding(Words words, const std::string& more)
{
    *std::find(words.begin(), words.end(), std::string()) = more;
    // The list comes in by value, so the shared constant it was copied from stays as it was. The
    // new entry goes into the first empty string, which marks the end of the used part, so the
    // list passed in must still have an empty slot. With climbDownCommands, which has 22 entries,
    // "CLIMB" lands in the 23rd.
    return words;
}

// The rum at the tavern: the shelf (121), the bottle carried (122) or lying here (123).
const Words examineRumVerbs = {"EXAMINE", "INSPECT"};
// Rules 121, 122 and 123 share these words so that a wording which works on the shelf also works
// on a bottle in your hands or at your feet. What separates the three is where the rum is, not
// what was typed.
const Words examineRumNouns = {
    "RUM", "THE RUM", "BOTTLE", "THE BOTTLE", "BOTTLES", "THE BOTTLES", "BOTTLE OF RUM",
    "THE BOTTLE OF RUM", "BOTTLES OF RUM", "THE BOTTLES OF RUM", "A BOTTLE", "A BOTTLE OF RUM",
    "SOME RUM", "SOME BOTTLES", "SOME BOTTLES OF RUM"};
// LOOK is not one of the examine verbs, so the LOOK AT forms have to be spelt out here as whole
// commands.
const Words examineRumCommands = {
    "LOOK AT RUM", "LOOK AT THE RUM", "LOOK AT BOTTLE OF RUM", "LOOK AT BOTTLES OF RUM",
    "LOOK AT THE BOTTLES", "LOOK AT THE BOTTLES OF RUM", "EXAMINE BOTTLE OF RUM",
    "EXAMINE THE BOTTLE OF RUM", "EXAMINE BOTTLES OF RUM", "EXAMINE THE BOTTLES OF RUM"};
// Shared by 122 and 123, so the bottle reads the same whether you carry it or it lies in front of
// you. The shelf (121) has words of its own.
const std::string fullBottleText = "The bottle is full of very strong rum.";

// Down the well, with the rope carried (68) or already tied there (69).
const Words wellRopeVerbs = {"GO", "CLIMB", "USE", "TIE"};
// Rule 68 uses this list as it stands, and 69 uses it with a bare CLIMB added. TIE ROPE stays in
// both: with the rope already at the well, the command simply takes you down again.
const Words climbDownCommands = {
    "DOWN", "GO DOWN", "GO DOWN THE WELL", "GO DOWN WELL", "CLIMB DOWN", "CLIMB DOWN THE WELL",
    "CLIMB DOWN WELL", "USE ROPE", "USE THE ROPE", "D", "TIE ROPE", "TIE ROPE TO WELL",
    "TIE ROPE TO THE WELL", "CLIMB THE WELL", "CLIMB ROPE", "CLIMB THE ROPE", "DOWN WELL",
    "DOWN THE WELL", "D WELL", "ENTER WELL", "ENTER THE WELL", "ENTER"};

// Unlocking the church door with the small key (72), without it (73), from inside (81).
const Words unlockChurchNouns = {
    "DOOR", "THE DOOR", "CHURCH DOOR", "THE CHURCH DOOR", "CHURCH", "THE CHURCH",
    "DOOR WITH KEY", "THE DOOR WITH KEY", "DOOR WITH THE KEY", "THE DOOR WITH THE KEY",
    "CHURCH DOOR WITH KEY", "THE CHURCH DOOR WITH KEY", "CHURCH DOOR WITH THE KEY",
    "THE CHURCH DOOR WITH THE KEY", "DOOR WITH SMALL KEY", "THE DOOR WITH SMALL KEY",
    "DOOR WITH THE SMALL KEY", "THE DOOR WITH THE SMALL KEY", "CHURCH DOOR WITH SMALL KEY",
    "CHURCH WITH KEY", "THE CHURCH WITH KEY", "CHURCH WITH THE KEY", "THE CHURCH WITH THE KEY",
    "CHURCH WITH SMALL KEY", "THE CHURCH WITH SMALL KEY", "CHURCH WITH THE SMALL KEY"};
// The unlocking rules know a single verb, UNLOCK, so commands built on USE, PUT or OPEN must be
// listed whole. OPEN DOOR WITH KEY belongs here for that reason: typed with the key in hand, it
// unlocks the door under 72 before the plain opening rules (74, 75) are tried.
const Words unlockChurchCommands = {
    "UNLOCK THE CHURCH", "PUT KEY IN LOCK", "PUT THE KEY IN THE LOCK", "UNLOCK DOOR WITH KEY",
    "OPEN DOOR WITH KEY", "UNLOCK THE DOOR WITH THE KEY", "UNLOCK CHURCH WITH KEY",
    "UNLOCK THE CHURCH WITH THE KEY", "UNLOCK DOOR WITH SMALL KEY",
    "UNLOCK DOOR WITH THE SMALL KEY", "UNLOCK THE DOOR WITH SMALL KEY", "PUT SMALL KEY IN LOCK",
    "PUT THE SMALL KEY IN THE LOCK", "UNLOCK CHURCH WITH SMALL KEY",
    "UNLOCK THE CHURCH WITH THE SMALL KEY", "USE KEY", "USE SMALL KEY", "USE THE SMALL KEY",
    "USE THE KEY"};

// Locking the church door, from outside (79) or inside (84).
const Words lockChurchNouns = {"DOOR", "THE DOOR", "CHURCH DOOR", "THE CHURCH DOOR"};

// Holding something up to the woman in the cemetery: the crucifix (89) or the garlic (90).
const Words brandishVerbs = {"USE", "SHOW", "DISPLAY", "KILL", "ATTACK", "DROP"};

// The wheat in the field, taken (104) or looked at (105).
const Words wheatNouns = {"WHEAT", "THE WHEAT", "SOME WHEAT"};

// The coin offered for the beads (131) and once they are sold (132).
const Words giveCoinVerbs = {"GIVE", "HAND", "PASS", "DROP", "SHOW", "OFFER"};
// Both word orders are needed, because whatever follows the verb is matched as one noun. GIVE COIN
// TO GYPSY leaves "COIN TO GYPSY", while GIVE GYPSY COIN leaves "GYPSY COIN".
const Words coinToGypsiesNouns = {
    "COIN", "THE COIN", "COIN TO GYPSY", "COIN TO MAN", "COIN TO GYPSIES", "COIN TO LEADER",
    "COIN TO THE GYPSY", "COIN TO THE MAN", "COIN TO THE GYPSIES", "COIN TO THE LEADER",
    "THE COIN TO GYPSY", "THE COIN TO MAN", "THE COIN TO GYPSIES", "THE COIN TO LEADER",
    "THE COIN TO THE GYPSY", "THE COIN TO THE MAN", "THE COIN TO THE GYPSIES",
    "THE COIN TO THE LEADER", "GYPSY COIN", "GYPSY THE COIN", "GYPSIES COIN",
    "GYPSIES THE COIN", "MAN COIN", "MAN THE COIN", "LEADER COIN", "LEADER THE COIN",
    "THE GYPSY THE COIN", "THE GYPSIES THE COIN", "THE MAN THE COIN", "THE LEADER THE COIN"};

// Any other gift, to the Carpenter (135), the gypsies (134) or the Abbot (136).
const Words offerVerbs = {"GIVE", "HAND", "PASS", "SHOW", "OFFER"};

// Fills in the rules for the tavern door and the rum. In each rule the fields beginning with rec
// decide whether it answers the command at all, and those beginning with criteria then choose
// between its success and its failure. The rum is a single object standing for the whole shelf, so
// whether it is held, here or visible decides which rule speaks: the same EXAMINE RUM can reach
// 121, 122 or 123. A condition moved from rec to criteria would make a rule answer with its
// failure text where it now lets a later rule try.
void add_tavern(Rules& action)
{
    // Outside the tavern: in through the door that gives easily.
    {
        Action& a = action[33];
        a.verb = {"GO", "ENTER"};
        a.noun = {"TAVERN", "THE TAVERN", "INTO TAVERN", "INTO THE TAVERN", "INSIDE TAVERN",
                  "INSIDE THE TAVERN", "VILLAGE TAVERN", "THE VILLAGE TAVERN", "INTO VILLAGE TAVERN",
                  "INTO THE VILLAGE TAVERN", "INSIDE VILLAGE TAVERN", "INSIDE THE VILLAGE TAVERN", "PUB",
                  "THE PUB", "INTO PUB", "INTO THE PUB", "INSIDE PUB", "INSIDE THE PUB"};
        a.input = {"ENTER", "GO IN", "GO INSIDE"};
        // GO TAVERN is understood both here and by 142, and the place alone tells them apart.
        // Outside, at place::tavern, it takes you in; at place::insideTavern it takes you out.
        a.recLocation = {place::tavern};
        a.successText = "You push at the tavern door. It gives easily, and you step inside.";
        a.successChangePlayerLocation = place::insideTavern;
        a.failureText = "You cannot do that.";
    }

    // The shelf behind the bar never runs dry: the one bottle comes back into your hands
    // wherever it was left, spilt or given away.
    {
        Action& a = action[113];
        a.verb = {"GET", "TAKE", "COLLECT"};
        a.noun = {"RUM", "THE RUM", "SOME RUM", "BOTTLE", "A BOTTLE", "THE BOTTLE", "SOME BOTTLES",
                  "BOTTLES", "THE BOTTLES", "BOTTLE OF RUM", "A BOTTLE OF RUM", "THE BOTTLE OF RUM",
                  "SOME BOTTLES OF RUM", "BOTTLES OF RUM", "THE BOTTLES OF RUM"};
        a.input = {"GET THE BOTTLE", "TAKE THE BOTTLE", "GET BOTTLE OF RUM", "TAKE BOTTLE OF RUM",
                   "GET THE BOTTLE OF RUM", "TAKE THE BOTTLE OF RUM", "GET A BOTTLE", "TAKE A BOTTLE",
                   "GET A BOTTLE OF RUM", "TAKE A BOTTLE OF RUM", "TAKE SOME BOTTLES",
                   "GET SOME BOTTLES OF RUM", "TAKE SOME BOTTLES OF RUM", "GET BOTTLES OF RUM",
                   "TAKE BOTTLES OF RUM"};
        a.recLocation = {place::insideTavern};
        // This is a criterion and not a rec condition, so the rule still answers when the bottle
        // is already in your hands and can say why you get no second one. As a rec condition it
        // would let TAKE RUM slip through to later rules.
        a.criteriaObjectNotHeld = {thing::rum};
        a.successText = "You take a bottle of rum.";
        // A bottle smashed under 130 is hidden, so it has to be made visible again as well as
        // taken. Without this line you could be carrying a bottle that the visibility tests, such
        // as the one in 123, treat as gone.
        a.successObjectMakeVisible = {thing::rum};
        a.successObjectTaken = {thing::rum};
        a.successObjectMakeList = {thing::rum};
        a.successCallListObjects = false;
        a.failureText = "You already have a bottle of rum and there is no need to carry any more.";
    }

    // The dusty bottles on the shelf, whenever the rum is not in your hands; this comes before
    // the bottle lying here (123), so a bottle on the tavern floor still shows the shelf.
    {
        Action& a = action[121];
        a.verb = examineRumVerbs;
        a.noun = examineRumNouns;
        a.input = examineRumCommands;
        a.recLocation = {place::insideTavern};
        // With the bottle in your hands this rule stands aside, and EXAMINE RUM in the tavern goes
        // on to 122, which describes the bottle you hold and not the shelf.
        a.recObjectNotHeld = {thing::rum};
        a.successText = "The bottles on the shelf are old and dusty, untouched since before the trouble "
                        "began.";
        a.failureText = "You see nothing special.";
    }

    // The bottle in your hands.
    {
        Action& a = action[122];
        a.verb = examineRumVerbs;
        a.noun = examineRumNouns;
        a.input = examineRumCommands;
        // The place is not tested, so the bottle can be examined wherever you carry it, the tavern
        // included.
        a.recObjectHeld = {thing::rum};
        a.criteriaObjectHeld = {thing::rum};
        a.successText = fullBottleText;
        a.failureText = "You see nothing special.";
    }

    // The bottle lying at your feet, anywhere but the tavern.
    {
        Action& a = action[123];
        a.verb = examineRumVerbs;
        a.noun = examineRumNouns;
        a.input = examineRumCommands;
        // Rule 122 shares these words and is tried first, so a bottle in your hands has been dealt
        // with before this rule is reached.
        a.recObjectHere = {thing::rum};
        a.recObjectVisible = {thing::rum};  // not a bottle smashed or given away
        a.criteriaObjectHere = {thing::rum};
        a.successText = fullBottleText;
        a.failureText = "You see nothing special.";
    }

    // Smashing a bottle from the shelf wastes it on the floor, where it lies out of sight.
    {
        Action& a = action[130];
        a.verb = {"SMASH", "BREAK", "POUR"};
        a.noun = {"RUM", "THE RUM", "BOTTLE", "THE BOTTLE", "BOTTLE OF RUM", "THE BOTTLE OF RUM",
                  "BOTTLES", "THE BOTTLES", "BOTTLES OF RUM", "THE BOTTLES OF RUM"};
        a.recLocation = {place::insideTavern};
        // This rule is about a bottle from the shelf. A bottle you are carrying is not matched
        // here, so smashing that one is left to other rules.
        a.recObjectNotHeld = {thing::rum};
        a.successText = "The rum spills out on to the floor, uselessly.";
        // Hiding the bottle and dropping it here work together. It ends up in the tavern but out
        // of sight, so 123 cannot describe it as a full bottle, and 113 can later bring the same
        // object back whole. Smashing another gives the same result, since there is one rum object
        // however many bottles are broken.
        a.successObjectMakeNotVisible = {thing::rum};
        a.successObjectDropHere = {thing::rum};
        a.failureText = "You cannot do that.";
    }

    // A swig from the shelf.
    {
        Action& a = action[137];
        a.verb = {"DRINK", "SWALLOW", "CONSUME", "TASTE", "EAT"};
        a.noun = {"RUM", "BOTTLE", "BOTTLE OF RUM", "THE RUM", "THE BOTTLE", "DRINK", "THE DRINK",
                  "THE BOTTLE OF RUM"};
        a.recLocation = {place::insideTavern};
        // The swig changes nothing in the world: the text puts the bottle back on the shelf, so no
        // object is taken, moved or hidden. If you hold the rum the rule does not apply, as its
        // words would then be untrue.
        a.recObjectNotHeld = {thing::rum};
        a.successText = "You take a bottle down from the shelf, pull out the cork and try a swig. The "
                        "rum is so vile that you choke on it. Coughing, you seal the bottle again and "
                        "put it back on the shelf.";
        a.failureText = "You cannot do that.";
    }

    // A sniff from the shelf.
    {
        Action& a = action[138];
        a.verb = {"OPEN"};
        a.noun = {"RUM", "BOTTLE", "BOTTLE OF RUM", "THE RUM", "THE BOTTLE", "A BOTTLE"};
        // The nouns above include "BOTTLE OF RUM" but not "THE BOTTLE OF RUM", so the longer form
        // is recognised through this list of whole commands.
        a.input = {"OPEN THE BOTTLE OF RUM", "OPEN BOTTLE OF RUM"};
        a.recLocation = {place::insideTavern};
        // As with the swig (137), this is the shelf's answer and leaves no trace. The bottle is
        // corked again in the text, and no open or closed state is kept for it.
        a.recObjectNotHeld = {thing::rum};
        a.successText = "You pick up a bottle from the shelf and ease out the cork. The fumes of the rum "
                        "make your eyes water. You push the cork back in and return the bottle to the shelf.";
        a.failureText = "You cannot do that.";
    }

    // Out of the tavern again.
    {
        Action& a = action[142];
        a.verb = {"GO", "EXIT", "LEAVE"};
        a.noun = {"TAVERN", "THE TAVERN", "OUT OF TAVERN", "OUT OF THE TAVERN", "OUTSIDE TAVERN",
                  "OUTSIDE THE TAVERN", "VILLAGE TAVERN", "THE VILLAGE TAVERN", "OUT OF VILLAGE TAVERN",
                  "OUT OF THE VILLAGE TAVERN", "OUTSIDE VILLAGE TAVERN", "OUTSIDE THE VILLAGE TAVERN",
                  "PUB", "THE PUB", "OUT OF PUB", "OUT OF THE PUB", "OUTSIDE PUB", "OUTSIDE THE PUB",
                  "OUTSIDE"};
        // Commands with nothing after the verb are listed whole. Rule 145 in the church has the
        // same four, and the place keeps the two apart.
        a.input = {"EXIT", "GO OUT", "GO OUTSIDE", "LEAVE"};
        a.recLocation = {place::insideTavern};
        a.successText = "You leave the tavern.";
        a.successChangePlayerLocation = place::tavern;
        a.failureText = "You cannot do that.";
    }
}

// The Carpenter is one man in three objects: one at first, another once paid, a third once dead.
void add_carpenter(Rules& action)
{
    // The stake: he guards it until he has been paid (or killed). Once it is taken the
    // rule no longer applies and TAKE STAKE is the ordinary TAKE.
    {
        Action& a = action[63];
        a.verb = {"TAKE", "GET"};
        a.noun = {"STAKE", "THE STAKE", "WOODEN STAKE", "THE WOODEN STAKE"};
        a.recLocation = {place::shoppe};
        // The stake must be lying here in plain view for this rule to stand in the way. Once you
        // have carried it off, TAKE STAKE should no longer bring the Carpenter's hand down on
        // yours.
        a.recObjectHere = {thing::stake};
        a.recObjectVisible = {thing::stake};
        // This object is the unpaid Carpenter alone. Payment (64) and the dagger (66) both hide
        // it, so one test covers both ways of freeing the stake. Testing for the paid Carpenter
        // instead would leave the stake out of reach after a killing.
        a.criteriaObjectNotVisible = {thing::carpenter};
        a.successText = "You take the wooden stake.";
        a.successObjectTaken = {thing::stake};
        a.failureText = "The Carpenter stops your hand.~~'Not so fast,' he says. 'My work is valuable. One "
                        "gold coin, and the stake is yours.'";
    }

    // Paying him: the coin is gone for good, and the unpaid Carpenter gives way to the paid one.
    {
        Action& a = action[64];
        // DROP and SHOW count as payment too. In front of the unpaid Carpenter, merely showing him
        // the coin hands it over.
        a.verb = {"GIVE", "HAND", "PASS", "DROP", "SHOW", "OFFER"};
        a.noun = {"COIN", "THE COIN", "COIN TO CARPENTER", "COIN TO THE CARPENTER",
                  "THE COIN TO CARPENTER", "THE COIN TO THE CARPENTER", "CARPENTER COIN",
                  "CARPENTER THE COIN", "THE CARPENTER THE COIN", "COIN TO MAN", "COIN TO THE MAN",
                  "THE COIN TO MAN", "THE COIN TO THE MAN", "MAN COIN", "MAN THE COIN",
                  "THE MAN THE COIN"};
        a.input = {"BUY STAKE", "BUY THE STAKE", "PURCHASE STAKE", "PURCHASE THE STAKE"};
        a.recLocation = {place::shoppe};
        // The rule applies while the unpaid Carpenter stands here, whether or not you have the
        // coin, so BUY STAKE with empty hands is told what is missing. Once he has been paid or
        // killed the rule drops out and cannot take a second payment.
        a.recObjectVisible = {thing::carpenter};
        a.criteriaObjectHeld = {thing::coin};
        a.successText = "The Carpenter takes the coin, turns it over in his huge fingers and nods.~~'A deal "
                        "is a deal,' he says. 'Take the stake.'";
        a.successObjectMakeVisible = {thing::carpenterPaid};
        // One of the Carpenter's three objects should be visible at a time, so showing the paid
        // one means hiding the others. The unpaid one is what 63 looks for, and hiding it is what
        // releases the stake.
        a.successObjectMakeNotVisible = {thing::carpenter, thing::deadCarpenter, thing::coin};
        // The coin is both dropped and hidden. Dropping takes it out of your hands, so the
        // gypsies' rules (131, 132) no longer find it held, and hiding keeps it from lying here to
        // be picked up again.
        a.successObjectDropHere = {thing::coin};
        a.successCallListObjects = false;
        a.failureText = "You are not holding a coin.";
    }

    // Talking never starts a fight; he answers even when he can no longer be expected to.
    {
        Action& a = action[65];
        a.verb = {"TALK", "SPEAK", "HELLO", "CHAT", "CALL"};
        a.noun = {"CARPENTER", "TO CARPENTER", "TO THE CARPENTER", "WITH CARPENTER", "WITH THE CARPENTER",
                  "MAN", "TO MAN", "TO THE MAN", "WITH MAN", "WITH THE MAN"};
        a.input = {"SAY HELLO TO CARPENTER", "SAY HELLO", "SAY HELLO TO THE CARPENDER", "SAY HELLO TO MAN",
                   "SAY HELLO TO THE MAN", "TALK", "SPEAK", "HELLO", "CHAT", "CALL"};
        a.recLocation = {place::shoppe};
        // The test is for his body and not for him, so the Carpenter gives the same speech whether
        // he has been paid or not. After 66 has left him dead, the failure text answers instead.
        a.criteriaObjectNotVisible = {thing::deadCarpenter};
        a.successText = "The Carpenter looks at you long and hard before he answers, slowly.~~'My family has "
                        "lived in this village for generations. I will not leave it. Not even to escape Him.'";
        a.failureText = "There is nothing here to talk to.";
    }

    // Killing him: only the dagger does it; bare hands end the adventure. A bare KILL here
    // answers this rule too.
    {
        Action& a = action[66];
        a.verb = {"KILL", "ATTACK", "STAB"};
        a.noun = {"CARPENTER", "THE CARPENTER", "CARPENTER WITH DAGGER", "THE CARPENTER WITH THE DAGGER",
                  "CARPENTER WITH THE DAGGER", "MAN", "THE MAN", "MAN WITH DAGGER", "THE MAN WITH DAGGER",
                  "MAN WITH THE DAGGER", "THE MAN WITH THE DAGGER"};
        // THROW and USE are not among the verbs, so those commands are written out in full. USE
        // DAGGER names no victim, and it is the place that turns it into an attack on the
        // Carpenter.
        a.input = {"KILL CARPENTER WITH DAGGER", "ATTACK CARPENTER WITH DAGGER",
                   "KILL THE CARPENTER WITH THE DAGGER", "ATTACK THE CARPENTER WITH THE DAGGER",
                   "STAB CARPENTER WITH DAGGER", "STAB THE CARPENTER WITH THE DAGGER",
                   "KILL CARPENTER WITH THE DAGGER", "ATTACK CARPENTER WITH THE DAGGER",
                   "KILL THE CARPENTER WITH DAGGER", "ATTACK THE CARPENTER WITH DAGGER",
                   "STAB CARPENTER WITH THE DAGGER", "STAB THE CARPENTER WITH DAGGER", "THROW DAGGER",
                   "THROW DAGGER AT CRAPENTER", "THROW THE DAGGER AT THE CARPENTER",
                   "THROW DAGGER AT THE CARPENTER", "USE DAGGER", "USE THE DAGGER", "KILL MAN",
                   "KILL THE MAN", "THROW THE DAGGER", "THROW DAGGER AT MAN", "THROW DAGGER AT THE MAN",
                   "THROW THE DAGGER AT THE MAN", "THROW THE DAGGER AT MAN", "THROW DAGGER AT CARPENTER",
                   "THROW THE DAGGER AT CARPENTER"};
        a.recLocation = {place::shoppe};
        // Paid or unpaid, he can be attacked while he lives. Once he is dead the rule stands
        // aside, so a second KILL CARPENTER cannot lead to the deadly failure below.
        a.recObjectNotVisible = {thing::deadCarpenter};
        // The dagger is tested as a criterion because failing it matters: attacking him without it
        // is still an attack, and the failure branch below ends the adventure.
        a.criteriaObjectHeld = {thing::dagger};
        a.successText = "You take the Carpenter by surprise. Before he can raise a hand, the dagger "
                        "finds his heart. He staggers and falls, and within moments he is dead.";
        // The text of the place itself is replaced so that it mentions the body on later visits.
        // The place and its new text are paired by position, the first with the first, so an entry
        // added to one list needs its partner in the other.
        a.successChangeLocation = {place::shoppe};
        a.successChangeLocationText = {
            "You are outside the Carpenter's run-down workshop. The building still smells of freshly cut "
            "wood. Paths lead south-west, north-east and north.~~The Carpenter lies dead in the dirt."};
        a.successObjectMakeVisible = {thing::deadCarpenter};
        // Both living Carpenters are hidden, because this rule does not know whether he had been
        // paid. Hiding the unpaid one also satisfies 63, so the stake can now be taken without the
        // coin.
        a.successObjectMakeNotVisible = {thing::carpenter, thing::carpenterPaid};
        a.failureText = "You are no match for the Carpenter. He seizes you by the throat with his great "
                        "hands and squeezes. You struggle, but his grip only tightens, and the world fades "
                        "slowly into darkness.";
        // A failure can change the world as well as a success. Here it moves you to the losing end
        // of the game, the same place that jumping down the well (71) leads to.
        a.failChangePlayerLocation = place::endFailed;
    }

    // Anything else given, handed, passed, dropped or shown to him: he wants the coin.
    // It also catches GIVE RUBY, which is why the ruby rule below hears only OFFER and BUY.
    {
        Action& a = action[67];
        // DROP is in this list, so a DROP that reaches this rule is treated as an offer: he
        // refuses it and nothing is put down. Rule 135 leaves DROP out.
        a.verb = {"GIVE", "HAND", "PASS", "DROP", "SHOW"};
        // This entry stands for whatever noun was typed, so rules for particular gifts must carry
        // lower numbers to be heard. GIVE COIN to the unpaid Carpenter gets its answer from 64
        // before this one is tried.
        a.noun = {anyNoun};
        a.recLocation = {place::shoppe};
        a.recObjectNotVisible = {thing::deadCarpenter};  // he is past wanting anything
        // Both outcomes are refusals, and the coin chooses the wording. If you type GIVE RUBY with
        // no coin in hand, he brushes it aside; if you do hold the coin, the failure text hints
        // that you should offer that instead.
        a.criteriaObjectNotHeld = {thing::coin};
        a.successText = "The Carpenter brushes it aside.~~'I want a gold coin for my work,' he says, 'and "
                        "nothing else. Not even jewels. What use are jewels to me now?' He gives a hollow "
                        "laugh.";
        a.failureText = "'A gold coin,' says the Carpenter. 'That is my price. Have you got one?'";
    }

    // The church's ruby offered to him: he is no thief. Numbered after 67 on purpose.
    {
        Action& a = action[133];
        // GIVE, HAND, PASS, DROP and SHOW are caught by 67 first while he lives. OFFER RUBY is not
        // among that rule's verbs, so it passes on to here, and it gets this answer before the
        // general one in 135.
        a.verb = {"GIVE", "HAND", "PASS", "DROP", "SHOW", "OFFER"};
        a.noun = {"RUBY", "THE RUBY", "RUBY TO CARPENTER", "RUBY TO THE CARPENTER", "THE RUBY TO CARPENTER",
                  "THE RUBY TO THE CARPENTER", "CARPENTER RUBY", "CARPENTER THE RUBY",
                  "THE CARPENTER THE RUBY", "RUBY TO MAN", "RUBY TO THE MAN", "THE RUBY TO MAN",
                  "THE RUBY TO THE MAN", "MAN RUBY", "MAN THE RUBY"};
        a.input = {"BUY STAKE", "BUY THE STAKE", "PURCHASE STAKE", "PURCHASE THE STAKE"};
        a.recLocation = {place::shoppe};
        a.recObjectNotVisible = {thing::deadCarpenter};  // he is past wanting anything
        // Naming the ruby without holding it gets the failure text. Holding it changes nothing
        // either: he refuses, and the ruby stays with you for the gypsies (112).
        a.criteriaObjectHeld = {thing::ruby};
        a.successText = "The Carpenter recoils from the ruby as though it burned.~~'That is the sacred "
                        "ruby of the church,' he says. 'I am no thief, and I will not touch it. Real "
                        "money would be another matter.'";
        a.successCallListObjects = false;
        a.failureText = "You are not holding a ruby.";
    }

    // Whatever else is offered to him.
    {
        Action& a = action[135];
        // Rule 67 has the same place and condition and already answers GIVE, HAND, PASS and SHOW,
        // so it is OFFER that gets this far. OFFER RUBY has been taken by 133 and OFFER COIN,
        // while he is unpaid, by 64, which leaves this rule the remaining offers.
        a.verb = offerVerbs;
        a.noun = {anyNoun};
        a.recLocation = {place::shoppe};
        a.recObjectNotVisible = {thing::deadCarpenter};  // he is past wanting anything
        a.successText = "The Carpenter turns away, uninterested.~~'Money is what I want,' he says. 'Fair pay "
                        "for a fair day's work. Nothing else.'";
        a.successCallListObjects = false;
        a.failureText = "I do not understand.";
    }

    // His workshop is his home, and he keeps you out of it.
    {
        Action& a = action[143];
        a.verb = {"GO", "ENTER"};
        a.noun = {"SHOP", "THE SHOP", "INTO SHOP", "INTO THE SHOP", "INSIDE SHOP", "INSIDE THE SHOP",
                  "SHOPPE", "THE SHOPPE", "INTO SHOPPE", "INTO THE SHOPPE", "INSIDE SHOPPE",
                  "INSIDE THE SHOPPE", "CARPENTERS SHOP", "THE CARPENTERS SHOP", "INTO CARPENTERS SHOP",
                  "INTO THE CARPENTERS SHOP", "INSIDE CARPENTERS SHOP", "INSIDE THE CARPENTERS SHOP",
                  "CARPENTERS SHOPPE", "THE CARPENTERS SHOPPE", "INTO CARPENTERS SHOPPE",
                  "INTO THE CARPENTERS SHOPPE", "INSIDE CARPENTERS SHOPPE", "INSIDE THE CARPENTERS SHOPPE",
                  "BUILDING", "THE BUILDING", "INTO BUILDING", "INTO THE BUILDING", "INSIDE BUILDING",
                  "INSIDE THE BUILDING"};
        // The same three bare commands lead into the tavern (33) and the church (144). Here
        // recLocation turns them into an attempt on the workshop.
        a.input = {"ENTER", "GO IN", "GO INSIDE"};
        a.recLocation = {place::shoppe};
        // Neither outcome moves you, so the workshop stays shut for the whole game. The test only
        // picks the reason: a living Carpenter in your way, or your own reluctance after his
        // death.
        a.criteriaObjectNotVisible = {thing::deadCarpenter};
        a.successText = "The Carpenter steps politely into your way.~~'I am sorry,' he says, 'but this is my "
                        "home as well as my workshop, and these are not ordinary times.'";
        a.failureText = "The workshop was his home as well. With him lying dead at its door, you have no wish "
                        "to go in.";
    }
}

// The well: the rope from the grove is the only safe way down, and it stays tied at the top.
void add_well(Rules& action)
{
    // Down, tying the rope you carry.
    {
        Action& a = action[68];
        a.verb = wellRopeVerbs;
        a.noun = {"WELL", "THE WELL", "ROPE", "THE ROPE", "DOWN THE WELL", "DOWN", "DOWN WELL",
                  "DOWN TO BOTTOM", "TO BOTTOM", "TO THE BOTTOM", "DOWN TO THE BOTTOM", "D"};
        a.input = climbDownCommands;
        a.recLocation = {place::well};
        // Rules 68 and 69 understand nearly the same commands, and the rope decides between them:
        // in your hands it is this rule, at the well already it is 69. If the rope is somewhere
        // else neither applies, and GO DOWN is not answered here.
        a.recObjectHeld = {thing::rope};
        a.successText = "You tie the rope to the edge of the well and climb slowly down.";
        // Tying the rope means leaving it at the well. That is how 69 finds it on the next visit,
        // and why you do not have it in your hands at the bottom.
        a.successObjectDropHere = {thing::rope};
        a.successObjectNewLongDescription[0] = thing::rope;  // it stays tied at the top
        a.successObjectNewLongDescriptionText[0] = tiedRopeText;
        a.successCallListObjects = false;
        a.successChangePlayerLocation = place::bottomOfWell;
        a.failureText = "You cannot do that";
    }

    // Down again, on the rope already tied there.
    {
        Action& a = action[69];
        a.verb = wellRopeVerbs;
        a.noun = {"WELL", "THE WELL", "ROPE", "THE ROPE", "DOWN THE WELL", "DOWN", "DOWN WELL"};
        // A bare CLIMB is understood once the rope is at the well, but it is not in the list that
        // 68 uses. The shared list itself is not changed, since adding works on a copy.
        a.input = adding(climbDownCommands, "CLIMB");
        a.recLocation = {place::well};
        // The test asks whether the rope is here, not whether it was tied. A rope merely put down
        // beside the well will therefore serve too, and the new description below then shows it as
        // tied.
        a.recObjectHere = {thing::rope};
        a.successText = "Using the rope, you climb slowly down the well.";
        a.successObjectDropHere = {thing::rope};
        a.successObjectNewLongDescription[0] = thing::rope;  // it stays tied at the top
        a.successObjectNewLongDescriptionText[0] = tiedRopeText;
        a.successCallListObjects = false;
        a.successChangePlayerLocation = place::bottomOfWell;
        a.failureText = "You cannot do that";
    }

    // Peering over the edge.
    {
        Action& a = action[70];
        a.verb = {"EXAMINE", "INSPECT", "SEARCH"};
        a.noun = {"WELL", "THE WELL", "DOWN WELL", "DOWN THE WELL", "OVER SIDE", "OVER THE SIDE",
                  "OVER THE SIDE OF WELL", "OVER THE SIDE OF THE WELL", "OVER SIDE OF THE WELL"};
        // EXAMINE, INSPECT and SEARCH are the verbs here, so the LOOK forms must be listed as
        // whole commands.
        a.input = {"LOOK DOWN", "LOOK DOWN WELL", "EXAMINE DOWN WELL", "LOOK DOWN THE WELL",
                   "EXAMINE BOTTOM OF WELL", "LOOK OVER SIDE OF WELL", "LOOK OVER THE SIDE OF THE WELL",
                   "LOOK SIDE OF THE WELL", "LOOK OVER SIDE OF THE WELL", "LOOK OVER SIDE",
                   "LOOK OVER THE SIDE"};
        // Only the place is tested. You can look down with or without the rope, and the text is
        // the same after the rope has been tied.
        a.recLocation = {place::well};
        a.successText = "The well is ornate, like a wishing well. You lean over the edge and peer down into "
                        "the darkness, wondering what lies below. It is a long way down; without a rope you "
                        "would never reach the bottom.";
        a.failureText = "You cannot do that";
    }

    // Jumping in is the end of the adventure.
    {
        Action& a = action[71];
        a.verb = {"JUMP"};
        a.noun = {"WELL", "THE WELL", "DOWN WELL", "DOWN THE WELL", "OVER SIDE", "OVER THE SIDE",
                  "OVER EDGE", "OVER THE EDGE", "D"};
        a.input = {"JUMP", "JUMP DOWN WELL", "JUMP DOWN THE WELL", "JUMP OVER EDGE", "JUMP OVER THE EDGE",
                   "JUMP DOWN"};
        a.recLocation = {place::well};
        a.successText = "You climb over the edge and jump. The fall seems to go on and on, and you land with "
                        "a sickening crack. Your leg is broken, and a deep wound is bleeding badly. "
                        "Mercifully, you lose consciousness.";
        // Success here means that the command was carried out, not that it ended well. The losing
        // end of the game is therefore set as the success's change of place, where the Carpenter's
        // rule (66) sets it as a failure's.
        a.successChangePlayerLocation = place::endFailed;
        a.failureText = "You cannot do that";
    }

    // The rope was a children's skipping rope; away from the well it is only that.
    {
        Action& a = action[102];
        a.verb = {"SKIP"};
        a.noun = {anyNoun};
        // USE ROPE also appears among the commands for climbing down (68, 69) and up (118), so the
        // place and rope conditions below have to keep skipping apart from climbing.
        a.input = {"USE ROPE", "USE THE ROPE", "USE SKIPPING ROPE", "USE THE SKIPPING ROPE",
                   "PLAY WITH ROPE", "PLAY WITH SKIPPING ROPE", "PLAY WITH THE ROPE",
                   "PLAY WITH THE SKIPPING ROPE", "PLAY ROPE", "PLAY SKIPPING ROPE"};
        // At the well the rope is for climbing, so skipping is not understood there at all, not
        // even when SKIP is typed outright.
        a.recNotLocation = {place::well};
        // This condition also protects the climb back up. At the bottom of the well USE ROPE meets
        // this rule before 118, but 68 and 69 have left the rope at the top; since it is not in
        // your hands, this rule stands aside and 118 takes you up.
        a.recObjectHeld = {thing::rope};
        a.criteriaObjectHeld = {thing::rope};
        a.successText = "You try to skip with the rope, but it is too long for one person to turn. It was "
                        "made for several players.";
        a.failureText = "You are not carrying the skipping rope.";
    }

    // Back up the rope from the bottom of the well; almost any way of saying it will do.
    {
        Action& a = action[118];
        a.verb = {"GO", "CLIMB", "USE", "TIE"};
        a.noun = {"WELL", "THE WELL", "ROPE", "THE ROPE", "UP THE WELL", "UP", "UP WELL", "UP TO TOP",
                  "TO TOP", "TO THE TOP", "UP TO THE TOP", "U"};
        a.input = {"UP", "GO UP", "GO UP THE WELL", "GO UP WELL", "CLIMB UP", "CLIMB UP THE WELL",
                   "CLIMB UP WELL", "USE ROPE", "USE THE ROPE", "U", "CLIMB THE WELL", "CLIMB ROPE",
                   "CLIMB THE ROPE", "DOWN WELL", "DOWN THE WELL", "U WELL", "CLIMB", "LEAVE WELL",
                   "LEAVE THE WELL", "EXIT WELL", "EXIT THE WELL", "LEAVE", "EXIT"};
        // The rope is not tested. Both climbs down in this file (68, 69) leave it at the top as
        // they move you, so standing at the bottom is taken as proof that the rope is hanging
        // there.
        a.recLocation = {place::bottomOfWell};
        a.successText = "You climb up the rope, out of the well.";
        a.successCallListObjects = false;
        // You come out at the well, where the rope was left, so 69 can take you straight down
        // again.
        a.successChangePlayerLocation = place::well;
        a.failureText = "You cannot do that";
    }
}

// The church door. Each side keeps its own exit status: the rules outside change only
// the church's East exit, those inside only the West exit inside it. The small key
// breaks in the lock, so once unlocked the door is never locked again.
void add_church(Rules& action)
{
    // Unlocking with the old man's small key, which snaps once its work is done.
    {
        Action& a = action[72];
        a.verb = {"UNLOCK"};
        a.noun = unlockChurchNouns;
        a.input = unlockChurchCommands;
        a.recLocation = {place::church};
        // The key chooses between this rule and 73: the same words unlock the door with the key in
        // your hands, and are refused without it.
        a.recObjectHeld = {thing::smallKey};
        a.criteriaObjectLocked = {thing::churchDoor};
        a.successText = "You put the small key into the lock and turn it. The lock yields, and then the key "
                        "snaps in two in your hand, its last task done.";
        // The key is hidden and dropped for the same reason as the Carpenter's coin: one takes it
        // out of sight, the other out of your hands. From then on the rules that need it held (79,
        // 81, 84) can no longer find it.
        a.successObjectMakeNotVisible = {thing::smallKey};
        a.successObjectDropHere = {thing::smallKey};
        // Unlocking does not open the door. It is still closed, so 75 has to open it before 144
        // will let you in: UNLOCK DOOR, OPEN DOOR, ENTER.
        a.successObjectMakeUnlocked = {thing::churchDoor};
        // The exit stays barred, because the door is still shut, but the reason given changes.
        // Without this line, walking east would go on giving whatever reason stood there before
        // the key was turned.
        a.successChangeDirectionStatus[0][E] = ExitStatus::barred("The door is closed.");
        a.failureText = "The church door is already unlocked.";
    }

    // Unlocking without it, from either side.
    {
        Action& a = action[73];
        a.verb = {"UNLOCK"};
        a.noun = unlockChurchNouns;
        a.input = unlockChurchCommands;
        a.recLocation = {place::church, place::insideChurch};
        // This also answers a second attempt. Once 72 has broken the key it is no longer held, so
        // UNLOCK DOOR comes here, finds the door not locked and says that it is already unlocked.
        a.recObjectNotHeld = {thing::smallKey};
        a.criteriaObjectLocked = {thing::churchDoor};
        // A refusal stored as the success text: the rule succeeds when the door is locked and you
        // have no key, and it changes nothing. Rules 74, 76 and 77 are built the same way.
        a.successText = "You cannot unlock the door.";
        a.failureText = "The church door is already unlocked.";
    }

    // Opening while it is locked, from either side.
    {
        Action& a = action[74];
        a.verb = {"OPEN"};
        a.noun = {"DOOR", "THE DOOR", "CHURCH DOOR", "THE CHURCH DOOR", "CHURCH", "THE CHURCH"};
        a.recLocation = {place::church, place::insideChurch};
        // Locked or not locked divides OPEN between this rule and the ones that really open the
        // door, 75 outside and 82 inside. Those two carry higher numbers, so this condition is
        // what lets them be reached once the lock has been turned.
        a.recObjectLocked = {thing::churchDoor};
        a.criteriaObjectClosed = {thing::churchDoor};
        a.successText = "You cannot open the door. It is locked.";
        a.failureText = "The church door is already open.";
    }

    // Opening from outside once it is unlocked.
    {
        Action& a = action[75];
        a.verb = {"OPEN"};
        a.noun = {"DOOR", "THE DOOR", "CHURCH DOOR", "THE CHURCH DOOR", "CHURCH", "THE CHURCH"};
        a.recLocation = {place::church};
        a.recObjectNotLocked = {thing::churchDoor};
        a.criteriaObjectClosed = {thing::churchDoor};
        a.successText = "The church door opens inwards, onto the gloom of the church to the east. From out "
                        "here you can make out little inside.";
        // Two records are kept of the open door and must change together. The door object is what
        // ENTER (144) and CLOSE (78) test, and the exit below is what walking east goes by. With
        // one changed and not the other, ENTER and EAST would disagree.
        a.successObjectMakeOpen = {thing::churchDoor};
        a.successChangeDirectionStatus[0][E] = ExitStatus::open();
        a.failureText = "The church door is already open.";
    }

    // The hairpin is no match for this lock.
    {
        Action& a = action[76];
        a.verb = {"PICK"};
        a.noun = pickLockNouns;
        a.input = pickLockCommands;
        a.recLocation = {place::church, place::insideChurch};
        // Rules 76 and 77 split on the hairpin so that each attempt gets its own wording. Neither
        // touches the lock, so the small key remains the way through this door.
        a.recObjectHeld = {thing::hairpin};
        a.criteriaObjectLocked = {thing::churchDoor};
        a.successText = "You work at the lock with the hairpin for a while, but the lock is small, strong "
                        "and far too complex. In the end you have to give up.";
        a.failureText = "The door to the church is already unlocked.";
    }

    // Picking it with nothing at all.
    {
        Action& a = action[77];
        a.verb = {"PICK"};
        a.noun = pickLockNouns;
        a.input = pickLockCommands;
        a.recLocation = {place::church, place::insideChurch};
        // The words are the same as in 76. With no hairpin in your hands that rule stands aside
        // and the attempt is answered here.
        a.recObjectNotHeld = {thing::hairpin};
        a.criteriaObjectLocked = {thing::churchDoor};
        a.successText = "You try to pick the lock, but after a while you are forced to give up.";
        a.failureText = "The door to the church is already unlocked.";
    }

    // Closing from outside.
    {
        Action& a = action[78];
        a.verb = {"CLOSE", "SHUT"};
        a.noun = {"DOOR", "THE DOOR"};
        a.recLocation = {place::church};
        // With the door already shut, whether locked or merely closed, the failure text answers
        // and the exit is left alone. That matters, because a locked door would otherwise have its
        // reason changed to a plain "closed".
        a.criteriaObjectOpen = {thing::churchDoor};
        a.successText = "You close the door to the church.";
        a.successObjectMakeClosed = {thing::churchDoor};
        // Closing undoes both halves of 75, the door object and the exit. The lock is not touched,
        // so the door can be opened again without a key.
        a.successChangeDirectionStatus[0][E] = ExitStatus::barred("The door is closed.");
        a.failureText = "The door is already closed.";
    }

    // Locking from outside: it would need the small key, which broke in the lock.
    {
        Action& a = action[79];
        a.verb = {"LOCK"};
        a.noun = lockChurchNouns;
        a.recLocation = {place::church};
        // Three criteria must hold together: unlocked, closed and the small key in hand. One that
        // fails is enough for the same short refusal, which does not say which it was.
        a.criteriaObjectNotLocked = {thing::churchDoor};
        a.criteriaObjectClosed = {thing::churchDoor};  // only a shut door can be locked
        a.criteriaObjectHeld = {thing::smallKey};
        a.successText = "You lock the door with the small key.";
        a.successObjectMakeClosed = {thing::churchDoor};
        a.successObjectMakeLocked = {thing::churchDoor};
        // A locked door needs its own reason on the exit, different from the one that closing (78)
        // leaves. The exit is barred either way; what changes is what you are told when you walk
        // into it.
        a.successChangeDirectionStatus[0][E] = ExitStatus::barred("The door to the church is locked.");
        a.failureText = "You cannot lock the door.";
    }

    // Prayer in the church shows the crucifix on the floor; it comes before prayer anywhere (117).
    {
        Action& a = action[80];
        // No verb or noun is set, so this rule answers these whole commands and no others. A new
        // way of praying has to be added as a complete phrase.
        a.input = {"PRAY", "SAY A PRAYER", "KNEEL", "KNEEL DOWN", "BOW", "BOW DOWN", "BOW HEAD",
                   "BOW MY HEAD", "SAY PRAYER", "GIVE THANKS", "PRAY HELP", "PRAY FOR HELP",
                   "SAY PRAYER FOR HELP"};
        a.recLocation = {place::insideChurch};
        // Visibility serves as the memory of the first prayer. Once the crucifix has been shown it
        // stays visible when you pick it up, so later prayers get the gentler failure text and no
        // second sign.
        a.criteriaObjectNotVisible = {thing::crucifix};
        a.successText = "You kneel in the dust and pray. As you do, the grey light through the faded glass "
                        "seems to gather on the floor beside you, and shows you something there that you had "
                        "not noticed before.";
        // The prayer shows the crucifix but does not put it in your hands. You still have to take
        // it, since the woman in the cemetery yields only to a crucifix that is held (89).
        a.successObjectMakeVisible = {thing::crucifix};
        a.failureText = "You kneel once more and pray. You rise a little braver, but no sign is given.";
    }

    // Unlocking from inside.
    {
        Action& a = action[81];
        a.verb = {"UNLOCK"};
        a.noun = {"DOOR", "THE DOOR", "CHURCH DOOR", "THE CHURCH DOOR", "CHURCH", "THE CHURCH"};
        a.input = unlockChurchCommands;
        a.recLocation = {place::insideChurch};
        a.recObjectHeld = {thing::smallKey};
        a.criteriaObjectLocked = {thing::churchDoor};
        a.successText = "You unlock the church door with the small key.";
        a.successObjectMakeUnlocked = {thing::churchDoor};
        a.successChangeDirectionStatus[0][W] = ExitStatus::barred("The door is closed.");
        a.failureText = "The church door is already unlocked.";
    }

    // Opening from inside.
    {
        Action& a = action[82];
        a.verb = {"OPEN"};
        a.noun = {"DOOR", "THE DOOR", "CHURCH DOOR", "THE CHURCH DOOR", "CHURCH"};
        // "THE CHURCH" is missing from the nouns above, so this wording is recognised as a whole
        // command instead.
        a.input = {"OPEN THE CHURCH"};
        a.recLocation = {place::insideChurch};
        // While the door is locked, OPEN is answered by 74, which covers this side too. This rule
        // takes over once the lock has been turned.
        a.recObjectNotLocked = {thing::churchDoor};
        a.criteriaObjectClosed = {thing::churchDoor};
        a.successText = "The door opens, and daylight pours into the church. The way out lies to the "
                        "west.";
        a.successObjectMakeOpen = {thing::churchDoor};
        // From in here the way out is west, so this is the exit that has to open along with the
        // door object. Leaving it barred would stop WEST even though LEAVE (145) would work.
        a.successChangeDirectionStatus[0][W] = ExitStatus::open();
        a.failureText = "The church door is already open.";
    }

    // Closing from inside.
    {
        Action& a = action[83];
        a.verb = {"CLOSE", "SHUT"};
        a.noun = {"DOOR", "THE DOOR"};
        a.recLocation = {place::insideChurch};
        a.criteriaObjectOpen = {thing::churchDoor};
        a.successText = "You close the door to the church.";
        a.successObjectMakeClosed = {thing::churchDoor};
        // Barred again to match the closed door, so that walking west and typing LEAVE are both
        // refused.
        a.successChangeDirectionStatus[0][W] = ExitStatus::barred("The door is closed.");
        a.failureText = "The door is already closed.";
    }

    // Locking from inside.
    {
        Action& a = action[84];
        a.verb = {"LOCK"};
        a.noun = lockChurchNouns;
        a.recLocation = {place::insideChurch};
        a.criteriaObjectNotLocked = {thing::churchDoor};
        a.criteriaObjectClosed = {thing::churchDoor};  // only a shut door can be locked
        a.criteriaObjectHeld = {thing::smallKey};
        a.successText = "You lock the door with the small key.";
        a.successObjectMakeClosed = {thing::churchDoor};
        a.successObjectMakeLocked = {thing::churchDoor};
        a.successChangeDirectionStatus[0][W] = ExitStatus::barred("The door to the church is locked.");
        a.failureText = "You cannot lock the door.";
    }

    // In through the open door.
    {
        Action& a = action[144];
        a.verb = {"GO", "ENTER"};
        a.noun = {"CHURCH", "THE CHURCH", "INTO CHURCH", "INTO THE CHURCH", "IN CHURCH", "IN THE CHURCH",
                  "INSIDE CHURCH", "INSIDE THE CHURCH"};
        a.input = {"ENTER", "GO IN", "GO INSIDE"};
        a.recLocation = {place::church};
        // The open door is a criterion, so ENTER before a shut door is still answered here, with
        // the reason. As a rec condition it would leave the command to other rules.
        a.criteriaObjectOpen = {thing::churchDoor};
        a.successText = "You enter the church.";
        // You are moved directly and not by way of the east exit, so the exit's barred status
        // would not stop you. The test on the door above is what keeps a shut door shut.
        a.successChangePlayerLocation = place::insideChurch;
        a.failureText = "You cannot do that. The door is closed.";
    }

    // Out through the open door.
    {
        Action& a = action[145];
        a.verb = {"GO", "EXIT", "LEAVE"};
        a.noun = {"CHURCH", "THE CHURCH", "OUT OF CHURCH", "OUT OF THE CHURCH", "OUTSIDE CHURCH",
                  "OUTSIDE THE CHURCH", "OUTSIDE"};
        a.input = {"EXIT", "GO OUT", "GO OUTSIDE", "LEAVE"};
        a.recLocation = {place::insideChurch};
        // Both sides test the same door object. A door opened from outside by 75 therefore lets
        // you out again here, with no need to open it a second time from inside.
        a.criteriaObjectOpen = {thing::churchDoor};
        a.successText = "You leave the church.";
        a.successChangePlayerLocation = place::church;
        a.failureText = "You cannot do that. The door is closed.";
    }
}

// The cemetery: HIS servant, the woman, bars the way south until she sees the crucifix.
void add_cemetery(Rules& action)
{
    // The crucifix drives her off for good; a bare KILL or ATTACK here is this rule too.
    {
        Action& a = action[89];
        a.verb = brandishVerbs;
        a.noun = {"CROSS", "THE CROSS", "CRUCIFIX", "THE CRUCIFIX", "WITH CROSS", "WITH THE CROSS",
                  "WITH CRUCIFIX", "WITH THE CRUCIFIX", "WOMAN WITH CROSS", "WOMAN WITH THE CROSS",
                  "WOMAN WITH CRUCIFIX", "WOMAN WITH THE CRUCIFIX", "THE WOMAN WITH CROSS",
                  "THE WOMAN WITH THE CROSS", "THE WOMAN WITH CRUCIFIX", "THE WOMAN WITH THE CRUCIFIX",
                  "VAMPIRE WITH CROSS", "VAMPIRE WITH THE CROSS", "VAMPIRE WITH CRUCIFIX",
                  "VAMPIRE WITH THE CRUCIFIX", "THE VAMPIRE WITH CROSS", "THE VAMPIRE WITH THE CROSS",
                  "THE VAMPIRE WITH CRUCIFIX", "THE VAMPIRE WITH THE CRUCIFIX"};
        a.input = {"SHOW CROSS TO VAMPIRE", "SHOW THE CROSS TO THE VAMPIRE", "SHOW CROSS TO THE VAMPIRE",
                   "SHOW CROSS TO WOMAN", "SHOW THE CROSS TO THE WOMAN", "SHOW CROSS TO THE WOMAN",
                   "SHOW CRUCIFIX TO VAMPIRE", "SHOW THE CRUCIFIX TO THE VAMPIRE",
                   "SHOW CRUCIFIX TO THE VAMPIRE", "SHOW CRUCIFIX TO WOMAN", "SHOW THE CRUCIFIX TO THE WOMAN",
                   "SHOW CRUCIFIX TO THE WOMAN", "KILL WOMAN WITH CROSS", "KILL WOMAN WITH CRUCIFIX",
                   "KILL THE WOMAN WITH THE CROSS", "KILL THE WOMAN WITH THE CRUCIFIX",
                   "KILL VAMPIRE WITH CROSS", "KILL THE VAMPIRE WITH THE CROSS",
                   "KILL VAMPIRE WITH THE CRUCIFIX", "SHOW THE CROSS TO VAMPIRE", "SHOW THE CROSS TO WOMAN",
                   "SHOW THE CRUCIFIX TO VAMPIRE", "SHOW THE CRUCIFIX TO WOMAN", "KILL", "ATTACK"};
        a.recLocation = {place::cemetery};
        // Once the woman has fled this rule no longer applies, so holding up the crucifix in the
        // empty cemetery does not replay the scene.
        a.recObjectVisible = {thing::woman};
        // As a criterion this means that KILL or SHOW CROSS in front of her without the crucifix
        // in your hands is still answered here, with a plain refusal.
        a.criteriaObjectHeld = {thing::crucifix};
        a.successText = "You hold up the crucifix. The woman shrieks and recoils from it, then turns and "
                        "flees, wailing, until she is out of sight.~~You put the crucifix back in your "
                        "pocket and give silent thanks.";
        // The place's own text has to be replaced along with the woman, because the old one would
        // go on describing a danger that has left.
        a.successChangeLocation = {place::cemetery};
        a.successChangeLocationText = {
            "You are in an old cemetery among worn gravestones. The fear that gripped you here has lifted, "
            "for the evil has gone. Paths lead north and south."};
        // Hiding her switches off the rules that need her in sight (89, 90, 91) and makes TALK
        // (92) answer that there is nobody here.
        a.successObjectMakeNotVisible = {thing::woman};
        // This is what the crucifix is for: the way south opens. In this file no other rule
        // touches the cemetery's south exit, so garlic, weapons and talk all leave it as it was.
        a.successChangeDirectionStatus[0][S] = ExitStatus::open();
        a.failureText = "You cannot do that.";
    }

    // Garlic only amuses her.
    {
        Action& a = action[90];
        a.verb = brandishVerbs;
        a.noun = {"GARLIC", "THE GARLIC", "WITH GARLIC", "WITH THE GARLIC", "WOMAN WITH GARLIC",
                  "WOMAN WITH THE GARLIC", "THE WOMAN WITH GARLIC", "THE WOMAN WITH THE GARLIC",
                  "VAMPIRE WITH GARLIC", "VAMPIRE WITH THE GARLIC", "THE VAMPIRE WITH GARLIC",
                  "THE VAMPIRE WITH THE GARLIC"};
        a.input = {"SHOW GARLIC TO VAMPIRE", "SHOW THE GARLIC TO THE VAMPIRE", "SHOW GARLIC TO THE VAMPIRE",
                   "SHOW GARLIC TO WOMAN", "SHOW THE GARLIC TO THE WOMAN", "SHOW GARLIC TO THE WOMAN",
                   "KILL WOMAN WITH GARLIC", "KILL THE WOMAN WITH THE GARLIC", "KILL VAMPIRE WITH GARLIC",
                   "KILL THE VAMPIRE WITH THE GARLIC", "KILL VAMPIRE WITH THE GARLIC",
                   "SHOW THE GARLIC TO VAMPIRE", "SHOW THE GARLIC TO WOMAN", "KILL", "ATTACK"};
        a.recLocation = {place::cemetery};
        a.recObjectVisible = {thing::woman};
        // Nothing changes when this succeeds: the woman stays, the south exit stays as it was and
        // the garlic stays in your hands. The rule is there to tell you that garlic is the wrong
        // answer.
        a.criteriaObjectHeld = {thing::garlic};
        a.successText = "The woman seems unsettled for a moment. Then she laughs.~~'Garlic will not help "
                        "you,' she says. 'I will not let you pass.'~~Cursing, you put the garlic away.";
        a.failureText = "You cannot do that.";
    }

    // Weapons are too slow for her.
    {
        Action& a = action[91];
        a.verb = {"KILL", "DESTROY", "STAB", "HIT", "ATTACK"};
        // KILL WOMAN comes here because 89 and 90 list her only together with something, as in
        // "WOMAN WITH CROSS". KILL WOMAN WITH CROSS has therefore been answered by 89 before this
        // rule is tried.
        a.noun = {"WOMAN", "THE WOMAN", "VAMPIRE", "THE VAMPIRE"};
        a.input = {"USE STAKE", "USE THE STAKE", "USE DAGGER", "USE THE DAGGER", "KILL WOMAN WITH STAKE",
                   "KILL WOMAN WITH THE STAKE", "KILL WOMAN WITH DAGGER", "KILL WOMAN WITH THE DAGGER",
                   "KILL THE WOMAN WITH STAKE", "KILL THE WOMAN WITH THE STAKE", "KILL THE WOMAN WITH DAGGER",
                   "KILL THE WOMAN WITH THE DAGGER", "KILL VAMPIRE WITH STAKE", "KILL VAMPIRE WITH THE STAKE",
                   "KILL VAMPIRE WITH DAGGER", "KILL VAMPIRE WITH THE DAGGER", "KILL THE VAMPIRE WITH STAKE",
                   "KILL THE VAMPIRE WITH THE STAKE", "KILL THE VAMPIRE WITH DAGGER",
                   "KILL THE VAMPIRE WITH THE DAGGER"};
        a.recLocation = {place::cemetery};
        // Neither the stake nor the dagger is checked, so she dodges whether or not you really
        // hold the weapon you name. She must still be here, though; after 89 the attack is left to
        // other rules.
        a.recObjectVisible = {thing::woman};
        a.successText = "You lunge at the woman, but she dodges in a blur and is back in the path before you "
                        "can turn, laughing.~~'You are no match for me,' she says.";
        a.failureText = "You cannot do that.";
    }

    // Talking to her; once she has gone the old answer still stands.
    {
        Action& a = action[92];
        a.verb = {"TALK", "SPEAK", "CHAT", "CALL", "SAY", "HELLO"};
        a.noun = {"WOMAN", "TO WOMAN", "TO THE WOMAN", "WITH WOMAN", "WITH THE WOMAN", "VAMPIRE",
                  "TO VAMPIRE", "TO THE VAMPIRE", "WITH VAMPIRE", "WITH THE VAMPIRE"};
        a.input = {"SAY HELLO TO WOMAN", "SAY HELLO", "SAY HELLO TO THE WOMAN", "TALK TO VAMPIRE",
                   "TALK TO THE VAMPIRE", "SAY HELLO TO VAMPIRE", "SAY HELLO TO THE VAMPIRE",
                   "SPEAK WITH VAMPIRE", "SPEAK WITH THE VAMPIRE", "TALK", "SPEAK", "CHAT", "HELLO", "CALL"};
        a.recLocation = {place::cemetery};
        // She answers while she can be seen. After 89 has hidden her, the same words get the
        // failure text.
        a.criteriaObjectVisible = {thing::woman};  // she has fled
        a.successText = "The woman laughs wildly.~~'I serve Him,' she says. 'I shall live for ever at His "
                        "side. You shall not harm Him while I live!'";
        a.failureText = "There is nothing here to talk to.";
    }

    // The gravestones, which are not things you can pick out by name in the ordinary way.
    {
        Action& a = action[93];
        a.verb = {"READ", "EXAMINE", "SEARCH", "EXPLORE", "INSPECT"};
        a.noun = {"GRAVESTONES", "THE GRAVESTONES", "GRAVESTONE", "THE GRAVESTONE", "STONES", "THE STONES",
                  "STONE", "THE STONE", "GRAVE STONE", "THE GRAVE STONE", "GRAVE STONES", "THE GRAVE STONES",
                  "EPITAPH", "THE EPITAPHS"};
        // The nouns above have "EPITAPH" and "THE EPITAPHS" but not plain "EPITAPHS", so READ
        // EPITAPHS and EXAMINE EPITAPHS are recognised through this list.
        a.input = {"READ GRAVESTONE", "READ THE GRAVESTONE", "READ GRAVESTONES", "READ THE GRAVESTONES",
                   "READ EPITAPH", "READ THE EPITAPH", "READ EPITAPHS", "READ THE EPITAPHS",
                   "EXAMINE EPITAPHS", "EXAMINE THE EPITAPHS"};
        // The woman is not tested, so the stones can be read before she is driven off as well as
        // after. Reading them changes nothing.
        a.recLocation = {place::cemetery};
        a.successText = "The gravestones are very old, their epitaphs half worn away. What you can still "
                        "make out is unremarkable.";
        a.failureText = "You cannot do that.";
    }
}

// The monastery: the Abbot shows only at the slit in the gate once the bell has rung;
// the large key falls out for the beads.
void add_monastery(Rules& action)
{
    // No way in.
    {
        Action& a = action[97];
        a.verb = {"OPEN", "ENTER", "CLIMB", "PUSH", "PULL", "GO"};
        a.noun = {"GATE", "THE GATE", "MONASTERY", "THE MONASTERY", "MONASTERY GATE",
                  "THE MONASTERY GATE"};
        // INSIDE, typed alone, is a command here, although the tavern and the church do not list
        // it. It gets the same refusal as the others.
        a.input = {"ENTER", "ENTER MONASTERY", "ENTER THE MONASTERY", "GO MONASTERY", "INSIDE",
                   "GO INSIDE"};
        // The place is the single condition, so the answer is the same before the bell and after
        // the beads have been returned. No rule in this file moves you into the monastery.
        a.recLocation = {place::monastery};
        a.successText = "The gate is too massive to open and too high to climb. There is no way into the "
                        "monastery.";
        a.failureText = "You cannot do that.";
    }

    // The bell brings the Abbot once; after that it only makes a din.
    {
        Action& a = action[98];
        a.verb = {"RING", "SHAKE"};
        a.noun = {"BELL", "THE BELL"};
        a.recLocation = {place::monastery};
        // The test is whether he is at the slit now, not whether the bell has rung before. While
        // he stands there the bell is only noise. After 101 has sent him back to his prayers,
        // ringing fetches him again, and 100 then gives his farewell.
        a.criteriaObjectNotVisible = {thing::peeringMan};
        a.successText = "You heave at the heavy bell, and it rings out with a great din. After a while a "
                        "voice calls from behind the gate.~~'Who is there? What do you want?'";
        // Making him visible is what opens up the rest of the scene. Talking (100), the beads
        // (101), attacking (128) and other gifts (136) all require him in sight, so before the
        // bell none of them applies.
        a.successObjectMakeVisible = {thing::peeringMan};
        a.failureText = "With an effort you ring the heavy bell again. It makes a great din, but nothing "
                        "else comes of it.";
    }

    // Climbing up the gate (plain CLIMB GATE is already taken by 97).
    {
        Action& a = action[99];
        a.verb = {"CLIMB"};
        // CLIMB UP GATE leaves "UP GATE" as the noun, which 97 does not list, so that command gets
        // past it and is answered here.
        a.noun = {"GATE", "THE GATE", "UP THE GATE", "UP GATE"};
        a.recLocation = {place::monastery};
        a.successText = "You try to climb up the gate, but it is impossible.";
        a.failureText = "You cannot do that.";
    }

    // The Abbot's plea, until the key has been given.
    {
        Action& a = action[100];
        a.verb = {"TALK", "SPEAK", "CHAT", "HELLO", "SAY", "CALL"};
        a.noun = {"MAN", "TO MAN", "TO THE MAN", "WITH MAN", "WITH THE MAN", "ABBOT", "TO ABBOT",
                  "TO THE ABBOT", "WITH ABBOT", "WITH THE ABBOT"};
        a.input = {"SAY HELLO TO MAN", "SAY HELLO", "SAY HELLO TO THE MAN", "TALK TO ABBOT",
                   "TALK TO THE ABBOT", "SAY HELLO TO ABBOT", "SAY HELLO TO THE ABBOT", "SPEAK WITH ABBOT",
                   "SPEAK WITH THE ABBOT", "TALK ABBOT", "SPEAK ABBOT", "TALK", "SPEAK", "CHAT", "HELLO",
                   "CALL"};
        a.recLocation = {place::monastery};
        a.recObjectVisible = {thing::peeringMan};
        // The large key serves as the record of the bargain. It is hidden until 101 hands it over
        // and visible afterwards, so the plea gives way to the farewell without a separate flag.
        a.criteriaObjectNotVisible = {thing::largeKey};
        a.successText = "'I am the Abbot of this monastery,' says the man behind the slit. 'Few of us monks "
                        "are left now, and we open the gate to nobody. Our hope failed when the sacred beads "
                        "of St Marevin were taken. Whoever brings them back shall be rewarded as best we "
                        "can.'~~'Until then, go your way.'";
        a.failureText = "'I have given you all the help I can,' says the Abbot. 'Go with God.'";
    }

    // The beads for the large key.
    {
        Action& a = action[101];
        a.verb = {"GIVE", "SHOW", "DROP", "DISPLAY", "PASS", "HAND", "OFFER"};
        a.noun = {"BEADS", "THE BEADS", "BEADS TO MAN", "BEADS TO THE MAN", "THE BEADS TO MAN",
                  "THE BEADS TO THE MAN", "BEADS TO ABBOT", "BEADS TO THE ABBOT", "THE BEADS TO ABBOT",
                  "THE BEADS TO THE ABBOT"};
        a.input = {"GIVE THE BEADS TO THE ABBOT", "GIVE THE BEADS TO THE MAN", "GIVE BEADS TO THE MAN",
                   "GIVE BEADS TO THE ABBOT", "SHOW BEADS TO THE MAN", "SHOW BEADS TO THE ABBOT",
                   "DISPLAY BEADS TO THE MAN", "DISPLAY BEADS TO THE ABBOT", "PASS BEADS TO THE MAN",
                   "PASS BEADS TO THE ABBOT", "DROP BEADS OF ST MAREVIN", "DROP THE BEADS OF ST MAREVIN"};
        a.recLocation = {place::monastery};
        // The beads must be in your hands for this rule to apply at all. GIVE BEADS without them
        // passes on to 136, where he looks away.
        a.recObjectHeld = {thing::beads};
        a.recObjectVisible = {thing::peeringMan};
        // The key is handed over once: after the exchange it is visible, and this test fails from
        // then on.
        a.criteriaObjectNotVisible = {thing::largeKey};
        a.successText = "The eyes behind the slit widen at the sight of the beads.~~'The sacred beads of St Marevin!' "
                        "he cries. 'Please, give them to me!'~~You pass the beads through the slit. At once "
                        "something is pushed back through it and falls at your feet.~~'That may help you to "
                        "unlock the mystery,' says the man. 'I wish you well.' Then he goes back to his "
                        "prayers.";
        // The key is made visible and nothing more. This rule does not move it, so it has to be
        // lying hidden at the monastery beforehand for the words "falls at your feet" to be true.
        a.successObjectMakeVisible = {thing::largeKey};
        a.successObjectMakeNotVisible = {thing::beads, thing::peeringMan};
        // Dropped here and hidden, the beads are gone from your hands and from sight. Where they
        // lie matters as well: at the gypsy camp hidden beads mean beads still for sale, and
        // leaving them at the monastery keeps 108, 110 and 131 from taking them for that.
        a.successObjectDropHere = {thing::beads};
        a.failureText = "Nothing happens.";
    }

    // He is out of reach behind the gate.
    {
        Action& a = action[128];
        a.verb = {"KILL", "ATTACK", "STAB"};
        a.noun = {"MAN", "THE MAN", "ABBOT", "THE ABBOT"};
        a.recLocation = {place::monastery};
        // Without this condition you could be told that you cannot reach a man who has not yet
        // come to the slit.
        a.recObjectVisible = {thing::peeringMan};
        a.successText = "You cannot reach the man to attack him.";
        a.failureText = "You cannot do that.";
    }

    // Any other gift.
    {
        Action& a = action[136];
        a.verb = offerVerbs;
        // Any noun is accepted, so this depends on its high number. GIVE BEADS with the beads in
        // hand and the Abbot at the slit is answered by 101 long before this rule is tried.
        a.noun = {anyNoun};
        a.recLocation = {place::monastery};
        a.recObjectVisible = {thing::peeringMan};
        a.successText = "The man behind the slit looks away. He is not interested.";
        a.successCallListObjects = false;
        a.failureText = "I do not understand.";
    }
}

// The grove, where the rope lies, and the field beside it.
void add_grove_and_field(Rules& action)
{
    {
        // A tree worth one attempt and no more: the climb is told in the text, down again
        // included, so you do not change place and nothing is found or moved.
        Action& a = action[103];
        a.verb = {"CLIMB", "ASCEND"};
        a.noun = {"TREE", "A TREE", "THE TREE", "UP TREE", "UP A TREE"};
        a.input = {"CLIMB A TREE", "CLIMB UP A TREE", "CLIMB THE TREE", "CLIMB UP THE TREE"};
        a.recLocation = {place::grove};
        a.successText = "The trees in the grove are small. You climb one of them, find nothing up there and "
                        "climb down again.";
        a.failureText = "You cannot do that.";
    }

    // The wheat is there for the taking, and serves no purpose.
    {
        Action& a = action[104];
        a.verb = {"GET", "TAKE", "COLLECT"};
        a.noun = wheatNouns;
        a.recLocation = {place::field};
        // This works like the rum (113). One object stands for the whole field, and the criterion
        // lets a second TAKE WHEAT be refused with a reason while you still carry the first.
        a.criteriaObjectNotHeld = {thing::wheat};
        a.successText = "You take some wheat.";
        // The wheat is shown as well as taken, so the rule does not depend on its having been
        // visible before.
        a.successObjectMakeVisible = {thing::wheat};
        a.successObjectTaken = {thing::wheat};
        a.successObjectMakeList = {thing::wheat};
        a.successCallListObjects = false;
        a.failureText = "You already have some wheat and there is no need to carry any more.";
    }

    {
        Action& a = action[105];
        a.verb = {"EXAMINE", "INSPECT", "SEARCH", "EXPLORE"};
        a.noun = wheatNouns;
        a.recLocation = {place::field};
        // The text describes the standing crop, so the rule gives way when you hold some wheat,
        // and EXAMINE WHEAT is then left to other rules.
        a.recObjectNotHeld = {thing::wheat};
        a.successText = "The wheat stands tall and golden, ripe for the harvest, but there is no one left to "
                        "bring it in.";
        a.failureText = "You see nothing special.";
    }
}

// The gypsy camp. The leader holds the beads (invisible here) until the ruby buys them.
void add_gypsy_camp(Rules& action)
{
    // A bare TAKE here is a grab at a chicken.
    {
        Action& a = action[106];
        a.verb = {"GET", "TAKE", "CATCH"};
        a.noun = {"CHICKEN", "THE CHICKEN", "CHICKENS", "THE CHICKENS", "HEN", "THE HEN", "HENS",
                  "THE HENS", "SOME CHICKENS", "SOME HENS", "A HEN", "A CHICKEN"};
        // The chickens are scenery, with no object behind them. The rule matches the word and the
        // place, and since nothing is taken, each new grab ends the same way.
        a.recLocation = {place::gypsyCamp};
        a.successText = "You make a grab for a chicken, but it darts away, squawking. The gypsies "
                        "laugh.~~'Our chickens are like us,' says one of them. 'They go nowhere unless "
                        "they choose to.'";
        a.failureText = "You cannot do that.";
    }

    {
        Action& a = action[107];
        a.verb = {"ENTER", "GO"};
        a.noun = {"CARAVAN", "A CARAVAN", "THE CARAVAN", "INTO CARAVAN", "INTO A CARAVAN",
                  "INTO THE CARAVAN"};
        // The beads are not tested, so the caravan stays closed to you even after the ruby has
        // made the camp friendly. As at the Carpenter's shoppe (143), nothing moves you inside.
        a.recLocation = {place::gypsyCamp};
        a.successText = "The gypsies move to block your way, and their leader scowls at you.~~'The "
                        "caravan is our home,' he says quietly. 'It is not for outsiders.'";
        a.failureText = "You cannot do that.";
    }

    // The beads while they are still in the leader's hand.
    {
        Action& a = action[108];
        a.verb = {"EXAMINE", "INSPECT", "SEARCH", "EXPLORE"};
        a.noun = {"BEADS", "THE BEADS", "BEADS OF ST MAREVIN", "THE BEADS OF ST MAREVIN"};
        a.recLocation = {place::gypsyCamp};
        // Hidden and here, taken together, mean that the leader still holds the beads. Once sold
        // they are visible, and once given to the Abbot they are hidden again but lie at the
        // monastery. Rules 109, 110 and 131 use the same pair, so a change to how the beads are
        // stored has to be made in all of them.
        a.recObjectNotVisible = {thing::beads};
        a.recObjectHere = {thing::beads};  // not once the Abbot has them
        a.successText = "The beads in the leader's hand are bright blue. They seem to be lit from "
                        "within.";
        a.failureText = "You see nothing special.";
    }

    {
        Action& a = action[109];
        a.verb = {"SPEAK", "TALK", "HAIL", "ENGAGE", "HELLO", "CHAT"};
        a.noun = {"GYPSY", "TO GYPSY", "TO THE GYPSY", "WITH GYPSY", "WITH THE GYPSY", "LEADER",
                  "TO LEADER", "TO THE LEADER", "WITH LEADER", "WITH THE LEADER", "GYPSIES", "TO GYPSIES",
                  "TO THE GYPSIES", "WITH GYPSIES", "WITH THE GYPSIES", "MEN", "TO MEN", "TO THE MEN",
                  "WITH MEN", "WITH THE MEN", "MAN", "TO MAN", "TO THE MAN", "WITH MAN", "WITH THE MAN"};
        a.input = {"SAY HELLO", "SAY HELLO TO MEN", "SAY HELLO TO THE MEN", "TALK TO THE MEN",
                   "SPEAK TO THE MEN", "TALK TO MAN", "SAY HELLO TO MAN", "SAY HELLO TO THE MAN",
                   "TALK TO THE MAN", "SPEAK TO THE MAN", "TALK", "SAY HELLO TO LEADER",
                   "SAY HELLO TO THE LEADER", "SAY HELLO TO GYPSIES", "SAY HELLO TO THE GYPSIES",
                   "TALK TO GYPSIES", "TALK TO THE GYPSIES", "SPEAK WITH LEADER", "SPEAK TO THE LEADER",
                   "SPEAK WITH GYPSIES", "CHAT", "HELLO", "CALL"};
        a.recLocation = {place::gypsyCamp};
        // The pair that 108 uses to recognise is a criterion here, because the leader has
        // something to say afterwards too. When the beads are visible, or lie hidden with the
        // Abbot, one of the two tests fails and he asks whether you are enjoying them.
        a.criteriaObjectNotVisible = {thing::beads};
        a.criteriaObjectHere = {thing::beads};
        a.successText = "The leader holds up the beads for you to see.~~'We found these in the church,' "
                        "he says. 'They are worth a ruby at the very least. We shall sell them in town "
                        "next week, unless somebody makes us a better offer.'";
        a.failureText = "The leader smiles at you.~~'Are you enjoying the beads?' he asks cheerfully. "
                        "'Good luck to you!'";
    }

    // Asking for the beads, or trying to take them. Two of the nouns keep a common slip of
    // the fingers ("GYSPY", "GYSPIES").
    {
        Action& a = action[110];
        a.verb = {"TAKE", "GET", "ASK"};
        a.noun = {"BEADS", "THE BEADS", "FOR BEADS", "FOR THE BEADS", "MAN FOR BEADS", "MAN FOR THE BEADS",
                  "THE MAN FOR BEADS", "THE MAN FOR THE BEADS", "LEADER FOR BEADS", "LEADER FOR THE BEADS",
                  "THE LEADER FOR BEADS", "THE LEADER FOR THE BEADS", "GYSPY FOR BEADS",
                  "GYPSY FOR THE BEADS", "THE GYPSY FOR BEADS", "THE GYPSY FOR THE BEADS",
                  "GYSPIES FOR BEADS", "GYPSIES FOR THE BEADS", "THE GYPSIES FOR BEADS",
                  "THE GYPSIES FOR THE BEADS"};
        a.input = {"ASK", "ASK MAN FOR BEADS", "ASK MAN FOR THE BEADS", "ASK THE MAN FOR BEADS",
                   "ASK THE MAN FOR THE BEADS", "ASK LEADER FOR BEADS", "ASK LEADER FOR THE BEADS",
                   "ASK THE LEADER FOR BEADS", "ASK THE LEADER FOR THE BEADS", "ASK GYPSY FOR BEADS",
                   "ASK GYPSY FOR THE BEADS", "ASK THE GYPSY FOR BEADS", "ASK THE GYPSY FOR THE BEADS",
                   "ASK GYPSIES FOR BEADS", "ASK GYPSIES FOR THE BEADS", "ASK THE GYPSIES FOR BEADS",
                   "ASK THE GYPSIES FOR THE BEADS", "TAKE BEADS FROM GYPSY", "TAKE BEADS FROM THE GYPSY",
                   "TAKE THE BEADS FROM GYPSY", "TAKE THE BEADS FROM THE GYPSY", "GET BEADS FROM GYPSY",
                   "GET BEADS FROM THE GYPSY", "GET THE BEADS FROM GYPSY", "GET THE BEADS FROM THE GYPSY"};
        a.recLocation = {place::gypsyCamp};
        // After the sale the beads are visible and this rule stands aside. That is essential: 112
        // shows them but does not hand them over, so TAKE BEADS must then get past the leader to
        // be an ordinary TAKE.
        a.recObjectNotVisible = {thing::beads};
        a.recObjectHere = {thing::beads};  // not once the Abbot has them
        a.successText = "The leader steps quickly back out of your reach.~~'These beads are sacred, or "
                        "so I have heard,' he says. 'They will cost you a ruby.'";
        a.failureText = "You cannot do that.";
    }

    {
        Action& a = action[111];
        a.verb = {"KILL", "ATTACK", "STAB", "PUNCH", "HIT"};
        a.noun = {"GYPSY", "THE GYPSY", "LEADER", "THE LEADER", "LEADER OF GYPSIES", "THE LEADER OF GYPSIES",
                  "LEADER OF THE GYPSIES", "THE LEADER OF THE GYPSIES", "MAN", "THE MAN", "GYPSY LEADER",
                  "THE GYPSY LEADER", "GYPSIES", "THE GYPSIES", "GYSPIES LEADER", "THE GYPSIES LEADER"};
        a.input = {"KILL", "ATTACK", "STAB", "PUNCH"};
        // With the place as the single condition, the fight goes the same way whether or not you
        // are armed. Unlike the attack on the Carpenter (66), it costs nothing: you are not moved
        // and nothing is lost.
        a.recLocation = {place::gypsyCamp};
        a.successText = "The gypsies fall on you together, and you are flung down in the dirt. You pick "
                        "yourself up and back away, while their leader mocks you.~~'A gentleman like you "
                        "should know better,' he says.";
        a.failureText = "You cannot do that.";
    }

    // The ruby buys the beads, and the camp turns friendly for good.
    {
        Action& a = action[112];
        a.verb = {"GIVE", "HAND", "PASS", "DROP", "SHOW", "OFFER"};
        a.noun = {"RUBY", "THE RUBY", "RUBY TO GYPSY", "RUBY TO THE GYPSY", "RUBY TO MAN", "RUBY TO THE MAN",
                  "RUBY TO LEADER", "RUBY TO THE LEADER", "RUBY TO GYPSIES", "RUBY TO THE GYPSIES",
                  "THE RUBY TO GYPSY", "THE RUBY TO THE GYPSY", "THE RUBY TO MAN", "THE RUBY TO THE MAN",
                  "THE RUBY TO LEADER", "THE RUBY TO THE LEADER", "THE RUBY TO GYPSIES",
                  "THE RUBY TO THE GYPSIES"};
        a.input = {"SHOW GYPSIES RUBY", "GIVE GYPSIES RUBY", "SHOW LEADER RUBY", "GIVE LEADER RUBY",
                   "SHOW GYPSY RUBY", "GIVE GYPSY RUBY", "SHOW THE GYPSIES RUBY", "GIVE THE GYPSIES RUBY",
                   "SHOW THE LEADER RUBY", "GIVE THE LEADER RUBY", "SHOW THE GYPSY RUBY",
                   "GIVE THE GYPSY RUBY", "SHOW THE GYPSIES THE RUBY", "GIVE THE GYPSIES THE RUBY",
                   "SHOW THE LEADER THE RUBY", "GIVE THE LEADER THE RUBY", "SHOW THE GYPSY THE RUBY",
                   "GIVE THE GYPSY THE RUBY"};
        a.recLocation = {place::gypsyCamp};
        // The sale can happen while the beads are out of sight. Once they are visible the rule no
        // longer applies, and GIVE RUBY would fall to the general refusal (134).
        a.recObjectNotVisible = {thing::beads};
        a.criteriaObjectHeld = {thing::ruby};
        a.successText = "The leader leaps forward and takes the ruby from your hand, laughing.~~'This will "
                        "feed us through many a winter,' he says. 'The beads are yours.'";
        // The camp's own text is rewritten here, and the leader's and the gypsies' further down,
        // so that the friendlier mood shows in the place and in the people alike.
        a.successChangeLocation = {place::gypsyCamp};
        a.successChangeLocationText = {
            "You are in a gypsy camp. A gaudy caravan stands at its heart, and chickens roam free "
            "around it. Paths lead north-east and east.~~The gypsies smile at you and wave in "
            "greeting."};
        // The beads are only brought into view. You have to pick them up yourself before the Abbot
        // will have them, since 101 asks for beads that are held.
        a.successObjectMakeVisible = {thing::beads};
        a.successObjectMakeNotVisible = {thing::ruby};
        // With the line above, this takes the ruby out of play as the coin is taken in 64: out of
        // your hands and out of sight, so it cannot be spent twice.
        a.successObjectDropHere = {thing::ruby};
        a.successObjectNewLongDescription[0] = thing::gypsyLeader;
        a.successObjectNewLongDescriptionText[0] =
            "The gypsy leader is a little taller than the others. He turns the ruby over and over, and when "
            "he catches your eye he grins and nods.";
        // Each new description is an object and a text under the same index: 0 is the leader, 1
        // the gypsies. Using one index for both would overwrite the first pair.
        a.successObjectNewLongDescription[1] = thing::gypsies;
        a.successObjectNewLongDescriptionText[1] =
            "The gypsies wear ragged clothes. They look strong and proud, and now they smile when you pass.";
        a.failureText = "You are not carrying a ruby.";
    }

    // The coin is not enough while the beads are still for sale.
    {
        Action& a = action[131];
        a.verb = giveCoinVerbs;
        a.noun = coinToGypsiesNouns;
        a.input = {"BUY BEADS", "BUY THE BEADS", "PURCHASE BEADS", "PURCHASE THE BEADS"};
        a.recLocation = {place::gypsyCamp};
        // These conditions limit the rule to the time before the sale. Without them a coin offered
        // later would still be called too little for beads you already own, and 132 would not be
        // reached.
        a.recObjectHere = {thing::beads};
        a.recObjectNotVisible = {thing::beads};
        a.recObjectNotHeld = {thing::beads};
        // The coin is looked at but not taken, so you still have it for the Carpenter. If he has
        // already had it, the failure text answers.
        a.criteriaObjectHeld = {thing::coin};
        a.successText = "The leader looks at the coin and shakes his head.~~'That is not nearly enough,' "
                        "he says. 'For the beads you will need something far more valuable.'";
        a.successCallListObjects = false;
        a.failureText = "You are not holding a coin.";
    }

    // The coin once the beads are sold.
    {
        Action& a = action[132];
        a.verb = giveCoinVerbs;
        a.noun = coinToGypsiesNouns;
        // No test on the beads is needed, because the numbers do the work. While the beads are for
        // sale GIVE COIN stops at 131, so what reaches this rule comes after the sale. With the
        // numbers swapped, the leader would thank you for a ruby he had not yet received.
        a.recLocation = {place::gypsyCamp};
        a.criteriaObjectHeld = {thing::coin};
        a.successText = "The gypsies laugh.~~'You have given us more than enough already,' says the "
                        "leader. 'Keep your coin. You may need it.'";
        a.successCallListObjects = false;
        a.failureText = "You are not holding a coin.";
    }

    // Anything else offered to them.
    {
        Action& a = action[134];
        // DROP is not among these verbs, so putting something down in the camp is not taken for a
        // gift. The ruby and the coin are exceptions, as 112, 131 and 132 do list DROP.
        a.verb = offerVerbs;
        // The ruby before the sale (112) and the coin (131, 132) have lower numbers and are heard
        // first. What is left gets this one refusal, which takes nothing from you.
        a.noun = {anyNoun};
        a.recLocation = {place::gypsyCamp};
        a.successText = "The gypsies look away. They are not interested.";
        a.successCallListObjects = false;
        a.failureText = "I do not understand.";
    }
}

}  // namespace

// Writes the village's rules into the table it is given, one group of places at a time. Each group
// fills entries under its own numbers, none of them used twice here, so the calls could come in
// another order without changing the result; priority comes from the number alone. The numbers run
// from 33 to 145 and are not grouped by place: the Carpenter's, for instance, are 63 to 67, 133,
// 135 and 143. A new rule needs a free number, since reusing one would overwrite fields of the
// rule already there.
void add_village_actions(Rules& action)
{
    add_tavern(action);
    add_carpenter(action);
    add_well(action);
    add_church(action);
    add_cemetery(action);
    add_monastery(action);
    add_grove_and_field(action);
    add_gypsy_camp(action);
}
