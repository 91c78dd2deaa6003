// What the things of Varnholt are, one line a thing, by the numbers of the catalogue.
// A thing not listed is a plain thing.
#include "world/model.h"

#include <array>

#include "world/names.h"

namespace {

using namespace thing;

// Turns a list of rows, each a thing's number and its model, into a table indexed by that number,
// and answers questions about kind, sight and doors. Small builders start from a default
// ThingModel and set the fields that differ; entries collects their results, models() copies them
// into place on its first call, and model_of() is the one way in from outside. seen_from() and
// door_of() work through model_of(), so a changed row changes their answers too. The lists of
// verbs, ways and place names further down are fixed data, also built on first use.
ThingModel door(DoorSide near, DoorSide far, int opensWith)
{
    ThingModel m;
    m.kind = ThingKind::Door;
    m.near = near;
    m.far = far;
    m.opensWith = opensWith;
    return m;
}
// A door whose lock and handle are on one side only.
ThingModel one_sided(ThingModel m)
{
    m.nearSideOnly = true;
    return m;
}
// The whole is kept as a bare number and not looked up here, so a part's row may stand before or
// after the row of the thing it belongs to.
ThingModel part_of(int whole)
{
    ThingModel m;
    m.kind = ThingKind::Part;
    m.partOf = whole;
    return m;
}
ThingModel of_kind(ThingKind kind, std::vector<std::string> otherNames = {})
{
    ThingModel m;
    m.kind = kind;
    m.otherNames = std::move(otherNames);
    return m;
}
// Someone who heeds the player, and answers being told what to do in their own way.
ThingModel who(ThingKind kind, std::string ordered, std::vector<std::string> otherNames = {})
{
    ThingModel m = of_kind(kind, std::move(otherNames));
    m.heeds = true;
    m.ordered = std::move(ordered);
    return m;
}
// Someone at a door, who answers a knock with a look.
ThingModel watching(ThingModel m, std::string knocked)
{
    m.knocked = std::move(knocked);
    return m;
}
// Someone who can no longer heed anyone.
ThingModel dead(ThingKind kind, std::string ordered)
{
    // heeds stays false while kind stays Man or Animal, so is_person() still holds for deadOldMan
    // and cannot tell the living from the dead.
    ThingModel m = of_kind(kind);
    m.ordered = std::move(ordered);
    return m;
}
// What tying the rope to the thing meets.
ThingModel tied(std::string answer, ThingKind kind = ThingKind::Thing)
{
    ThingModel m = of_kind(kind);
    m.tieAnswer = std::move(answer);
    return m;
}
ThingModel plural()
{
    ThingModel m;
    m.plural = true;
    return m;
}
ThingModel weapon()
{
    ThingModel m;
    m.weapon = true;
    return m;
}
ThingModel food()
{
    ThingModel m;
    m.food = true;
    return m;
}
// An animal that takes food from the hand, and does this.
ThingModel eats(std::string ordered, std::string fed)
{
    ThingModel m = of_kind(ThingKind::Animal);
    m.ordered = std::move(ordered);
    m.fed = std::move(fed);
    return m;
}

// Must stand above entries: statics in one file are built from top to bottom, and the tree rows
// copy this text while they are built.
const std::string treeTie = "You could tie it to a tree, but it would serve no purpose here.";

struct Entry {
    int thing;
    ThingModel model;
};

// Rows may stand in any order, since the number places them. Each number must lie below
// maxObjects, as the copy into the table is not range-checked, and should appear once: a second
// row would replace the first whole, not merge with it.
const Entry entries[] = {
    {table, of_kind(ThingKind::Supporter)},
    {bedroomDoor, door({place::bedroom, S}, {place::kitchen, N}, 0)},
    {bed, of_kind(ThingKind::Supporter)},
    {rowingBoat, of_kind(ThingKind::Container)},
    {deadManInBoat, dead(ThingKind::Man, "The dead man will answer no one now.")},
    {kitchenDoor, one_sided(door({place::kitchen, S}, {place::outsideInn, N}, hairpin))},
    {kitchenLock, part_of(kitchenDoor)},
    {drawer, of_kind(ThingKind::Container)},
    {oldMan, who(ThingKind::Man, "The old man hums softly to himself, and does not seem to hear you.")},
    {deadOldMan, dead(ThingKind::Man, "The old man is dead. He will answer no one now.")},
    {flowers, plural()},
    {wolf, who(ThingKind::Animal, "The wolf bares its teeth and growls.")},
    {deadWolf, dead(ThingKind::Animal, "The wolf is dead.")},
    {mansEyesOpen, part_of(deadOldMan)},
    {mansEyesClosed, part_of(deadOldMan)},
    {forestWestTrees, tied(treeTie)},
    {forestEdgeTrees, tied(treeTie)},
    {forestSouthWestTrees, tied(treeTie)},
    {forestByCaveTrees, tied(treeTie)},
    {forestSouthTrees, tied(treeTie)},
    {forestFarEdgeTrees, tied(treeTie)},
    {men, who(ThingKind::People, "The men laugh in your face. They take no orders from you.")},
    {woodenBridge, tied("The rope would only dangle from the bridge into the tributary.", ThingKind::Supporter)},
    {castleDoor, door({place::ruinedCastle, E}, {place::insideCastle, W}, largeKey)},
    {castleLock, part_of(castleDoor)},
    {dagger, weapon()},
    {bodyInCave, dead(ThingKind::Man, "The dead man will answer no one now.")},
    {ruby, of_kind(ThingKind::Thing, {"GEM", "THE GEM", "RED GEM", "THE RED GEM"})},
    {coffin, of_kind(ThingKind::Container, {"VAMPIRES COFFIN", "THE VAMPIRES COFFIN"})},
    {stake, weapon()},
    {vampire, who(ThingKind::Man, "The vampire only smiles at you.", {"VAMPIRES HEART", "THE VAMPIRES HEART"})},
    {carpenter, who(ThingKind::Man, "'I take no orders from you,' says the Carpenter.")},
    {carpenterPaid, who(ThingKind::Man, "'I take no orders from you,' says the Carpenter.")},
    {deadCarpenter, dead(ThingKind::Man, "The Carpenter is dead. He will answer no one now.")},
    {churchDoor, door({place::church, E}, {place::insideChurch, W}, smallKey)},
    {churchLock, part_of(churchDoor)},
    {woman, who(ThingKind::Woman, "The woman only hisses at you.")},
    {peeringMan, watching(who(ThingKind::Man, "The Abbot only peers at you through the slit in the gate, and says nothing."),
                          "You knock. The man behind the slit is already watching you.")},
    {bell, tied("The bell is far too heavy to be moved by a rope.")},
    {beads, plural()},
    {groveTrees, tied(treeTie)},
    {scarecrow, tied("The scarecrow would come down at the first tug.")},
    {wheat, food()},
    {chickens, eats("The chickens cluck, and take no notice.",
                    "The chickens peck greedily at the wheat in your hand, then wander off, clucking.")},
    {gypsies, who(ThingKind::People, "The gypsies look away. They take no orders from strangers.")},
    {gypsyLeader, who(ThingKind::Man, "The leader laughs. 'In this camp, I give the orders,' he says.")},
};

const std::array<ThingModel, maxObjects>& models()
{
    // Filled on the first call by a lambda that runs once; later calls return the same array.
    // entries must be built by then, so no other file's static initialiser may call model_of().
    static const std::array<ThingModel, maxObjects> all = [] {
        std::array<ThingModel, maxObjects> table{};
        // Here table is the local array, which hides the thing of that name. The row for
        // bedroomDoor, 3, lands in slot 3, and a slot without a row keeps the default model.
        for (const Entry& e : entries) table[e.thing] = e.model;
        return table;
    }();
    return all;
}

}  // namespace

