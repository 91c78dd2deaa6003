// What EXAMINE says of the things the places and objects mention in passing. An entry
// answers only where no object of the same name is in reach, so the table, the doors
// and the people keep their own words.
#include "world/scenery.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

#include "world/names.h"

using namespace place;

namespace {

// The places under the open sky, where the paths, the sky and the ground answer.
const std::vector<int> outdoors = {outsideInn, villageGreen, forestEdge, forestWest, forestSouthWest,
                                   forestByCave, forestSouth, forestFarEdge, ruinedCastle, upperRiver,
                                   bridge, lowerRiver, beach, cave, villageSquare, tavern, shoppe, well,
                                   church, cemetery, monastery, grove, field, gypsyCamp};
// Both this list and the next lie wholly within outdoors, so their places answer for PATH and SKY
// as well as for their own words. This one serves the entry for WOOD and WOODS. The workshop has
// an entry of its own for WOOD, and the two never compete, because shoppe is not in this list. The
// cave is in outdoors but not here, so WOOD typed there finds no entry. The list must stand above
// the table, which copies it while it is being built.
const std::vector<int> forest = {forestEdge, forestWest, forestSouthWest, forestByCave, forestSouth,
                                 forestFarEdge};
// The fronts of the buildings, not the rooms behind them: church and tavern are here, insideChurch
// and insideTavern are not, so HOUSES gets an answer outside the tavern and none within. A new
// outdoor place in the village has to be added to this list, to outdoors and to everywhere, since
// no list is derived from another. Left out of everywhere, it would have no answer for ME, JOURNAL
// or NECK unless an entry of its own gave one.
const std::vector<int> village = {outsideInn, villageGreen, villageSquare, tavern, shoppe, well, church};
// Every place the player can stand in, the journal page too; not the two end pages.
const std::vector<int> everywhere = {bedroom,   kitchen,   outsideInn,   villageGreen,  forestEdge,   forestWest,
                                     forestSouthWest, forestByCave, forestSouth, forestFarEdge, ruinedCastle,
                                     upperRiver, bridge, lowerRiver, beach, cave, insideCave, insideCastle,
                                     villageSquare, tavern, shoppe, well, church, insideChurch, cemetery,
                                     monastery, grove, field, gypsyCamp, insideTavern, bottomOfWell, journal};

}  // namespace

