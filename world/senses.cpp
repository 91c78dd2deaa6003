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

const PlaceSense placeSenses[] = {
    {bedroom, "The air is damp and sour with the smell of mould.", "The inn is as silent as a tomb."},
    {kitchen, nullptr, "The inn is as silent as a tomb."},
    {outsideInn, nullptr, "Nothing stirs. The village is silent."},
    {forestFarEdge, nullptr, "Somewhere to the south, water is running."},
    {upperRiver, nullptr, "The river runs by with a low murmur, and the tributary joins it in a rush."},
    {bridge, nullptr, "The tributary rushes under the bridge."},
    {lowerRiver, nullptr, "Seagulls call overhead, and the wide river slides past in silence."},
    {beach, "The wind off the sea smells of salt and seaweed, and of something fainter and fouler from the "
            "rowing boat.",
     "The waves break on the sand and draw back, and seagulls cry overhead as they hunt."},
    {insideCave, nullptr, "The cave is silent. You hear only your own breathing."},
    {villageSquare, nullptr, "The square is silent. No voice calls, and no door opens."},
    {tavern, nullptr, "Not a sound comes from within the tavern."},
    {shoppe, "The sweet smell of freshly cut wood hangs about the workshop.", nullptr},
    {well, nullptr, "Far below, water drips into the darkness."},
    {grove, nullptr, "The clearing is quiet. No children play here now."},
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
    int thing;
    const char* smell;
    const char* sound;
    bool noticed;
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
};

// The words of a description that have a smell or a sound of their own, where they answer.
struct WordSense {
    std::vector<int> places;
    std::vector<std::string> names;  // without a leading THE, A or SOME
    const char* smell;
    const char* sound;
};

const std::vector<WordSense> wordSenses = {
    {{bedroom}, {"SMELL", "SMELL OF MOULD"}, "The air is damp and sour with the smell of mould.", nullptr},
    {{bedroom, kitchen}, {"INN"}, nullptr, "The inn is as silent as a tomb."},
    {{shoppe}, {"WOOD", "CUT WOOD", "FRESHLY CUT WOOD", "WORKSHOP", "BUILDING", "SHOP", "SHOPPE", "SMELL"},
     "The sweet smell of freshly cut wood hangs about the workshop.", nullptr},
    {{forestFarEdge}, {"WATER", "RUNNING WATER"}, nullptr, "Somewhere to the south, water is running."},
    {{upperRiver, bridge}, {"TRIBUTARY"}, nullptr, "The tributary runs fast and loud."},
    {{bridge}, {"WATER", "RIVER"}, nullptr, "The tributary rushes under the bridge."},
    {{upperRiver, lowerRiver}, {"WATER"}, nullptr, "The river runs by with a low murmur."},
    {{bridge}, {"BOTTLES", "BOTTLE", "LIQUID", "ALCOHOL"}, "The bottles are empty, but they still smell of strong drink.",
     nullptr},
    {{lowerRiver, beach}, {"SEAGULLS", "SEAGULL", "GULLS", "GULL", "BIRDS", "BIRD"}, nullptr,
     "The seagulls wheel and cry overhead."},
    {{beach}, {"SEA", "WAVES", "WAVE"}, "The sea smells of salt and seaweed.",
     "The waves break on the sand and draw back, over and over."},
    {{well}, {"SHAFT", "WATER", "DARKNESS", "DARK"}, nullptr, "Far below, water drips into the darkness."},
    {{bottomOfWell}, {"WATER", "SHALLOW WATER"}, nullptr, "The water laps around your ankles when you move."},
    {{gypsyCamp}, {"FIRE", "CAMPFIRE", "EMBERS"}, "The fire smells of wood smoke.", nullptr},
    {{insideTavern}, {"TAVERN", "FLOOR"}, "The tavern reeks of stale drink, spilt long ago and never mopped up.",
     "The tavern is dark and silent."},
};

const char* of(Sense sense, const char* smell, const char* sound) { return sense == Sense::Smell ? smell : sound; }

bool in_reach(const Object& o, int where) { return o.location == place::carried || (o.location == where && o.visible); }

std::optional<std::string> of_the_place(Sense sense, int where, const std::array<Object, maxObjects>& objects)
{
    std::string text;
    for (const PlaceSense& p : placeSenses)
        if (p.place == where && of(sense, p.smell, p.sound) != nullptr) text = of(sense, p.smell, p.sound);
    for (const ThingSense& t : thingSenses) {
        const Object& o = objects[t.thing];
        const char* own = of(sense, t.smell, t.sound);
        if (!t.noticed || own == nullptr || o.location != where || !o.visible) continue;
        text += (text.empty() ? "" : " ") + std::string(own);
    }
    if (text.empty()) return std::nullopt;
    return text;
}

}  // namespace

std::optional<std::string> sensed(Sense sense, const std::string& named, int where,
                                  const std::array<Object, maxObjects>& objects)
{
    const std::string& noun = named;
    if (noun.empty() || noun == "AIR" || noun == "AROUND" || noun == "HERE")
        return of_the_place(sense, where, objects);
    // As EXAMINE chooses: the highest-numbered thing in reach of that name.
    int found = 0;
    for (int i = 1; i < maxObjects; ++i)
        if (in_reach(objects[i], where) && std::find(objects[i].name.begin(), objects[i].name.end(), noun) !=
                                               objects[i].name.end())
            found = i;
    if (found != 0) {
        for (const ThingSense& t : thingSenses)
            if (t.thing == found && of(sense, t.smell, t.sound) != nullptr) return std::string(of(sense, t.smell, t.sound));
        return std::nullopt;
    }
    for (const WordSense& w : wordSenses) {
        const bool here = std::find(w.places.begin(), w.places.end(), where) != w.places.end();
        if (here && std::find(w.names.begin(), w.names.end(), noun) != w.names.end() && of(sense, w.smell, w.sound) != nullptr)
            return std::string(of(sense, w.smell, w.sound));
    }
    return std::nullopt;
}