const ThingModel& model_of(int thing)
{
    static const ThingModel plain{};
    // Slot 0 belongs to no thing, so 0, negatives and maxObjects itself all give the plain model.
    // Either way the reference is to a static and stays good after the call.
    return thing > 0 && thing < maxObjects ? models()[thing] : plain;
}

bool is_person(ThingKind k) { return k == ThingKind::Man || k == ThingKind::Woman || k == ThingKind::People; }

bool seen_from(const Object& o, int thing, int where)
{
    // Comes before the visible test, so a thing in the player's hands counts as seen from any
    // place, even with its flag down.
    if (o.location == place::carried) return true;
    if (!o.visible) return false;
    if (o.location == where) return true;
    const ThingModel& m = model_of(thing);
    // The near side has already passed the location test, which leaves the far one. bedroomDoor
    // lies in the bedroom, 1, its near place, so it is also seen from the kitchen, 2. A door moved
    // away from its near place loses its far side.
    return m.kind == ThingKind::Door && o.location == m.near.place && m.far.place == where;
}

int door_of(int thing)
{
    const ThingModel& m = model_of(thing);
    if (m.kind == ThingKind::Door) return thing;
    // Goes up one step only. kitchenLock, 9, is part of kitchenDoor, 8, and gives 8; mansEyesOpen
    // is part of deadOldMan, who is no door, and gives 0.
    if (m.kind == ThingKind::Part && model_of(m.partOf).kind == ThingKind::Door) return m.partOf;
    return 0;
}

const std::vector<StoryVerb>& story_verbs()
{
    // bell is thing::bell, found through the using directive above. Places keep their prefix
    // throughout because cave, tavern and well name both a thing and a place.
    static const std::vector<StoryVerb> all = {
        {{"HIT", "STRIKE", "PULL", "BANG"}, bell, "RING BELL"},
    };
    return all;
}

const std::vector<Crossing>& crossings()
{
    static const std::vector<Crossing> all = {{place::bridge, E}, {place::ruinedCastle, W}};
    return all;
}

const std::vector<Doorway>& doorways()
{
    // The outer place comes first in each pair; swapping two would turn IN and OUT round.
    static const std::vector<Doorway> all = {
        {place::outsideInn, place::kitchen},        {place::cave, place::insideCave},
        {place::ruinedCastle, place::insideCastle}, {place::tavern, place::insideTavern},
        {place::church, place::insideChurch},       {place::well, place::bottomOfWell},
    };
    return all;
}

const std::vector<PlaceNames>& place_names()
{
    // VILLAGE means the square, not the green, and CARPENTERS is spelled without an apostrophe
    // because players cannot type one.
    static const std::vector<PlaceNames> all = {
        {place::outsideInn, {"INN", "THE INN"}},
        {place::villageGreen, {"GREEN", "THE GREEN"}},
        {place::villageSquare, {"SQUARE", "VILLAGE", "THE SQUARE", "THE VILLAGE"}},
        {place::gypsyCamp, {"CAMP", "THE CAMP"}},
        {place::shoppe, {"SHOP", "THE SHOP", "CARPENTER", "THE CARPENTER", "CARPENTERS"}},
        {place::cemetery, {"GRAVEYARD", "THE GRAVEYARD"}},
        {place::ruinedCastle, {"CASTLE", "THE CASTLE"}},
        {place::bottomOfWell, {"BOTTOM OF THE WELL"}},
    };
    return all;
}

// Two equality tests, not a range: bottomOfWell, 33, and journal, 34, are numbered after the
// endings, 31 and 32.
bool ends_the_adventure(int where) { return where == place::endFailed || where == place::endCompleted; }

bool is_opening_page(int where) { return where == place::journal; }
