/*
 * Turns the winning story into constant tables that can be searched for the clue fitting the
 * present world. Small builder functions write the conditions as phrases, and the goal and warning
 * tables are made of those phrases, so a condition is data to be tested later and nothing is asked
 * of the world here. Goals carry their own clue texts, except those made by fetch(), which name
 * only a thing and borrow the shared fetch templates and the table of place phrases. The order of
 * the goals is part of their meaning, since later ones lean on earlier ones having failed. The
 * tables are filled during start-up, before main, so another source file's static initialisers
 * cannot count on them being ready.
 */
#include "world/hints.h"

#include "world/names.h"

namespace {

using namespace thing;
namespace at = place;

// The conditions as a goal reads them.
HintCondition standing_at(int p) { return {HintTest::StandsAt, {p}}; }
// With two subjects and `is` left true, one match is enough: in the kitchen, the bedroom fails and
// the kitchen answers, so the condition holds. One goal can thus serve both rooms of the inn.
HintCondition standing_at_either(int p, int q) { return {HintTest::StandsAt, {p, q}}; }
// A plain negation only because there is a single subject. With two places it would hold wherever
// the player stood, since nobody stands in both and one of them would answer false.
HintCondition not_standing_at(int p) { return {HintTest::StandsAt, {p}, false}; }
// Used where having the thing changes the deed to be done: with the coin in hand, the stake is a
// matter of paying the Carpenter and no longer of searching the well.
HintCondition held(int t) { return {HintTest::Holds, {t}}; }
// Drops a goal as soon as the player has the thing. It says nothing of where the thing is, so the
// goals pair it with lies_at() when the place matters.
HintCondition not_held(int t) { return {HintTest::Holds, {t}, false}; }
// Holds when at least one of the two is missing. With the stake carried and the crucifix not, the
// crucifix answers false and the condition holds; with both carried neither answers false and it
// fails. For "holding neither", use two separate not_held() conditions.
HintCondition not_holding_both(int t, int u) { return {HintTest::Holds, {t, u}, false}; }
// Sight also serves as a record of what has happened: seen(deadOldMan) turns the clue from
// speaking with him to searching him, and seen(beads) tells that the gypsies have made their
// bargain.
HintCondition seen(int t) { return {HintTest::Sees, {t}}; }
// Lets two different turns of the story lead to the same clue: the stake is ready to be taken
// whether carpenterPaid or deadCarpenter is the thing in view.
HintCondition seen_either(int t, int u) { return {HintTest::Sees, {t, u}}; }
// Together with lies_at() this describes a thing that is in its place but not yet found. When it
// comes into view this fails, and the next goal, which has the same conditions without it, takes
// over with a clue to pick the thing up.
HintCondition unseen(int t) { return {HintTest::Sees, {t}, false}; }
// The fields are filled by position, so `true` has to be written out to reach `at` behind it. In
// most goals this asks whether the thing still lies where the story first puts it; a thing dropped
// elsewhere fails here and is left to a fetch() goal.
HintCondition lies_at(int t, int p) { return {HintTest::LiesAt, {t}, true, p}; }
// Also holds while the thing is carried, because it is then not lying at the place. That is why
// the warning at the well asks not_held(rope) as well.
HintCondition not_lying_at(int t, int p) { return {HintTest::LiesAt, {t}, false, p}; }
// Kept apart from closed() because a door passes through two steps. When the kitchen door's lock
// has given but the door is still shut, this fails and closed() holds, so HINT moves on from
// working the lock to opening the door.
HintCondition locked(int t) { return {HintTest::Locked, {t}}; }
// Asked after the goals about the lock, so by then it means a door that is merely shut. The
// bedroom door has no goal about a lock, and the coffin is tested in the same way with its lid.
HintCondition closed(int t) { return {HintTest::Closed, {t}}; }
// The 0 only fills `at`, which WayOpen does not use, so that `d` lands in `way`. It reads the exit
// itself and not a door or a person, so the goals for the wolf, the woman and the men at the
// bridge end when that exit is opened, however it came about.
HintCondition way_barred(int p, Direction d) { return {HintTest::WayOpen, {p}, false, 0, d}; }
// Narrower than not_held(): a thing still hidden where the story put it has not been set down, so
// it does not count. This keeps a fetch() goal from giving away something the player has yet to
// find.
HintCondition left_behind(int t) { return {HintTest::LeftBehind, {t}}; }

// A thing the story still needs, fetched from where it was set down.
HintGoal fetch(int t, std::vector<HintCondition> when = {})
{
    // `when` is the function's own copy, so adding to it cannot touch the caller's list. All
    // conditions must hold, so the added one narrows the caller's; with the default empty list it
    // is the only one, and the goal then applies whenever the thing has been left behind.
    when.push_back(left_behind(t));
    // `where`, `here` and `away` keep their defaults because the place is known only when the hint
    // is asked for: it is wherever the thing lies then. A fetch value other than 0 is what marks
    // such a goal.
    return {.when = std::move(when), .fetch = t};
}

}  // namespace