// Order decides between entries that share a word and a place: at the beach NECK is in the dead
// man's entry and in the player's, and the dead man's wins by standing higher. So an entry for one
// place that reuses a word of outdoors or everywhere must stand above the wider one, or that word
// never reaches it. Names are whole phrases in capitals with no article in front, because
// find_scenery strips the article from the noun before comparing. An entry has either a text of
// its own or a sameAs object and an empty text, so a reader must look at sameAs first.
const std::vector<Scenery> scenery = {
    // What the descriptions name of a person or a thing, with words of their own. They come
    // first: the first entry that knows a word answers (the player's own NECK below is found
    // only where no one else's is).
    {{villageGreen}, {"CLOTHES", "SHABBY CLOTHES"},
     "The old man's clothes are shabby and patched, and far too thin for the cold."},
    {{shoppe}, {"CLOTHES", "DIRTY CLOTHES"}, "The Carpenter's clothes are dirty and thick with sawdust."},
    {{gypsyCamp}, {"CLOTHES", "RAGGED CLOTHES"},
     "The gypsies' clothes are ragged, but bright here and there with patches of red and yellow."},
    {{beach}, {"NECK", "HIS NECK"},
     "On the dead man's neck are two small red marks, close together, as if he had been bitten."},
    {{insideCave}, {"NECK", "HIS NECK"},
     "The marks on his neck are old and dark. Something bit him there, and more than once."},
    {{insideTavern}, {"CHAIR", "ONE CHAIR"},
     "One chair still stands, by the bar, as if someone meant to come back to it. Nobody has."},
    {{monastery}, {"PLINTH", "STONE PLINTH"},
     "The plinth is a block of grey stone, worn smooth by the weather. The bell stands on it."},
    {{beach}, {"SEAWEED", "WEED"},
     "Dark ribbons of seaweed lie along the edge of the sand, wet and stinking of salt."},
    {{field}, {"HAT", "SCARECROWS HAT", "OLD HAT", "FELT HAT"},
     "The scarecrow's hat is an old felt thing, its brim torn and drooping over a face of sacking."},
    {{field}, {"FACE", "SACKING"}, "The scarecrow's face is a bag of sacking. Nobody ever drew a face on it."},
    {{bedroom}, {"LOCK"}, "The door has no lock."},
    {{insideTavern}, {"GREEN", "WELL"}, "The back door to the south-east opens on the green by the well."},
    // Parts of those who are not always in sight: they answer only while he is there.
    {{cave}, {"EYES", "ITS EYES"}, "", thing::wolf},
    {{cemetery}, {"EYES", "HER EYES"}, "", thing::woman},
    {{monastery}, {"EYES", "BLUE EYES", "PIERCING EYES", "PIERCING BLUE EYES", "HIS EYES"}, "", thing::peeringMan},
    {{insideCastle}, {"EYES", "HIS EYES", "TEETH", "HIS TEETH", "SHARP TEETH"}, "", thing::vampire},
    // The player, and the journal that brought him here.
    {everywhere, {"ME", "MYSELF", "SELF", "YOURSELF", "PLAYER", "INVESTIGATOR"},
     "You are a private investigator, tired and cold and a long way from home. Your back still aches from "
     "the bed at the inn."},
    {everywhere, {"JOURNAL", "MY JOURNAL", "YOUR JOURNAL", "DIARY", "NOTES", "LETTER"},
     "You do not have your journal with you, but you remember what you wrote: rumours of a creature that "
     "kills by night, and a letter that spoke of 'a thing that walks when the lamps are out'. Nothing in it "
     "yet tells you what the thing is."},

    // Everywhere out of doors.
    {outdoors, {"PATH", "PATHS", "WAY", "WAYS", "TRACK", "TRACKS"},
     "The paths are little more than trodden earth, and nobody has walked them for some time."},
    {outdoors, {"SKY", "CLOUDS", "CLOUD"}, "The sky is low and grey, and the light is thin."},
    {outdoors, {"GROUND", "EARTH", "MUD", "DIRT"}, "The ground is damp underfoot."},
    {outdoors, {"WIND", "COLD WIND"}, "A cold wind moves through the place, and brings no sound with it."},

    // The inn: the bedroom and the kitchen.
    {{bedroom}, {"BEDROOM", "ROOM", "BARE BEDROOM"},
     "A bare little room under the roof of the inn. Nobody has slept here in comfort for years."},
    {{bedroom, kitchen}, {"INN"}, "You are in the inn. It is as cold and silent as a tomb."},
    {{bedroom}, {"WINDOW", "WINDOWS", "GLASS"},
     "The window is small and grimy. Through it you can make out the rooftops of the village, still and "
     "grey. Nothing moves."},
    {{bedroom}, {"AIR", "SMELL", "SMELL OF MOULD"},
     "The air is damp and stale. The smell comes from the mould on the walls."},
    {{bedroom}, {"OLD TABLE", "WOODEN TABLE", "OLD WOODEN TABLE"}, "", thing::table},
    {{bedroom}, {"PLAIN DOOR", "WOODEN DOOR", "PLAIN WOODEN DOOR"}, "", thing::bedroomDoor},
    {{bedroom}, {"DUST"}, "It lies thick on the table, grey and soft, undisturbed for years."},
    {{bedroom}, {"MITES", "BED MITES"}, "You would rather not look at them too closely."},
    {{bedroom}, {"ROOFTOPS", "ROOFTOP", "ROOFS", "CHIMNEYS", "CHIMNEY"},
     "Grey rooftops huddle close together beyond the window. No smoke rises from a single chimney."},
    {{bedroom}, {"CEILING", "ROOF"}, "The ceiling slopes low under the roof, stained brown where the damp has got in."},
    {{bedroom}, {"STENCH", "MOULD ON THE WALLS"}, "", thing::mould},
    {{bedroom, kitchen}, {"FLOOR", "FLOORBOARDS", "BOARDS"}, "The floorboards are bare, and grey with dust."},
    {{kitchen}, {"KITCHEN"}, "The kitchen is cold. The hearth is dead, and it is long since anyone cooked here."},
    {{kitchen}, {"DUST", "SURFACE", "SURFACES"},
     "Dust lies thick on every surface. Nobody has touched anything here in a long while."},
    {{kitchen}, {"BEDROOM"}, "The bedroom is back to the north."},
    {{kitchen}, {"HEARTH", "FIREPLACE", "FIRE", "GRATE", "ASHES", "ASH"},
     "The hearth is cold and swept bare. No fire has burned in it for a long time."},
    {{kitchen}, {"WALL", "WALLS"}, "The walls are bare, but for the old drawer set into one of them."},
    {{kitchen}, {"OAK DOOR", "SOLID OAK DOOR", "OLD-FASHIONED LOCK", "OLD FASHIONED LOCK"}, "",
     thing::kitchenDoor},

    // The village.
    {{outsideInn, villageGreen}, {"INN", "OLD INN"},
     "The inn stands dark, its shutters drawn. Nobody has kept it for a long time."},
    {{outsideInn, villageGreen}, {"SHUTTERS", "SHUTTER"},
     "Shutters are drawn across most of the inn's windows, their paint long since flaked away."},
    {{outsideInn}, {"DOOR", "INN DOOR", "OAK DOOR"}, "The inn's door of solid oak is to the north."},
    {{outsideInn}, {"WINDOWS", "WINDOW"}, "Most of the inn's windows are shuttered. Behind the others, nothing moves."},
    {{villageGreen}, {"POPPIES", "POPPY", "WILD POPPIES", "RED POPPIES"}, "", thing::flowers},
    {{villageGreen}, {"BEGGAR", "OLD BEGGAR"}, "", thing::oldMan},
    {{villageSquare}, {"DOORS", "WINDOWS", "DOOR", "WINDOW"},
     "Every door around the square is shut, and every window is dark."},
    {{tavern}, {"DOOR", "TAVERN DOOR"}, "The tavern door is shut, but it does not look locked."},
    {village, {"VILLAGE", "HOUSES", "HOUSE", "COTTAGES", "COTTAGE"},
     "Grey houses huddle close together, their doors shut and their windows dark. Nothing stirs in the "
     "village."},
    {{outsideInn}, {"GREEN", "VILLAGE GREEN"}, "The village green lies to the west."},
    {{villageGreen}, {"GREEN", "VILLAGE GREEN"},
     "The green has not been tended for a long time. The grass grows long, and wild flowers grow among it."},
    {{villageGreen}, {"GRASS", "LONG GRASS"}, "The grass is long and wet, and bends in the wind."},
    {{villageGreen}, {"WILD FLOWERS"}, "", thing::flowers},
    {{villageGreen, forestEdge}, {"FOREST", "TREES"}, "The forest lies to the south, tall and dark."},
    {{villageGreen, outsideInn}, {"FIELD"}, "The field lies to the west of the green."},
    {{villageSquare}, {"SQUARE", "VILLAGE SQUARE"},
     "The square is empty and silent. Every door around it is shut."},
    {{tavern}, {"SQUARE", "VILLAGE SQUARE"}, "The square lies to the south."},
    {{shoppe}, {"WORKSHOP", "CARPENTERS WORKSHOP", "BUILDING", "RAMSHACKLE BUILDING", "SHOP", "SHOPPE", "HOME"},
     "The workshop is a ramshackle building of rough planks, patched wherever the wind has got in. It "
     "smells of freshly cut wood."},
    {{shoppe}, {"WOOD", "CUT WOOD", "FRESHLY CUT WOOD", "SMELL"},
     "The sweet smell of freshly cut wood hangs about the workshop."},
    {{shoppe}, {"PLANKS", "PLANK", "ROUGH PLANKS", "WALLS", "WALL"},
     "The planks are rough and warped, nailed up every which way. Daylight shows between some of them."},
    {{well}, {"GREEN", "SMALL GREEN"}, "A small patch of green around the well, trampled and bare in places."},
    {{well}, {"SHAFT", "DARKNESS", "DARK"},
     "The shaft drops away into darkness. You cannot see the bottom, but you can hear water far below."},
    {{well}, {"BACK DOOR", "DOOR", "TAVERN DOOR"},
     "The tavern's back door has no handle on this side. It opens only from within."},
    {{well}, {"BUCKET"}, "There is no bucket. Whoever drew water here last took it away with them."},
    {{church}, {"CHURCH", "OLD CHURCH", "BEAUTIFUL CHURCH"},
     "The church is built of pale stone, old and beautiful, but no bell has rung here for a long time."},
    {{church}, {"CEMETERY", "GRAVEYARD"}, "The cemetery lies to the south."},
    {{insideChurch}, {"CHURCH"},
     "Something has been here that hates this place. The altar is overturned and the pews are broken."},
    {{insideChurch}, {"DUST"}, "Dust lies thick over the broken pews, and in it are no footprints but your own."},
    {{insideChurch}, {"STAINED GLASS", "GLASS", "WINDOW", "WINDOWS", "STAINED GLASS WINDOW",
                      "STAINED GLASS WINDOWS", "FADED STAINED GLASS", "LIGHT", "GREY LIGHT", "SUNLIGHT"},
     "The stained glass shows a saint holding a string of blue beads aloft. The colours have faded, and "
     "the grey light comes through them cold."},
    {{insideChurch}, {"CLOTH", "ALTAR CLOTH", "RAGS", "RAG"},
     "The altar cloth was fine white linen once. Now it lies torn to rags in the dust."},
    {{insideChurch}, {"SAINT", "ST MAREVIN", "MAREVIN"},
     "The saint in the window holds a string of blue beads aloft. His face, faded as it is, is kind."},
    {{insideChurch}, {"RELIC", "HOLY RELIC", "SACRED RELIC"},
     "Whatever relic the altar held has been carried off. Only the torn cloth is left."},
    {{insideChurch}, {"BEADS", "BLUE BEADS", "STRING OF BEADS"},
     "The beads are only glass in the window, blue and faded. The saint holds them aloft."},
    {{insideChurch}, {"FLOOR", "STONE FLOOR"}, "The stone floor is thick with dust."},
    {{insideChurch}, {"FOOTPRINTS", "PRINTS"}, "There are none in the dust but your own."},
    {{insideChurch}, {"ALTAR"},
     "The altar has been thrown down, and the cloth that covered it is torn to rags. The relic it once "
     "held is gone."},
    {{insideChurch}, {"DOOR"}, "The door to the west leads back out."},
    {{insideChurch}, {"PEWS", "PEW", "BENCH", "BENCHES"}, "The pews are broken, as if by a great strength."},
    {{cemetery}, {"CEMETERY", "GRAVEYARD", "GRAVES", "GRAVE"},
     "The graves are old and overgrown. Nobody has been buried here for a long time, or nobody has stayed "
     "buried."},
    {{cemetery}, {"EPITAPHS", "EPITAPH", "WORN GRAVESTONES"}, "", thing::gravestones},
    {{cemetery}, {"EVIL"},
     "Evil leaves no mark that you can see. It belongs to Him whom the old man would not name, and to "
     "those who serve Him."},
    {{cemetery}, {"CLOTHES", "RAGGED CLOTHES", "TEETH", "CANINE TEETH"}, "", thing::woman},
    {{cemetery}, {"INSCRIPTIONS", "INSCRIPTION", "STONES"}, "", thing::gravestones},
    {{monastery}, {"MONASTERY", "GREAT MONASTERY"},
     "The monastery is a great grey building behind high walls. Its windows are narrow and dark."},
    {{monastery}, {"CEMETERY", "GRAVEYARD"}, "The cemetery lies to the north."},
    {{monastery}, {"WINDOWS", "WINDOW"}, "The windows are narrow and dark. If anyone watches from them, you cannot see."},
    {{monastery}, {"WALLS", "WALL", "HIGH WALLS"}, "The walls are high and grey, built to keep the world out."},
    {{monastery}, {"SLIT"},
     "A narrow slit is cut in the small door, at the height of a man's eyes, so that those inside can see "
     "who comes."},
    {{monastery}, {"MONKS", "MONK"}, "You see none of them. The monks keep behind their walls."},

    // Fields, groves and the camp.
    {{grove}, {"GROVE", "CLEARING", "SMALL GROVE"},
     "A quiet clearing ringed by small trees. It is a good place for children to play."},
    {{grove}, {"FOOTPRINTS", "TINY FOOTPRINTS", "PRINTS", "FOOTPRINT"},
     "Small footprints, the size of a child's, run round and round the clearing. None of them is fresh."},
    {{grove}, {"EARTH", "SOFT EARTH"}, "The earth is soft, and holds the footprints well."},
    {{grove}, {"CHILDREN", "CHILD"}, "There are no children here now."},
    {{field}, {"FIELD", "WHEAT FIELD"}, "The wheat stands ripe and golden, and nobody has come to cut it."},
    {{field}, {"WHEAT", "RIPE WHEAT", "GOLDEN WHEAT"}, "The wheat is long and golden, ready for harvest."},
    {{field}, {"WEATHER"}, "The sky is grey, and the wind is cold."},
    {{field}, {"BIRDS", "BIRD", "CROWS", "CROW"}, "There are no birds in the field. Perhaps they know better than to come here."},
    {{gypsyCamp}, {"CAMP", "GYPSY CAMP"},
     "A few tents and a caravan gathered around a fire that has burned low."},
    {{gypsyCamp}, {"CARAVAN", "GAUDY CARAVAN"},
     "The caravan is painted in red, yellow and green, faded now and peeling. Its door is shut."},
    {{gypsyCamp}, {"HAND", "HIS HAND"}, "", thing::beads},
    {{gypsyCamp}, {"DOOR", "CARAVAN DOOR"},
     "The caravan's door is painted like the rest of it, and shut. The gypsies never let it out of their sight."},
    {{gypsyCamp}, {"TENTS", "TENT"}, "The tents are patched and weathered, pitched close around the fire."},
    {{gypsyCamp}, {"FIRE", "CAMPFIRE", "EMBERS"}, "The fire has burned low. A few embers still glow in the ashes."},

    // The inside of the tavern.
    {{insideTavern}, {"TAVERN"},
     "The tavern is dark and silent. Whatever happened here, nobody stayed to clear it up."},
    {{insideTavern}, {"FURNITURE", "TABLE", "TABLES", "CHAIRS", "STOOL", "STOOLS"},
     "Tables, chairs and stools lie overturned and strewn about, as if a fight had broken out here. Only "
     "one chair still stands, by the bar."},
    {{insideTavern}, {"BAR", "COUNTER"}, "The bar is a long counter of dark wood, sticky and scarred."},
    {{insideTavern}, {"SHELF"}, "The shelf behind the bar holds a few bottles of rum."},
    {{insideTavern}, {"BACK DOOR", "DOOR"}, "A back door leads out to the south-east, towards the well."},
    {{insideTavern}, {"FLOOR"}, "The floor is sticky with old spilt drink, and strewn with broken stools."},
    {{insideTavern}, {"BOTTLES", "BOTTLES OF RUM", "BOTTLE", "BOTTLE OF RUM", "RUM"},
     "Bottles of rum stand on the shelf behind the bar."},

    // The forest, the river and the sea.
    {forest, {"WOOD", "WOODS"}, "The forest is dark, and the trees are very tall."},
    {{forestEdge}, {"GREEN", "VILLAGE GREEN"}, "The green lies to the north."},
    {{forestFarEdge}, {"WATER", "RUNNING WATER"},
     "You cannot see it from here, but you can hear water running somewhere to the south."},
    {{upperRiver}, {"MAIN RIVER", "SMALL RIVER"}, "", thing::upperRiver},
    {{upperRiver, bridge}, {"TRIBUTARY"}, "The tributary is narrow, but it runs fast and deep."},
    {{upperRiver, lowerRiver}, {"WATER"}, "The water is grey and cold."},
    {{upperRiver}, {"FOREST", "TREES"}, "The forest lies to the north."},
    {{bridge}, {"SMALL BRIDGE"}, "", thing::woodenBridge},
    {{bridge}, {"RIVER", "MAIN RIVER", "WATER"}, "The main river lies to the west. The tributary runs fast under the bridge."},
    {{bridge}, {"BOTTLES", "BOTTLE", "LIQUID", "CLEAR LIQUID", "ALCOHOL"},
     "The bottles the men brought with them are empty, every one, yet they will not let them go. Only the "
     "smell of strong drink is left in them."},
    {{ruinedCastle, insideCastle}, {"CASTLE", "OLD CASTLE", "RUIN", "RUINS"},
     "The castle is old and falling into ruin. Its walls are cracked and its towers have half fallen."},
    {{ruinedCastle}, {"BRIDGE"}, "The bridge lies back to the west."},
    {{ruinedCastle}, {"WALL", "WALLS", "STONE", "STONE WALLS", "TOWER", "TOWERS"},
     "The castle walls are grey and cracked, and here and there whole stones have fallen away. Half of each "
     "tower has fallen with them."},
    {{insideCastle}, {"WALL", "WALLS", "STONE", "GRIM STONE", "STONE WALLS"},
     "The grey stone is cold and damp, and seems to close in about you."},
    {{insideCastle}, {"FLOOR"}, "The floor is bare stone, cold through the soles of your boots."},
    {{insideCastle}, {"CORNER"}, "A coffin stands in the corner."},
    // The door itself lies outside; from here it is only the way back out, open or shut.
    {{insideCastle}, {"DOOR", "CASTLE DOOR"},
     "The castle's great wooden door is to the west, the way you came in. It has a large, sturdy lock."},
    {{insideCastle}, {"LID"}, "", thing::coffin},
    {{lowerRiver}, {"BANK", "RIVERBANK", "RIVER BANK"}, "The bank is muddy and worn by the river."},
    {{lowerRiver, beach}, {"SEAGULLS", "SEAGULL", "GULLS", "GULL", "BIRDS", "BIRD"},
     "The seagulls wheel and cry overhead, keeping their distance."},
    {{beach}, {"BEACH", "SAND", "SHORE"}, "The sand is grey and wet, and the beach is empty for as far as you can see."},
    {{beach}, {"SEA", "WAVES", "WAVE"}, "The sea is grey and restless under a grey sky."},
    {{beach}, {"CARRION"}, "Whatever the seagulls are hunting, you would rather not find it."},
    {{beach}, {"FOOTPRINTS", "PRINTS"}, "There are none. Whoever came ashore in the boat never walked away from it."},
    {{beach}, {"MARKS", "RED MARKS"}, "", thing::deadManInBoat},
    {{beach}, {"RIVER"}, "The river lies to the north."},

    // The cave.
    {{cave}, {"FOREST", "TREES"}, "The trees stand close and dark around the mouth of the cave."},
    {{insideCave}, {"CAVE"}, "The cave is small, dark and cold. Little light reaches it from outside."},
    {{insideCave}, {"WALL", "WALLS"}, "", thing::message},
    {{insideCave}, {"MARKS", "BITES", "FACE"}, "", thing::bodyInCave},
    {{insideCave}, {"FLOOR", "GROUND"}, "The floor of the cave is rock and grit, cold to the touch."},

    // The bottom of the well.
    {{bottomOfWell}, {"WELL"}, "The walls of the well rise high above you to a small circle of grey sky."},
    {{bottomOfWell}, {"WATER", "SHALLOW WATER"}, "The water is shallow and bitterly cold."},
    {{bottomOfWell}, {"WALLS", "WALL", "STONES", "STONE"},
     "The walls of the well are old stone, green and slimy with damp. They rise high above you."},
    {{bottomOfWell}, {"SKY", "CIRCLE"}, "Far above you, a small circle of grey sky."},
    {{bottomOfWell}, {"ROPE"}, "The rope hangs down from the top of the well. It will bear you back up."},

    // Last, so that what a place names comes first: the player's own body, and the blade of
    // the dagger, which answers while the dagger is in reach.
    // Not BACK or HAND: GO BACK is a way and WAVE HAND a gesture.
    {everywhere, {"NECK", "MY NECK", "THROAT", "FEET", "ANKLES", "HAIRS", "HAIR", "POCKET", "POCKETS", "MY POCKET"},
     "You are cold and tired, and your back still aches, but you are whole. You mean to stay that way."},
    {everywhere, {"BLADE", "DAGGER BLADE"}, "", thing::dagger},
    {everywhere, {"HANDLE", "HANDLES", "WOODEN HANDLE", "WOODEN HANDLES"}, "", thing::rope},
};

