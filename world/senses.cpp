/*
 * Answers what the player smells or hears, either all around or from one named thing. With no
 * noun, or with AIR, AROUND or HERE, sensed hands over to of_the_place, which joins the place's
 * own sentence with those of the things that make themselves noticed there. For any other noun it
 * tries the objects in reach, then the player's own breath, then the words of the descriptions,
 * and the first of these that applies decides. The tables are constant and the objects are only
 * read, so nothing is remembered between calls.
 */
#include "world/senses.h"

#include <algorithm>
#include <vector>

#include "world/names.h"

namespace {

using namespace place;

// A place's own air and sound, as its description gives them. nullptr: nothing to tell.
struct PlaceSense {
    int place;
    const char* smell;
    const char* sound;
};

// One row to a place, since of_the_place assigns this sentence instead of adding it, and of two
// rows with a text the later would win. A place with no row, such as villageGreen, has only what
// the noticed things there give, and the garlic on the breath.
const PlaceSense placeSenses[] = {
    {bedroom, "The air is damp and sour with the smell of mould.", "The inn is as silent as a tomb."},
    {kitchen, "The kitchen smells of cold ashes and dust.", "The inn is as silent as a tomb."},
    {outsideInn, nullptr, "Nothing stirs. The village is silent."},
    {forestEdge, "The forest smells of damp earth and rotting leaves.", "The trees creak in the wind. No bird sings."},
    {forestWest, "The forest smells of damp earth and rotting leaves.", "The trees creak in the wind. No bird sings."},
    {forestSouthWest, "The forest smells of damp earth and rotting leaves.", "The trees creak in the wind. No bird sings."},
    {forestByCave, "The forest smells of damp earth and rotting leaves.", "The trees creak in the wind. No bird sings."},
    {forestSouth, "The forest smells of damp earth and rotting leaves.", "The trees creak in the wind. No bird sings."},
    {forestFarEdge, "The forest smells of damp earth and rotting leaves.", "Somewhere to the south, water is running."},
    {ruinedCastle, "The air smells of wet stone and moss.", "The wind moans through the broken towers."},
    {insideCastle, "The air is cold and still, and smells of damp stone.",
     "The castle is utterly silent. Even the wind does not come in here."},
    {upperRiver, nullptr, "The river runs by with a low murmur, and the tributary joins it in a rush."},
    {bridge, nullptr, "The tributary rushes under the bridge."},
    {lowerRiver, nullptr, "Seagulls call overhead, and the wide river slides past in silence."},
    {beach, "The wind off the sea smells of salt and seaweed, and of something fainter and fouler from the "
            "rowing boat.",
     "The waves break on the sand and draw back, and seagulls cry overhead as they hunt."},
    {insideCave, nullptr, "The cave is silent. You hear only your own breathing."},
    {villageSquare, nullptr, "The square is silent. No voice calls, and no door opens."},
    {tavern, nullptr, "Not a sound comes from within the tavern."},
    {shoppe, "The sweet smell of freshly cut wood hangs about the workshop.",
     "The wind whistles through the gaps between the planks."},
    {well, nullptr, "Far below, water drips into the darkness."},
    {church, "The air smells of wet stone.", "No bell rings in the church, and no voice comes from within."},
    {insideChurch, "The church smells of cold stone and old dust. There is no trace of incense.",
     "Your footsteps echo among the broken pews. Nothing else stirs."},
    {cemetery, "The cemetery smells of wet earth and rotting leaves.",
     "The wind sighs among the gravestones. Nothing else stirs."},
    {monastery, "The air smells of damp stone.",
     "Behind the high walls all is silent. If the monks are at prayer, they pray without a sound."},
    {grove, nullptr, "The clearing is quiet. No children play here now."},
    {field, "The field smells of ripe wheat and damp earth.", "The wind hisses through the wheat."},
    {gypsyCamp, "Wood smoke drifts from the fire, which has burned low.", nullptr},
    {insideTavern, "The tavern reeks of stale drink, spilt long ago and never mopped up.",
     "The tavern is dark and silent."},
    {bottomOfWell, "The air down here is cold, and smells of wet stone.",
     "Water drips from the walls, and laps around your ankles when you move."},
};

// A thing's smell and sound, answered when it is named. The ones that make themselves
// noticed join the place's answer whenever they are here and in sight: the old man's
// humming on the green, the wolf's growl, the men's reek at the bridge.
struct ThingSense {
    // An index into the objects array, used without a range check, so it must be below maxObjects.
    // A thing may have several rows.
    int thing;
    const char* smell;
    const char* sound;
    // It covers both senses of the row. That is why the vampire has two rows: his silence joins
    // the place's answer, while his smell is told only when he is named.
    bool noticed;
    Tri closed = Tri::NotApplicable;  // True or False: only while the thing is shut, or open
};

const ThingSense thingSenses[] = {
    {thing::rowingBoat, "A faint reek of decay hangs about the boat.", nullptr, false},
    {thing::deadManInBoat, "The reek of decay hangs thick about him. You hold your breath.", nullptr, false},
    {thing::garlic, "A hint of garlic still clings to it, faint but unmistakable.", nullptr, false},
    {thing::oldMan, nullptr, "The old man hums softly to himself, the same few notes over and over.", true},
    {thing::wolf, "It smells of wet fur, and of blood.", "The wolf growls, low in its throat.", true},
    {thing::deadWolf, "The dead wolf smells of wet fur and blood.", nullptr, true},
    {thing::mould, "Close to, the stench of the mould catches in your throat.", nullptr, false},
    {thing::upperRiver, nullptr, "The river runs by with a low murmur.", false},
    {thing::men, "The men reek of alcohol and sweat.", nullptr, true},
    {thing::rum, "The rum smells so strong and vile that your eyes water.", nullptr, false},
    {thing::well, nullptr, "Far below, water drips into the darkness.", false},
    {thing::chickens, nullptr, "The chickens cluck and squabble noisily around the caravan.", true},
    {thing::drawer, "The open drawer smells strongly of garlic.", nullptr, true, Tri::False},
    {thing::coffin, "The coffin smells of old wood and black paint.", "Not a sound comes from inside the coffin.",
     false, Tri::True},
    {thing::coffin, "A cold smell of earth and old blood rises from the open coffin.", nullptr, true, Tri::False},
    {thing::vampire, "He smells of earth and old blood.", nullptr, false},
    {thing::vampire, nullptr, "The vampire makes no sound at all. He does not even breathe.", true},
    {thing::wheat, "The wheat smells dry and dusty, of a harvest that never came.",
     "The wheat hisses in the wind.", false},
    {thing::bell, nullptr, "The bell hangs silent. It rings only when it is rung.", false},
};

// The words of a description that have a smell or a sound of their own, where they answer.
struct WordSense {
    std::vector<int> places;
    std::vector<std::string> names;  // without a leading THE, A or SOME
    const char* smell;
    const char* sound;
};

// Read only when no object in reach bears the name. WATER stands in five rows, but no two of them
// share a place, so at most one can answer. A second row for the same word and place would be
// reached only for a sense that the earlier one leaves null.
const std::vector<WordSense> wordSenses = {
    {{bedroom}, {"SMELL", "SMELL OF MOULD"}, "The air is damp and sour with the smell of mould.", nullptr},
    {{bedroom, kitchen}, {"INN"}, nullptr, "The inn is as silent as a tomb."},
    {{shoppe}, {"WOOD", "CUT WOOD", "FRESHLY CUT WOOD", "WORKSHOP", "BUILDING", "SHOP", "SHOPPE", "SMELL"},
     "The sweet smell of freshly cut wood hangs about the workshop.", nullptr},
    {{forestFarEdge}, {"WATER", "RUNNING WATER"}, nullptr, "Somewhere to the south, water is running."},
    {{upperRiver, bridge}, {"TRIBUTARY"}, nullptr, "The tributary runs fast and loud."},
    {{bridge}, {"WATER", "RIVER"}, nullptr, "The tributary rushes under the bridge."},
    {{upperRiver, lowerRiver}, {"WATER"}, nullptr, "The river runs by with a low murmur."},
    {{field}, {"WHEAT", "FIELD"}, "The wheat smells dry and dusty, of a harvest that never came.",
     "The wheat hisses in the wind."},
    {{bridge}, {"BOTTLES", "BOTTLE", "LIQUID", "ALCOHOL"}, "The bottles are empty, but they still smell of strong drink.",
     nullptr},
    {{lowerRiver, beach}, {"SEAGULLS", "SEAGULL", "GULLS", "GULL", "BIRDS", "BIRD"}, nullptr,
     "The seagulls wheel and cry overhead."},
    {{beach}, {"SEA", "WAVES", "WAVE"}, "The sea smells of salt and seaweed.",
     "The waves break on the sand and draw back, over and over."},
    {{beach}, {"SEAWEED", "WEED"}, "The seaweed stinks of salt and rot.", nullptr},
    {{well}, {"SHAFT", "WATER", "DARKNESS", "DARK"}, nullptr, "Far below, water drips into the darkness."},
    {{bottomOfWell}, {"WATER", "SHALLOW WATER"}, nullptr, "The water laps around your ankles when you move."},
    {{gypsyCamp}, {"FIRE", "CAMPFIRE", "EMBERS"}, "The fire smells of wood smoke.", nullptr},
    {{forestEdge, forestWest, forestSouthWest, forestByCave, forestSouth, forestFarEdge, cemetery},
     {"LEAVES", "ROTTING LEAVES", "EARTH", "DAMP EARTH"}, "They smell of damp earth and rotting leaves.", nullptr},
    {{insideChurch}, {"PEWS", "PEW", "FOOTSTEPS"}, nullptr, "Your footsteps echo among the broken pews."},
    {{insideCastle}, {"CASTLE", "STONE", "WALLS", "WALL"}, "The stone smells cold and damp.",
     "The castle is utterly silent. Even the wind does not come in here."},
    {{ruinedCastle}, {"TOWERS", "TOWER", "WIND"}, nullptr, "The wind moans through the broken towers."},
    {{shoppe}, {"WIND", "GAPS", "PLANKS"}, nullptr, "The wind whistles through the gaps between the planks."},
    {{insideTavern}, {"TAVERN", "FLOOR"}, "The tavern reeks of stale drink, spilt long ago and never mopped up.",
     "The tavern is dark and silent."},
};

// The result may be nullptr, and callers must test it before making a string of it, as a
// std::string may not be built from a null pointer.
const char* of(Sense sense, const char* smell, const char* sound) { return sense == Sense::Smell ? smell : sound; }

// Tells whether a row applies to the thing as it is now. The shut coffin matches the row with True
// and not the one with False, so its two rows never both speak; a row left at NotApplicable holds
// in either state.
bool holds(const ThingSense& t, const std::array<Object, maxObjects>& objects)
{
    return t.closed == Tri::NotApplicable || objects[t.thing].closed == t.closed;
}

// The garlic once eaten: out of sight and out of hand, and not back in its shut drawer
// (a saved game keeps no word of the eating, so it is read from where the garlic is).
bool garlic_eaten(const std::array<Object, maxObjects>& objects)
{
    const Object& g = objects[thing::garlic];
    // Here the garlic is hidden without having been eaten. Each part of the test counts: garlic
    // that is out of sight while the drawer is open passes for eaten, so whatever opens the drawer
    // must also make the garlic visible, or the player's breath will reek.
    const bool inShutDrawer = g.location == kitchen && g.inside == thing::drawer &&
                              objects[thing::drawer].closed == Tri::True;
    return !g.visible && g.location != carried && !inShutDrawer;
}

const char* const garlicBreathText = "Your breath reeks of garlic.";

const std::vector<std::string> selfNames = {"ME", "MYSELF", "SELF", "YOURSELF", "BREATH", "MY BREATH", "YOUR BREATH"};

// Things carried count even when they are not marked visible; things lying here must be in sight.
bool in_reach(const Object& o, int where) { return o.location == place::carried || (o.location == where && o.visible); }

// Builds the answer in a fixed order: the place, then the noticed things in the order of their
// table, then the garlic on the breath. With the drawer open and in sight in the kitchen, smelling
// gives the line about cold ashes and dust, then the one about the open drawer.
std::optional<std::string> of_the_place(Sense sense, int where, const std::array<Object, maxObjects>& objects)
{
    std::string text;
    for (const PlaceSense& p : placeSenses)
        if (p.place == where && of(sense, p.smell, p.sound) != nullptr) text = of(sense, p.smell, p.sound);
    for (const ThingSense& t : thingSenses) {
        const Object& o = objects[t.thing];
        const char* own = of(sense, t.smell, t.sound);
        // Uses the location and not in_reach, so a thing being carried does not join in. The null
        // test must come before the text is made into a string below.
        if (!t.noticed || own == nullptr || o.location != where || !o.visible || !holds(t, objects)) continue;
        // The space goes in only when something stands before it, so at a place with no sentence
        // of its own the answer does not begin with a blank.
        text += (text.empty() ? "" : " ") + std::string(own);
    }
    // The garlic eaten goes everywhere with you.
    if (sense == Sense::Smell && garlic_eaten(objects))
        text += (text.empty() ? "" : " ") + std::string(garlicBreathText);
    if (text.empty()) return std::nullopt;
    return text;
}

}  // namespace