// These places need entries of their own because the goals would mislead there: after a death, a
// goal could still hold and send the player off to a deed that can no longer be done. The two end
// pages give the same text as gentle and plain clue, so asking again changes nothing, while the
// journal grows plainer.
const std::vector<HintPage> hintPages = {
    {at::journal,
     {"The journal lies open. The story begins when you turn its page.",
      "The lines beneath the journal name the word that wakes you at the inn."}},
    {at::endFailed,
     {"Your investigation has ended in death. UNDO takes back the deed that killed you; RESTART begins the story "
      "anew.",
      "Your investigation has ended in death. UNDO takes back the deed that killed you; RESTART begins the story "
      "anew."}},
    {at::endCompleted,
     {"The vampire is dust, and Varnholt may sleep in peace at last. There is nothing left to do but begin again, "
      "if you wish.",
      "The vampire is dust, and Varnholt may sleep in peace at last. There is nothing left to do but begin again, "
      "if you wish."}},
};

// First match wins, so a goal need not repeat what earlier ones have ruled out. With the kitchen
// door locked and the hairpin unseen in the bedroom, the first goal speaks; once the hairpin is
// seen, the second; if it is dropped in the kitchen, both fail on lies_at() and fetch(hairpin)
// speaks; once it is carried, all three fail and the doors come next. The goal for the rum follows
// the same pattern: the last bridge goal omits held(rum) because the one before it took the case
// without. Moving a goal can therefore make its clue false.
const std::vector<HintGoal> hintGoals = {
    // Out of the inn: the kitchen door is locked, and the hairpin is the way through it.
    {.when = {locked(kitchenDoor), not_held(hairpin), unseen(hairpin), lies_at(hairpin, at::bedroom)},
     .where = at::bedroom,
     .here = {"You dreamt of a key turning in a lock. Before you leave this bare room, look more closely at the "
              "little there is in it.",
              "Something small lies forgotten in the dust of the old table. Study the table more carefully."},
     .away = {"The kitchen door will not yield to force. Perhaps the bedroom holds something that could persuade "
              "its lock.",
              "Go back to the bedroom and study the old table more carefully."}},
    {.when = {locked(kitchenDoor), not_held(hairpin), lies_at(hairpin, at::bedroom)},
     .where = at::bedroom,
     .here = {"What you found on the table may serve you better in your pocket.",
              "The hairpin is small, but you will need it. Pick it up."},
     .away = {"The hairpin on the bedroom table may serve you better in your pocket.",
              "Go back to the bedroom and pick up the hairpin from the table."}},
    fetch(hairpin, {locked(kitchenDoor)}),
    {.when = {standing_at(at::bedroom), closed(bedroomDoor)},
     .where = at::bedroom,
     .here = {"This door has no lock. Nothing holds you in this room but your own hesitation.",
              "The bedroom door is merely shut. Open it, and the way south is free."}},
    {.when = {locked(kitchenDoor)},
     .where = at::kitchen,
     .here = {"The lock on the kitchen door is old and simple. A thin piece of bent metal might coax it.",
              "Your hairpin will open the kitchen door's old lock, if you work it patiently."},
     .away = {"The way out of the inn lies through the kitchen, and its door is locked.",
              "Go south into the kitchen; the lock on its door is your way out."}},
    {.when = {standing_at_either(at::bedroom, at::kitchen), closed(kitchenDoor)},
     .where = at::kitchen,
     .here = {"The lock has given. Nothing bars your way now but the door itself.",
              "The kitchen door is unlocked. Open it, and the village lies to the south."},
     .away = {"The kitchen door is unlocked, but still shut.",
              "Go into the kitchen and open its door; the village lies beyond it."}},

    // The church: the old man's key opens it, and a prayer finds the crucifix inside.
    {.when = {locked(churchDoor), not_held(smallKey), lies_at(smallKey, at::villageGreen), unseen(smallKey),
              seen(deadOldMan)},
     .where = at::villageGreen,
     .here = {"The old man is beyond speech now, but the dead keep what they carried.",
              "Look the old man's body over closely; he had a key about him."},
     .away = {"The old man on the green will say nothing more, but he has not been searched.",
              "Go back to the village green, west of the inn, and look the old man's body over closely."}},
    {.when = {locked(churchDoor), not_held(smallKey), lies_at(smallKey, at::villageGreen), unseen(smallKey)},
     .where = at::villageGreen,
     .here = {"The old man has the look of one who has seen too much. He may have something to say to a "
              "stranger.",
              "Speak with the old man. He knows what became of his church, and he has something to give."},
     .away = {"The village seems deserted, but not everyone has fled. Someone lingers on the green.",
              "An old man waits on the village green, west of the inn. Go and speak with him."}},
    {.when = {locked(churchDoor), not_held(smallKey), lies_at(smallKey, at::villageGreen)},
     .where = at::villageGreen,
     .here = {"The old man threw something down at your feet. It should not lie there in the grass.",
              "The small key lies here on the green. Pick it up; it is the key to the church."},
     .away = {"The old man threw his key to the ground on the green, and it lies there still.",
              "Go back to the village green, west of the inn, and pick up the small key."}},
    fetch(smallKey, {locked(churchDoor)}),
    {.when = {locked(churchDoor), held(smallKey)},
     .where = at::church,
     .here = {"The church door is locked, but the old vicar did not give you his key for nothing.",
              "The small key fits the church door's lock. Turn it there."},
     .away = {"The old man locked his church and fled. It stands beyond the Carpenter's workshop.",
              "Bring the small key to the church, south-west of the Carpenter's workshop, and turn it in the "
              "lock."}},
    {.when = {not_held(crucifix), lies_at(crucifix, at::insideChurch), unseen(crucifix), closed(churchDoor),
              not_standing_at(at::insideChurch)},
     .where = at::church,
     .here = {"The lock has yielded. The church waits beyond its door.",
              "The church door is unlocked now. Open it and go in."},
     .away = {"The church stands unlocked, its door still shut.",
              "Go back to the church, south-west of the Carpenter's workshop, and open its door."}},
    {.when = {not_held(crucifix), lies_at(crucifix, at::insideChurch), unseen(crucifix)},
     .where = at::insideChurch,
     .here = {"The church has been defiled, but it is still a holy place. Those who seek help here might ask for "
              "it as the vicar once did.",
              "Kneel before the overturned altar and seek heaven's help, as the old vicar did."},
     .away = {"Whatever help is left in Varnholt is to be sought inside its church.",
              "Go into the church and seek heaven's help there, as the old vicar did."}},
    {.when = {not_held(crucifix), lies_at(crucifix, at::insideChurch)},
     .where = at::insideChurch,
     .here = {"The light showed you something on the church floor. Do not leave it in the dust.",
              "The crucifix lies on the church floor. Pick it up; you will need it against what walks here."},
     .away = {"The light in the church showed you something on its floor, and it lies there still.",
              "Go back into the church and pick up the crucifix."}},
    fetch(crucifix),

    // The stake: the Carpenter wants a gold coin, and the coin lies at the bottom of the well.
    {.when = {not_held(stake), lies_at(stake, at::shoppe), seen_either(carpenterPaid, deadCarpenter)},
     .where = at::shoppe,
     .here = {"The bargain is struck. What you paid for stands waiting.",
              "The wooden stake is yours now. Pick it up."},
     .away = {"The Carpenter's stake waits for you at his workshop.",
              "Go back to the workshop, south of the village square, and collect your stake."}},
    {.when = {not_held(stake), lies_at(stake, at::shoppe), held(coin)},
     .where = at::shoppe,
     .here = {"The Carpenter named his price, and you now hold it.",
              "The Carpenter's price is in your hand. Pay him, and the stake is yours."},
     .away = {"The coin in your pocket is the Carpenter's price for his stake.",
              "Bring the coin to the Carpenter's workshop, south of the village square, and pay him."}},
    {.when = {not_held(stake), lies_at(stake, at::shoppe), lies_at(coin, at::bottomOfWell),
              standing_at(at::bottomOfWell)},
     .where = at::bottomOfWell,
     .here = {"Something glints in the water at your feet.", "The coin lies in the shallow water here. Pick it up."}},
    {.when = {not_held(stake), lies_at(stake, at::shoppe), lies_at(coin, at::bottomOfWell), lies_at(rope, at::well)},
     .where = at::well,
     .here = {"Your rope still hangs into the well, tied fast to its edge.",
              "Your rope hangs tied into the well; it will bear you to the bottom."},
     .away = {"Your rope still hangs into the well, and the bottom of it is not yet searched.",
              "Go back to the well, east of the village square; your rope hangs there."}},
    {.when = {not_held(stake), lies_at(stake, at::shoppe), lies_at(coin, at::bottomOfWell), held(rope)},
     .where = at::well,
     .here = {"The shaft drops into darkness. A leap would be the death of you, but a rope could be made fast to "
              "the edge.",
              "Tie your rope to the edge of the well and let it bear you into the shaft."},
     .away = {"The rope is long and strong, and there is a shaft in the village deep enough to need it.",
              "Carry the rope to the well, east of the village square, and climb into it."}},
    {.when = {not_held(stake), lies_at(stake, at::shoppe), lies_at(coin, at::bottomOfWell),
              lies_at(rope, at::grove)},
     .where = at::grove,
     .here = {"Children played here once. What they left behind could bear a grown man's weight.",
              "Pick up the rope. It will carry you into the well."},
     .away = {"The Carpenter's price is a gold coin. Where in a village do coins lie forgotten, and how would you "
              "reach them?",
              "A coin lies at the bottom of the well, east of the square. To get it you need a rope: there is one "
              "in the grove north of the wheat field."}},
    fetch(rope, {not_held(stake), lies_at(stake, at::shoppe), lies_at(coin, at::bottomOfWell)}),
    fetch(coin, {not_held(stake), lies_at(stake, at::shoppe)}),
    fetch(stake),

    // The dagger, from the dead man in the boat, for the wolf at the cave.
    {.when = {unseen(deadWolf), not_held(dagger), lies_at(dagger, at::beach), unseen(deadManInBoat)},
     .where = at::beach,
     .here = {"The boat did not drift ashore empty. The sea has left more here than rotten wood.",
              "The rotting boat on the shore holds more than water. Look it over closely."},
     .away = {"Weapons are scarce in Varnholt, but the sea gives up what it takes. Follow the water to the shore.",
              "Go to the beach: through the forest south of the green, then along the river to the south. A boat "
              "lies there."}},
    {.when = {unseen(deadWolf), not_held(dagger), lies_at(dagger, at::beach), unseen(dagger)},
     .where = at::beach,
     .here = {"The dead man in the boat did not set out unarmed.",
              "Look the dead man in the boat over closely; he carries something you need."},
     .away = {"The dead man in the boat on the beach did not set out unarmed.",
              "Go back to the beach and look the dead man in the boat over closely."}},
    {.when = {unseen(deadWolf), not_held(dagger), lies_at(dagger, at::beach)},
     .where = at::beach,
     .here = {"The dead man's blade is no use to him now.",
              "Pick up the dagger. What guards the cave will not yield to bare hands."},
     .away = {"The dead man on the beach still has his blade.",
              "Go back to the beach and pick up the dead man's dagger."}},
    fetch(dagger, {unseen(deadWolf)}),
    {.when = {way_barred(at::cave, S)},  // the wolf still bars the cave
     .where = at::cave,
     .here = {"The wolf will not let you pass, and it will not be reasoned with. But you are armed now.",
              "Strike at the wolf with the dagger before it strikes at you."},
     .away = {"A red trail in the forest leads to a cave, and something guards it. The dead man's blade may be of "
              "use there.",
              "A wolf guards a cave in the western part of the forest, where a red trail runs. Face it with the "
              "dagger in your hand."}},

    // The ruby in the cave, traded to the gypsies for the beads.
    {.when = {not_held(ruby), lies_at(ruby, at::insideCave), unseen(ruby)},
     .where = at::insideCave,
     .here = {"He did not die here empty-handed. Look closer at what is left of him.",
              "Look the body on the cave floor over closely; something lies with it."},
     .away = {"The wolf is dead, and the cave it guarded stands open. What was it keeping from you?",
              "Go into the cave the wolf guarded and look over the body that lies there."}},
    {.when = {not_held(ruby), lies_at(ruby, at::insideCave)},
     .where = at::insideCave,
     .here = {"A red gleam among the bones. Such a jewel could buy a great deal from the right people.",
              "Pick up the ruby; the gypsies would value it."},
     .away = {"The ruby still lies by the body in the cave.", "Go back into the cave and pick up the ruby."}},
    {.when = {not_held(beads), lies_at(beads, at::gypsyCamp), seen(beads)},
     .where = at::gypsyCamp,
     .here = {"The bargain is made. The beads lie waiting.", "Pick up the beads; they belong to the monks."},
     .away = {"The gypsies left the beads for you at their camp.",
              "Go back to the gypsy camp, west of the wheat field, and pick up the beads."}},
    {.when = {not_held(beads), lies_at(beads, at::gypsyCamp), held(ruby)},
     .where = at::gypsyCamp,
     .here = {"The leader's eyes never leave you. He would part with the beads for something of greater worth.",
              "The ruby for the beads: the leader will gladly take that bargain. Let him have it."},
     .away = {"The ruby is a jewel worth a winter's bread. Someone in the district holds the beads of St Marevin, "
              "and would trade.",
              "Bring the ruby to the gypsy camp, west of the wheat field, and trade it with their leader for the "
              "beads."}},
    fetch(ruby, {not_held(beads), lies_at(beads, at::gypsyCamp)}),

    // The monastery: past the woman, the bell, the beads for the Abbot, and his key.
    {.when = {way_barred(at::cemetery, S)},  // the woman still bars the way
     .where = at::cemetery,
     .here = {"She serves Him, and what serves Him cannot abide what is holy.",
              "Hold up the crucifix before the woman; she will not stand against it."},
     .away = {"Sacred beads belong with holy men. The monastery lies south, beyond the cemetery, and someone waits "
              "there.",
              "Go to the cemetery south of the church. A woman bars the way; hold up the crucifix before her."}},
    fetch(beads, {lies_at(largeKey, at::monastery), unseen(largeKey)}),
    {.when = {lies_at(largeKey, at::monastery), unseen(largeKey), unseen(peeringMan)},
     .where = at::monastery,
     .here = {"The gate is shut fast, but those within may answer if you make yourself heard.",
              "Heave at the great bell beside the gate; someone will come."},
     .away = {"The monks beyond the cemetery lost their sacred beads, and you carry them.",
              "Go south from the cemetery to the monastery, and make yourself heard at its gate."}},
    {.when = {lies_at(largeKey, at::monastery), unseen(largeKey)},
     .where = at::monastery,
     .here = {"The Abbot mourns what was stolen from his house, and you carry it.",
              "Pass the beads of St Marevin through the slit in the door, into the Abbot's hands."},
     .away = {"The Abbot waits behind his gate, and you carry what his house has lost.",
              "Go back to the monastery gate, south of the cemetery, and pass the beads to the Abbot."}},
    {.when = {locked(castleDoor), not_held(largeKey), lies_at(largeKey, at::monastery)},
     .where = at::monastery,
     .here = {"The Abbot's gift lies at your feet.", "Pick up the large key; it opens a door you have not yet passed."},
     .away = {"The Abbot's gift lies before the monastery gate where it fell.",
              "Go back to the monastery gate and pick up the large key."}},
    fetch(largeKey, {locked(castleDoor)}),

    // The bridge: the men want a strong drink.
    fetch(rum, {way_barred(at::bridge, E)}),
    {.when = {way_barred(at::bridge, E), not_held(rum)},
     .where = at::insideTavern,
     .here = {"Men who guard a bridge in times like these are thirsty men. The shelf behind the bar is not yet bare.",
              "A bottle from the shelf behind the bar would buy you passage at the bridge."},
     .away = {"The castle lies beyond a bridge, and ragged men hold it. All they want is a strong drink, and the "
              "tavern may still have some.",
              "Fetch a bottle of rum from the tavern, north of the village square, for the men at the bridge."}},
    {.when = {way_barred(at::bridge, E)},
     .where = at::bridge,
     .here = {"All these men want is a strong drink, and you have one.",
              "Let the men have your bottle of rum, and they will let you pass."},
     .away = {"Ragged men hold the bridge east of the river, and the castle lies beyond them. You carry what they "
              "want.",
              "Carry the rum to the bridge, east of the river where the tributary joins it, and let the men have "
              "it."}},

    // The castle, the coffin and the end of Him.
    {.when = {locked(castleDoor)},
     .where = at::ruinedCastle,
     .here = {"The castle door is stout and locked. The Abbot said his gift might unlock the mystery.",
              "The Abbot's large key fits this door's lock. Turn it."},
     .away = {"The men have let you by. Beyond the bridge the old castle waits, and you carry its key.",
              "Cross the bridge east to the castle and try the large key in its door."}},
    {.when = {closed(castleDoor), not_standing_at(at::insideCastle)},
     .where = at::ruinedCastle,
     .here = {"The bolt has slid back. Only the door itself stands between you and the dark.",
              "The castle door is unlocked. Open it, and go in."},
     .away = {"The castle door is unlocked, but still shut.", "Go back to the castle beyond the bridge and open its door."}},
    {.when = {closed(coffin)},
     .where = at::insideCastle,
     .here = {"Something rests in that coffin by day. It will not rest for ever.",
              "Lift the lid of the coffin in the corner, and face what lies inside."},
     .away = {"Whatever walks by night in Varnholt sleeps in the castle by day. You are as ready as you will ever "
              "be.",
              "Go into the castle, east of the bridge, and look inside the coffin in its corner."}},
    {.when = {seen(vampire)},
     .where = at::insideCastle,
     .here = {"He is helpless by day, but not for long. You carry what the old tales say will end him.",
              "Hold the crucifix before him and drive the wooden stake into his heart."},
     .away = {"He lies in his coffin in the castle, and the day will not last for ever.",
              "Go back into the castle and finish Him with the stake, the crucifix held high."}},
};

