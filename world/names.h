// The places and things of Varnholt by name. Each is a plain number underneath: the
// saved game, the order of every scan and every table index depend on the numbers, so
// a name never changes the number it stands for. A place is named after the label
// under its picture, a thing after what the lists call it; where two share one, the
// name says which is meant.
#pragma once

namespace place {

enum Place : int {
    carried = -1,  // an object's place while the player holds it
    bedroom = 1,
    kitchen = 2,
    outsideInn = 3,
    villageGreen = 4,
    // The six forest places share the label "The Forest"; they are named by where
    // they lie from the edge the green leads into.
    forestEdge = 5,
    forestWest = 6,
    forestSouthWest = 7,
    forestByCave = 8,
    forestSouth = 9,
    forestFarEdge = 10,  // above the river
    ruinedCastle = 11,
    upperRiver = 12,  // "The River" where the tributary joins it
    bridge = 13,
    lowerRiver = 14,  // "The River" downstream, on the way to the beach
    beach = 15,
    cave = 16,
    insideCave = 17,
    insideCastle = 18,
    villageSquare = 19,
    tavern = 20,
    shoppe = 21,
    well = 22,
    church = 23,
    insideChurch = 24,
    cemetery = 25,
    monastery = 26,
    grove = 27,
    field = 28,
    gypsyCamp = 29,
    insideTavern = 30,
    endFailed = 31,     // "The End" of a game lost
    endCompleted = 32,  // "The End" of a game won
    bottomOfWell = 33,
    journal = 34,  // "Varnholt": the journal page every game begins on
    nowhere = 999,  // an object's place before the story brings it in
};

}  // namespace place

namespace thing {

enum Thing : int {
    table = 1,  // the only thing without a short description
    hairpin = 2,
    bedroomDoor = 3,
    bed = 4,
    coin = 5,
    rowingBoat = 6,
    deadManInBoat = 7,
    kitchenDoor = 8,
    kitchenLock = 9,
    drawer = 10,
    garlic = 11,
    oldMan = 12,  // on the green, alive
    smallKey = 13,
    deadOldMan = 14,
    flowers = 15,
    wolf = 16,
    deadWolf = 17,
    mould = 18,
    mansEyesOpen = 19,    // the dead old man's eyes, staring
    mansEyesClosed = 20,  // and once the player has closed them
    // "some trees", one copy in each forest place, named after that place.
    forestWestTrees = 21,
    forestEdgeTrees = 22,
    forestSouthWestTrees = 23,
    forestByCaveTrees = 24,
    forestSouthTrees = 25,
    forestFarEdgeTrees = 26,
    branch = 27,
    upperRiver = 28,  // "the river", one at each river place
    lowerRiver = 29,
    men = 30,
    largeKey = 31,
    rum = 32,
    woodenBridge = 33,
    castleDoor = 34,
    castleLock = 35,
    dagger = 36,
    cave = 37,
    redTrail = 38,
    bodyInCave = 39,
    message = 40,
    ruby = 41,
    coffin = 42,
    stake = 43,
    vampire = 44,
    crucifix = 45,
    tavern = 46,
    carpenter = 47,      // "the Carpenter" before he is paid
    carpenterPaid = 48,  // "the Carpenter" once he is
    doll = 49,
    deadCarpenter = 50,
    rope = 51,
    well = 52,
    churchDoor = 53,
    churchLock = 54,
    woman = 55,
    gravestones = 56,
    peeringMan = 57,  // the abbot behind the monastery gate
    gate = 58,
    bell = 59,
    beads = 60,
    groveTrees = 61,
    scarecrow = 62,
    wheat = 63,
    chickens = 64,
    gypsies = 65,
    gypsyLeader = 66,
};

}  // namespace thing

// The last place of the map and the last thing of the game; the tables hold more
// entries (maxLocations, maxObjects), which stay at their start values.
constexpr int lastPlace = place::journal;
constexpr int lastThing = thing::gypsyLeader;