// The noun must equal a name exactly and come without its article, as this function, unlike
// find_scenery, strips none. An answer of nullopt means there is nothing to tell, and the wording
// for that is left to the caller.
std::optional<std::string> sensed(Sense sense, const std::string& named, int where,
                                  const std::array<Object, maxObjects>& objects)
{
    const std::string& noun = named;
    if (noun.empty() || noun == "AIR" || noun == "AROUND" || noun == "HERE")
        return of_the_place(sense, where, objects);
    // As EXAMINE chooses: the highest-numbered thing in reach of that name.
    int found = 0;
    // Starts at 1 because 0 stands for none found, and does not stop at a match, so that a later
    // one overwrites it.
    for (int i = 1; i < maxObjects; ++i)
        if (in_reach(objects[i], where) && std::find(objects[i].name.begin(), objects[i].name.end(), noun) !=
                                               objects[i].name.end())
            found = i;
    if (found != 0) {
        // Passes over a row that is wrong for the state or has nothing for this sense, and goes on
        // to the next. Listening to the vampire skips his first row, which has only a smell, and
        // takes the second.
        for (const ThingSense& t : thingSenses)
            if (t.thing == found && holds(t, objects) && of(sense, t.smell, t.sound) != nullptr)
                return std::string(of(sense, t.smell, t.sound));
        // The object has the last word even when it has nothing to tell. Falling through instead
        // could give the sentence of a description's word that happens to share its name.
        return std::nullopt;
    }
    if (sense == Sense::Smell && garlic_eaten(objects) &&
        std::find(selfNames.begin(), selfNames.end(), noun) != selfNames.end())
        return std::string(garlicBreathText);
    for (const WordSense& w : wordSenses) {
        const bool here = std::find(w.places.begin(), w.places.end(), where) != w.places.end();
        // The text is part of the condition, so that a row with the right word but nothing for
        // this sense does not end the search, and no null pointer reaches the string.
        if (here && std::find(w.names.begin(), w.names.end(), noun) != w.names.end() && of(sense, w.smell, w.sound) != nullptr)
            return std::string(of(sense, w.smell, w.sound));
    }
    return std::nullopt;
}