// Each text ends in a space because the clue follows directly after it. The conditions name both
// the danger and the lack of its remedy, so a warning stops once the player is prepared. At the
// well, with the coin still at the bottom, a rope in hand fails not_held() and a rope tied there
// fails not_lying_at(), and either silences the warning; a rope left in the grove passes both and
// it is given. Inside the castle, lacking just one of stake and crucifix is enough.
const std::vector<HintWarning> hintWarnings = {
    {{standing_at(at::cave), way_barred(at::cave, S), not_held(dagger)}, "The wolf would tear you apart bare-handed. "},
    {{standing_at(at::insideCastle), seen(vampire), not_holding_both(stake, crucifix)},
     "Do not face Him with empty hands. "},
    {{standing_at(at::well), lies_at(coin, at::bottomOfWell), not_held(rope), not_lying_at(rope, at::well)},
     "The well is deep; a leap into it would be your last. "},
};

// Also the answer in a state no goal foresees, since it depends on nothing but every goal having
// failed. A new obstacle without a goal of its own could therefore end up here, with a clue that
// says too much.
const std::string allDoneClue = "You have done all that Varnholt asks of you. Only the end remains.";

// The gentle text comes first, the plain one second, as in HintClue. Neither uses {place}, since
// the player is standing where the thing lies. The article is written in the text, so the name put
// in for {thing} must come without one.
const HintClue fetchHere = {"The {thing} lies here. You will want it again before the end.",
                            "Pick up the {thing} again; the road ahead cannot be walked without it."};