// Works in three steps: it builds an index from names to entries on the first call, strips one
// article from the noun, then walks that name's entries for the first that lists the place. The
// index is never rebuilt, so the first call has to come after the table is constructed, not from
// the set-up of some other global. The pointer returned leads into the table itself, so it lasts
// as long as the table and must not be freed. Nothing here looks at the objects: for an entry with
// sameAs, the caller has to check that the object is in reach.
const Scenery* find_scenery(const std::string& noun, int where)
{
    // Each name's entries in the table's order, gathered once: every phrase of every line
    // is looked up here.
    static const std::unordered_map<std::string, std::vector<const Scenery*>> byName = [] {
        // Keys are copies of the names, values are pointers to the entries, so an entry with
        // several names appears under several keys without its text being copied. The player's
        // entry, for one, is found under ME, MYSELF, SELF, YOURSELF, PLAYER and INVESTIGATOR
        // alike. The order of the keys in the map is unspecified and does not matter; what matters
        // is the order inside each key's list, and the vector keeps that.
        std::unordered_map<std::string, std::vector<const Scenery*>> map;
        // The reference matters: with a copy of the entry, the index would point at something gone
        // by the next turn of the loop. Going through the table from the top puts each key's
        // entries in table order, so CLOTHES holds the green, the workshop, the camp and the
        // cemetery, in that order. An entry that listed the same name twice would be added once:
        // its names are handled one after another, so if it is already under a key it is the last
        // there, and comparing with the back of the list is enough.
        for (const Scenery& s : scenery)
            for (const std::string& n : s.names)
                if (auto& entries = map[n]; entries.empty() || entries.back() != &s) entries.push_back(&s);
        // The lambda is called on the spot and its result becomes the static index. The language
        // runs that initialisation once, even if two threads make the first call together, and
        // later calls find it ready. The pointers survive the handing over because they lead into
        // the table, not into the map. They would not survive a table that grew or was reordered,
        // so it has to stay const.
        return map;
    }();
    // A view rather than a copy, so that dropping the article only moves the start and leaves the
    // caller's string as it was. It borrows the characters of the noun, which the caller keeps
    // alive for the whole call. The noun has to come in capitals, since nothing here changes its
    // case.
    std::string_view bare = noun;
    // The space at the end of each article belongs to the test. ASHES, ALTAR and ANKLES begin with
    // an A but not with an A and a space, so they are left whole. The order of the three makes no
    // difference, as no noun can begin with two of them at once.
    for (const std::string_view article : {"THE ", "A ", "SOME "}) {
        if (bare.starts_with(article)) {
            // The test above has shown that the view is at least as long as the article, which
            // remove_prefix requires; cutting off more than the view holds would be undefined. For
            // THE NECK, eight characters long, the size is 4, and the four left are NECK.
            bare.remove_prefix(article.size());
            // One article goes and no more. Without the stop, the rest of the list would be tried
            // on what is left, and THE SOME DUST would be cut twice, to DUST; with it, SOME DUST
            // is looked up and not found.
            break;
        }
    }
    // The whole phrase has to equal a listed name; there is no search by single words. OLD CHAIR
    // finds nothing, although CHAIR and ONE CHAIR are listed, so each way of naming a thing needs
    // its own mention in names. The view is turned into a string because the map's default hash
    // takes only its key type. Unlike the square brackets used while building, find adds no empty
    // list for an unknown word.
    const auto found = byName.find(std::string(bare));
    // No entry at any place has this name. The test must stand before the loop, which reads
    // through found: at the end position there is no element to read. An empty noun leaves by this
    // way too, as does an article with nothing but its space after it.
    if (found == byName.end()) return nullptr;
    // The list is in table order, so the first entry that has the place is the right one. NECK has
    // three: the dead man at the beach, the body in the cave, and the player's own, which answers
    // everywhere. In insideCave the first fails on its place and the second answers; in the
    // kitchen both fail and the third answers. Entries that share a word but no place never
    // conflict, as with WATER at the bridge and at the bottom of the well.
    for (const Scenery* s : found->second)
        if (std::find(s->places.begin(), s->places.end(), where) != s->places.end()) return s;
    // The word is known, but not here: SEAWEED belongs to the beach alone, so in the kitchen the
    // loop runs out. The caller gets the same nullptr as for a word that is in no entry, and
    // cannot tell the two apart. It has to test for it before reading text or sameAs.
    return nullptr;
}
