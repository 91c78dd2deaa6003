#include "interpreter/hints.h"

#include <algorithm>
#include <array>
#include <deque>
#include <optional>

#include "interpreter/grammar.h"
#include "world/names.h"
#include "world/world.h"

namespace {

// What to say about the next thing to be done: at the place where it is done, and
// anywhere else; each gently first, then plainly.
struct Clue {
    std::string gentle;
    std::string plain;
};

struct Goal {
    int where;
    Clue here;
    Clue away;
};

// The clues as one game's state gives them.
struct Clues {
    const GameState& g;

bool held(int t) { return g.object[t].location == place::carried; }
bool seen(int t) { return g.object[t].visible; }
bool lies_at(int t, int p) { return g.object[t].location == p; }
bool standing_at(int p) { return g.player.location == p; }

// Where a thing the player set down now lies, as a clue says it.
const char* where_it_lies(int p)
{
    switch (p) {
    case place::bedroom: return "in the bedroom at the inn";
    case place::kitchen: return "in the kitchen of the inn";
    case place::outsideInn: return "outside the inn";
    case place::villageGreen: return "on the village green";
    case place::forestEdge:
    case place::forestWest:
    case place::forestSouthWest:
    case place::forestByCave:
    case place::forestSouth:
    case place::forestFarEdge: return "in the forest";
    case place::ruinedCastle: return "before the ruined castle";
    case place::upperRiver: return "by the river, where the tributary joins it";
    case place::bridge: return "by the bridge";
    case place::lowerRiver: return "on the path along the river";
    case place::beach: return "on the beach";
    case place::cave: return "outside the cave";
    case place::insideCave: return "inside the cave";
    case place::insideCastle: return "inside the castle";
    case place::villageSquare: return "in the village square";
    case place::tavern: return "outside the tavern";
    case place::shoppe: return "outside the Carpenter's workshop";
    case place::well: return "by the well";
    case place::church: return "outside the church";
    case place::insideChurch: return "inside the church";
    case place::cemetery: return "in the cemetery";
    case place::monastery: return "before the monastery gate";
    case place::grove: return "in the grove";
    case place::field: return "in the wheat field";
    case place::gypsyCamp: return "in the gypsy camp";
    case place::insideTavern: return "inside the tavern";
    case place::bottomOfWell: return "at the bottom of the well";
    default: return "somewhere behind you";
    }
}

// What the lists call a thing, without its article: "the small key", as a clue says it.
std::string name_of(int t)
{
    const std::string& listed = g.object[t].descriptionShort;
    const std::size_t space = listed.find(' ');
    const std::string first = listed.substr(0, space);
    const bool article = first == "a" || first == "an" || first == "the" || first == "some";
    return article && space != std::string::npos ? listed.substr(space + 1) : listed;
}

// A thing the story still needs, set down somewhere the player can go back to.
std::optional<Goal> left_behind(int t)
{
    const Object& o = g.object[t];
    if (held(t) || !o.visible || !o.canTake || o.location < place::bedroom || o.location > lastPlace)
        return std::nullopt;
    const std::string name = name_of(t);
    return Goal{o.location,
                {"The " + name + " lies here. You will want it again before the end.",
                 "Pick up the " + name + " again; the road ahead cannot be walked without it."},
                {"You will need the " + name + " again, and it is no longer with you.",
                 "You left the " + name + " " + where_it_lies(o.location) + ". Go back for it."}};
}

// The first step of the shortest open way from here to `target`, if there is one.
std::optional<Direction> first_step(int target)
{
    std::array<int, maxLocations> firstStep;
    firstStep.fill(-1);
    std::deque<int> queue{g.player.location};
    firstStep[g.player.location] = directionCount;  // the start: no step taken yet
    while (!queue.empty()) {
        const int at = queue.front();
        queue.pop_front();
        if (at == target) return firstStep[at] == directionCount ? std::nullopt : std::optional(Direction(firstStep[at]));
        for (int d = 0; d < directionCount; ++d) {
            const int next = g.location[at].exit[d];
            if (next <= 0 || next >= maxLocations || firstStep[next] != -1) continue;
            if (g.location[at].exitStatus[d] != "Open") continue;
            firstStep[next] = firstStep[at] == directionCount ? d : firstStep[at];
            queue.push_back(next);
        }
    }
    return std::nullopt;
}

std::string way_from_here(int target)
{
    static const char* const ways[directionCount] = {
        "to the north",      "to the north-east", "to the east",      "to the south-east", "to the south",
        "to the south-west", "to the west",       "to the north-west", "upwards",         "downwards"};
    const auto step = first_step(target);
    return step ? std::string(" Your way there begins ") + ways[*step] + "." : std::string();
}

// The next thing to be done on the way to the end, read from the world as it stands. The
// goals follow the story's order; each is done or not by what the world shows, so a player
// who has done things in another order is sent to the first that is still undone.
std::optional<Goal> next_goal()
{
    using namespace thing;
    namespace at = place;

    // Out of the inn: the kitchen door is locked, and the hairpin is the way through it.
    if (g.object[kitchenDoor].locked == Tri::True && !held(hairpin)) {
        if (!seen(hairpin) && lies_at(hairpin, at::bedroom))
            return Goal{at::bedroom,
                        {"You dreamt of a key turning in a lock. Before you leave this bare room, look more "
                         "closely at the little there is in it.",
                         "Something small lies forgotten in the dust of the old table. Study the table more "
                         "carefully."},
                        {"The kitchen door will not yield to force. Perhaps the bedroom holds something that "
                         "could persuade its lock.",
                         "Go back to the bedroom and study the old table more carefully."}};
        if (lies_at(hairpin, at::bedroom))
            return Goal{at::bedroom,
                        {"What you found on the table may serve you better in your pocket.",
                         "The hairpin is small, but you will need it. Pick it up."},
                        {"The hairpin on the bedroom table may serve you better in your pocket.",
                         "Go back to the bedroom and pick up the hairpin from the table."}};
        if (auto g = left_behind(hairpin)) return g;
    }
    if (standing_at(at::bedroom) && g.object[bedroomDoor].closed == Tri::True)
        return Goal{at::bedroom,
                    {"This door has no lock. Nothing holds you in this room but your own hesitation.",
                     "The bedroom door is merely shut. Open it, and the way south is free."},
                    {}};
    if (g.object[kitchenDoor].locked == Tri::True)
        return Goal{at::kitchen,
                    {"The lock on the kitchen door is old and simple. A thin piece of bent metal might "
                     "coax it.",
                     "Your hairpin will open the kitchen door's old lock, if you work it patiently."},
                    {"The way out of the inn lies through the kitchen, and its door is locked.",
                     "Go south into the kitchen; the lock on its door is your way out."}};
    if ((standing_at(at::bedroom) || standing_at(at::kitchen)) && g.object[kitchenDoor].closed == Tri::True)
        return Goal{at::kitchen,
                    {"The lock has given. Nothing bars your way now but the door itself.",
                     "The kitchen door is unlocked. Open it, and the village lies to the south."},
                    {"The kitchen door is unlocked, but still shut.",
                     "Go into the kitchen and open its door; the village lies beyond it."}};

    // The church: the old man's key opens it, and a prayer finds the crucifix inside.
    if (g.object[churchDoor].locked == Tri::True) {
        if (!held(smallKey) && lies_at(smallKey, at::villageGreen) && !seen(smallKey) && seen(deadOldMan))
            return Goal{at::villageGreen,
                        {"The old man is beyond speech now, but the dead keep what they carried.",
                         "Look the old man's body over closely; he had a key about him."},
                        {"The old man on the green will say nothing more, but he has not been searched.",
                         "Go back to the village green, west of the inn, and look the old man's body over "
                         "closely."}};
        if (!held(smallKey) && lies_at(smallKey, at::villageGreen) && !seen(smallKey))
            return Goal{at::villageGreen,
                        {"The old man has the look of one who has seen too much. He may have something to say "
                         "to a stranger.",
                         "Speak with the old man. He knows what became of his church, and he has something to "
                         "give."},
                        {"The village seems deserted, but not everyone has fled. Someone lingers on the "
                         "green.",
                         "An old man waits on the village green, west of the inn. Go and speak with him."}};
        if (!held(smallKey) && lies_at(smallKey, at::villageGreen))
            return Goal{at::villageGreen,
                        {"The old man threw something down at your feet. It should not lie there in the "
                         "grass.",
                         "The small key lies here on the green. Pick it up; it is the key to the church."},
                        {"The old man threw his key to the ground on the green, and it lies there still.",
                         "Go back to the village green, west of the inn, and pick up the small key."}};
        if (!held(smallKey))
            if (auto g = left_behind(smallKey)) return g;
        if (held(smallKey))
            return Goal{at::church,
                        {"The church door is locked, but the old vicar did not give you his key for nothing.",
                         "The small key fits the church door's lock. Turn it there."},
                        {"The old man locked his church and fled. It stands beyond the Carpenter's "
                         "workshop.",
                         "Bring the small key to the church, south-west of the Carpenter's workshop, and turn "
                         "it in the lock."}};
    }
    if (!held(crucifix) && lies_at(crucifix, at::insideChurch) && !seen(crucifix)) {
        if (g.object[churchDoor].closed == Tri::True && !standing_at(at::insideChurch))
            return Goal{at::church,
                        {"The lock has yielded. The church waits beyond its door.",
                         "The church door is unlocked now. Open it and go in."},
                        {"The church stands unlocked, its door still shut.",
                         "Go back to the church, south-west of the Carpenter's workshop, and open its door."}};
        return Goal{at::insideChurch,
                    {"The church has been defiled, but it is still a holy place. Those who seek help here "
                     "might ask for it as the vicar once did.",
                     "Kneel before the overturned altar and seek heaven's help, as the old vicar did."},
                    {"Whatever help is left in Varnholt is to be sought inside its church.",
                     "Go into the church and seek heaven's help there, as the old vicar did."}};
    }
    if (!held(crucifix) && lies_at(crucifix, at::insideChurch))
        return Goal{at::insideChurch,
                    {"The light showed you something on the church floor. Do not leave it in the dust.",
                     "The crucifix lies on the church floor. Pick it up; you will need it against what walks "
                     "here."},
                    {"The light in the church showed you something on its floor, and it lies there still.",
                     "Go back into the church and pick up the crucifix."}};
    if (!held(crucifix))
        if (auto g = left_behind(crucifix)) return g;

    // The stake: the Carpenter wants a gold coin, and the coin lies at the bottom of the well.
    if (!held(stake) && lies_at(stake, at::shoppe)) {
        if (seen(carpenterPaid) || seen(deadCarpenter))
            return Goal{at::shoppe,
                        {"The bargain is struck. What you paid for stands waiting.",
                         "The wooden stake is yours now. Pick it up."},
                        {"The Carpenter's stake waits for you at his workshop.",
                         "Go back to the workshop, south of the village square, and collect your stake."}};
        if (held(coin))
            return Goal{at::shoppe,
                        {"The Carpenter named his price, and you now hold it.",
                         "The Carpenter's price is in your hand. Pay him, and the stake is yours."},
                        {"The coin in your pocket is the Carpenter's price for his stake.",
                         "Bring the coin to the Carpenter's workshop, south of the village square, and pay "
                         "him."}};
        if (lies_at(coin, at::bottomOfWell)) {
            if (standing_at(at::bottomOfWell))
                return Goal{at::bottomOfWell,
                            {"Something glints in the water at your feet.",
                             "The coin lies in the shallow water here. Pick it up."},
                            {}};
            if (lies_at(rope, at::well))
                return Goal{at::well,
                            {"Your rope still hangs into the well, tied fast to its edge.",
                             "Your rope hangs tied into the well; it will bear you to the bottom."},
                            {"Your rope still hangs into the well, and the bottom of it is not yet searched.",
                             "Go back to the well, east of the village square; your rope hangs there."}};
            if (held(rope))
                return Goal{at::well,
                            {"The shaft drops into darkness. A leap would be the death of you, but a rope "
                             "could be made fast to the edge.",
                             "Tie your rope to the edge of the well and let it bear you into the shaft."},
                            {"The rope is long and strong, and there is a shaft in the village deep enough to "
                             "need it.",
                             "Carry the rope to the well, east of the village square, and climb into it."}};
            if (lies_at(rope, at::grove))
                return Goal{at::grove,
                            {"Children played here once. What they left behind could bear a grown man's "
                             "weight.",
                             "Pick up the rope. It will carry you into the well."},
                            {"The Carpenter's price is a gold coin. Where in a village do coins lie forgotten, "
                             "and how would you reach them?",
                             "A coin lies at the bottom of the well, east of the square. To get it you need a "
                             "rope: there is one in the grove north of the wheat field."}};
            if (auto g = left_behind(rope)) return g;
        }
        if (auto g = left_behind(coin)) return g;
    }
    if (!held(stake))
        if (auto g = left_behind(stake)) return g;

    // The dagger, from the dead man in the boat, for the wolf at the cave.
    if (!seen(deadWolf) && !held(dagger)) {
        if (lies_at(dagger, at::beach) && !seen(deadManInBoat))
            return Goal{at::beach,
                        {"The boat did not drift ashore empty. The sea has left more here than rotten wood.",
                         "The rotting boat on the shore holds more than water. Look it over closely."},
                        {"Weapons are scarce in Varnholt, but the sea gives up what it takes. Follow the water "
                         "to the shore.",
                         "Go to the beach: through the forest south of the green, then along the river to the "
                         "south. A boat lies there."}};
        if (lies_at(dagger, at::beach) && !seen(dagger))
            return Goal{at::beach,
                        {"The dead man in the boat did not set out unarmed.",
                         "Look the dead man in the boat over closely; he carries something you need."},
                        {"The dead man in the boat on the beach did not set out unarmed.",
                         "Go back to the beach and look the dead man in the boat over closely."}};
        if (lies_at(dagger, at::beach))
            return Goal{at::beach,
                        {"The dead man's blade is no use to him now.",
                         "Pick up the dagger. What guards the cave will not yield to bare hands."},
                        {"The dead man on the beach still has his blade.",
                         "Go back to the beach and pick up the dead man's dagger."}};
        if (auto g = left_behind(dagger)) return g;
    }
    if (g.location[at::cave].exitStatus[S] != "Open")  // the wolf still bars the cave
        return Goal{at::cave,
                    {"The wolf will not let you pass, and it will not be reasoned with. But you are armed now.",
                     "Strike at the wolf with the dagger before it strikes at you."},
                    {"A red trail in the forest leads to a cave, and something guards it. The dead man's "
                     "blade may be of use there.",
                     "A wolf guards a cave in the western part of the forest, where a red trail runs. Face it "
                     "with the dagger in your hand."}};

    // The ruby in the cave, traded to the gypsies for the beads.
    if (!held(ruby) && lies_at(ruby, at::insideCave) && !seen(ruby))
        return Goal{at::insideCave,
                    {"He did not die here empty-handed. Look closer at what is left of him.",
                     "Look the body on the cave floor over closely; something lies with it."},
                    {"The wolf is dead, and the cave it guarded stands open. What was it keeping from "
                     "you?",
                     "Go into the cave the wolf guarded and look over the body that lies there."}};
    if (!held(ruby) && lies_at(ruby, at::insideCave))
        return Goal{at::insideCave,
                    {"A red gleam among the bones. Such a jewel could buy a great deal from the right people.",
                     "Pick up the ruby; the gypsies would value it."},
                    {"The ruby still lies by the body in the cave.",
                     "Go back into the cave and pick up the ruby."}};
    if (!held(beads) && lies_at(beads, at::gypsyCamp)) {
        if (seen(beads))
            return Goal{at::gypsyCamp,
                        {"The bargain is made. The beads lie waiting.",
                         "Pick up the beads; they belong to the monks."},
                        {"The gypsies left the beads for you at their camp.",
                         "Go back to the gypsy camp, west of the wheat field, and pick up the beads."}};
        if (held(ruby))
            return Goal{at::gypsyCamp,
                        {"The leader's eyes never leave you. He would part with the beads for something of "
                         "greater worth.",
                         "The ruby for the beads: the leader will gladly take that bargain. Let him have it."},
                        {"The ruby is a jewel worth a winter's bread. Someone in the district holds the beads "
                         "of St Marevin, and would trade.",
                         "Bring the ruby to the gypsy camp, west of the wheat field, and trade it with their "
                         "leader for the beads."}};
        if (auto g = left_behind(ruby)) return g;
    }

    // The monastery: past the woman, the bell, the beads for the Abbot, and his key.
    if (g.location[at::cemetery].exitStatus[S] != "Open")  // the woman still bars the way
        return Goal{at::cemetery,
                    {"She serves Him, and what serves Him cannot abide what is holy.",
                     "Hold up the crucifix before the woman; she will not stand against it."},
                    {"Sacred beads belong with holy men. The monastery lies south, beyond the cemetery, and "
                     "someone waits there.",
                     "Go to the cemetery south of the church. A woman bars the way; hold up the crucifix "
                     "before her."}};
    if (!held(beads) && lies_at(largeKey, at::monastery) && !seen(largeKey))
        if (auto g = left_behind(beads)) return g;
    if (lies_at(largeKey, at::monastery) && !seen(largeKey)) {
        if (!seen(peeringMan))
            return Goal{at::monastery,
                        {"The gate is shut fast, but those within may answer if you make yourself heard.",
                         "Heave at the great bell beside the gate; someone will come."},
                        {"The monks beyond the cemetery lost their sacred beads, and you carry them.",
                         "Go south from the cemetery to the monastery, and make yourself heard at its gate."}};
        return Goal{at::monastery,
                    {"The Abbot mourns what was stolen from his house, and you carry it.",
                     "Pass the beads of St Marevin through the slit in the door, into the Abbot's hands."},
                    {"The Abbot waits behind his gate, and you carry what his house has lost.",
                     "Go back to the monastery gate, south of the cemetery, and pass the beads to the Abbot."}};
    }
    if (g.object[castleDoor].locked == Tri::True && !held(largeKey)) {
        if (lies_at(largeKey, at::monastery))
            return Goal{at::monastery,
                        {"The Abbot's gift lies at your feet.",
                         "Pick up the large key; it opens a door you have not yet passed."},
                        {"The Abbot's gift lies before the monastery gate where it fell.",
                         "Go back to the monastery gate and pick up the large key."}};
        if (auto g = left_behind(largeKey)) return g;
    }

    // The bridge: the men want a strong drink.
    if (g.location[at::bridge].exitStatus[E] != "Open") {
        if (!held(rum)) {
            if (auto g = left_behind(rum)) return g;
            return Goal{at::insideTavern,
                        {"Men who guard a bridge in times like these are thirsty men. The shelf behind the bar "
                         "is not yet bare.",
                         "A bottle from the shelf behind the bar would buy you passage at the bridge."},
                        {"The castle lies beyond a bridge, and ragged men hold it. All they want is a strong "
                         "drink, and the tavern may still have some.",
                         "Fetch a bottle of rum from the tavern, north of the village square, for the men at "
                         "the bridge."}};
        }
        return Goal{at::bridge,
                    {"All these men want is a strong drink, and you have one.",
                     "Let the men have your bottle of rum, and they will let you pass."},
                    {"Ragged men hold the bridge east of the river, and the castle lies beyond them. You carry "
                     "what they want.",
                     "Carry the rum to the bridge, east of the river where the tributary joins it, and let the "
                     "men have it."}};
    }

    // The castle, the coffin and the end of Him.
    if (g.object[castleDoor].locked == Tri::True)
        return Goal{at::ruinedCastle,
                    {"The castle door is stout and locked. The Abbot said his gift might unlock the mystery.",
                     "The Abbot's large key fits this door's lock. Turn it."},
                    {"The men have let you by. Beyond the bridge the old castle waits, and you carry its key.",
                     "Cross the bridge east to the castle and try the large key in its door."}};
    if (g.object[castleDoor].closed == Tri::True && !standing_at(at::insideCastle))
        return Goal{at::ruinedCastle,
                    {"The bolt has slid back. Only the door itself stands between you and the dark.",
                     "The castle door is unlocked. Open it, and go in."},
                    {"The castle door is unlocked, but still shut.",
                     "Go back to the castle beyond the bridge and open its door."}};
    if (g.object[coffin].closed == Tri::True)
        return Goal{at::insideCastle,
                    {"Something rests in that coffin by day. It will not rest for ever.",
                     "Lift the lid of the coffin in the corner, and face what lies inside."},
                    {"Whatever walks by night in Varnholt sleeps in the castle by day. You are as ready as you "
                     "will ever be.",
                     "Go into the castle, east of the bridge, and look inside the coffin in its corner."}};
    if (seen(vampire))
        return Goal{at::insideCastle,
                    {"He is helpless by day, but not for long. You carry what the old tales say will end him.",
                     "Hold the crucifix before him and drive the wooden stake into his heart."},
                    {"He lies in his coffin in the castle, and the day will not last for ever.",
                     "Go back into the castle and finish Him with the stake, the crucifix held high."}};
    return std::nullopt;
}

// A word of warning where a careless deed here would end the story.
std::string danger_here()
{
    using namespace thing;
    if (standing_at(place::cave) && g.location[place::cave].exitStatus[S] != "Open" && !held(dagger))
        return "The wolf would tear you apart bare-handed. ";
    if (standing_at(place::insideCastle) && seen(vampire) && !(held(stake) && held(crucifix)))
        return "Do not face Him with empty hands. ";
    if (standing_at(place::well) && lies_at(coin, place::bottomOfWell) && !held(rope) && !lies_at(rope, place::well))
        return "The well is deep; a leap into it would be your last. ";
    return {};
}

// The clue for the world as it stands: the gentle one, or the plainer one, which names the
// thing and, away from the place, the first step of the way there.
std::string hint(bool plain)
{
    switch (g.player.location) {
    case place::journal:
        return plain ? "The lines beneath the journal name the word that wakes you at the inn."
                     : "The journal lies open. The story begins when you turn its page.";
    case place::endFailed:
        return "Your investigation has ended in death. UNDO takes back the deed that killed you; RESTART "
               "begins the story anew.";
    case place::endCompleted:
        return "The vampire is dust, and Varnholt may sleep in peace at last. There is nothing left to do but "
               "begin again, if you wish.";
    default: break;
    }
    const auto goal = next_goal();
    if (!goal) return "You have done all that Varnholt asks of you. Only the end remains.";
    std::string clue = danger_here();
    if (standing_at(goal->where) || goal->away.gentle.empty()) {
        clue += plain ? goal->here.plain : goal->here.gentle;
    } else {
        clue += plain ? goal->away.plain + way_from_here(goal->where) : goal->away.gentle;
    }
    return clue;
}

};

// The few ways a player asks for a clue. HELP keeps its own answer.
bool asks_for_hint(const std::string& input) { return game_command(input) == GameCommand::Hint; }

}  // namespace

bool hint_command(Game& g, const std::string& input, const std::string& previousCommand)
{
    if (!asks_for_hint(input)) return false;
    g.say(Clues{g.state}.hint(asks_for_hint(previousCommand)));
    return true;
}