// Only the plain text gives the place away. With "hairpin" and the kitchen's phrase put in, it
// reads "You left the hairpin in the kitchen of the inn. Go back for it." The full stop is in the
// template, so the phrases carry none.
const HintClue fetchAway = {"You will need the {thing} again, and it is no longer with you.",
                            "You left the {thing} {place}. Go back for it."};

// A function that is called on the spot fills the table, so entries can be set by the name of
// their place and the table is still constant afterwards. The order of the lines has no effect,
// and renumbering the places does not disturb it.
const std::array<std::string, maxLocations> whereThingsLie = [] {
    // The braces start each entry as an empty string, which is the sign for the fallback phrase.
    // The journal and the two end pages are given no phrase below and stay that way, as would a
    // new place that is forgotten here.
    std::array<std::string, maxLocations> said{};
    // Each phrase has to fit into the middle of the plain fetchAway text, so it begins with a
    // small letter and a preposition and has no closing stop.
    said[at::bedroom] = "in the bedroom at the inn";
    said[at::kitchen] = "in the kitchen of the inn";
    said[at::outsideInn] = "outside the inn";
    // The small key lying here does not reach this phrase while the church is locked: the goals
    // for the key on the green stand before its fetch() goal and match first. The phrase is for
    // other things dropped on the green.
    said[at::villageGreen] = "on the village green";
    // These six share one phrase because the player sees them under the same name and picture. The
    // phrase alone does not tell which part of the forest is meant.
    for (int p : {at::forestEdge, at::forestWest, at::forestSouthWest, at::forestByCave, at::forestSouth,
                  at::forestFarEdge})
        said[p] = "in the forest";
    // Things before the door and things behind it need different phrases, because a closed door
    // can stand between the player and the second kind. The cave, the church and the tavern are
    // split in the same way.
    said[at::ruinedCastle] = "before the ruined castle";
    said[at::upperRiver] = "by the river, where the tributary joins it";
    said[at::bridge] = "by the bridge";
    said[at::lowerRiver] = "on the path along the river";
    // A dagger lying here is met by the beach goals before fetch(dagger) is reached, so it is told
    // by their own clues while the wolf lives.
    said[at::beach] = "on the beach";
    said[at::cave] = "outside the cave";
    said[at::insideCave] = "inside the cave";
    said[at::insideCastle] = "inside the castle";
    said[at::villageSquare] = "in the village square";
    said[at::tavern] = "outside the tavern";
    said[at::shoppe] = "outside the Carpenter's workshop";
    // While the coin is still down the well and the stake unclaimed, a rope here counts as tied
    // and has its own goal ahead of fetch(rope). This phrase serves the other things left at the
    // edge.
    said[at::well] = "by the well";
    said[at::church] = "outside the church";
    said[at::insideChurch] = "inside the church";
    said[at::cemetery] = "in the cemetery";
    said[at::monastery] = "before the monastery gate";
    said[at::grove] = "in the grove";
    said[at::field] = "in the wheat field";
    said[at::gypsyCamp] = "in the gypsy camp";
    said[at::insideTavern] = "inside the tavern";
    // Kept apart from the edge of the well, since reaching a thing down here takes the climb as
    // well as the walk.
    said[at::bottomOfWell] = "at the bottom of the well";
    return said;
}();
// Takes the {place} slot like any other phrase, so it follows the same form: "You left the rope
// somewhere behind you. Go back for it."
const std::string somewhereBehind = "somewhere behind you";

// Begins with a space because it is joined to the end of a clue, and brings its own full stop.
// With "to the south" put in, it reads "Your way there begins to the south."
const std::string wayThereBegins = " Your way there begins {way}.";
// Clockwise from north, then up and down. Only its position ties a phrase to a direction, so the
// order must be kept in step with Direction. If directionCount grew, the missing entries would
// compile as empty strings and leave a gap in the sentence.
const std::array<std::string, directionCount> hintWays = {
    "to the north",      "to the north-east", "to the east",       "to the south-east", "to the south",
    "to the south-west", "to the west",       "to the north-west", "upwards",           "downwards"};
