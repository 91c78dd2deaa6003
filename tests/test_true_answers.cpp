// What the player smells and hears, and the answers that must agree with the state of things
// whatever the player did before: the boat, the doors, a gift not in hand, the Abbot at his
// slit, and the end of the hunt. Each case starts from a fresh game with the player set down
// where it happens.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game_session.h"
#include "world/names.h"

namespace {

constexpr const char* smellsNothing = "You smell nothing out of the ordinary.";
constexpr const char* hearsNothing = "You hear nothing out of the ordinary.";
constexpr const char* victory =
    "You have completed this adventure. Enter 'RESTART' to play again or 'QUIT' to exit the game.";

struct Case {
    int place;
    std::vector<int> carried;
    std::vector<std::string> before;  // typed first, answers unchecked
    std::string command;
    std::string says;
    std::string notSays;  // empty: nothing further
};

// The only three places these tests reach into the world's state directly.
void set_down(int where) { game().player.location = where; }
int where_the_player_is() { return game().player.location; }
void carry(int thing)
{
    game().object[thing].location = place::carried;
    game().object[thing].visible = true;
}

void play_cases(const std::vector<Case>& cases)
{
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command + " at " + std::to_string(c.place));
        new_game();
        type("START");
        set_down(c.place);
        for (int thing : c.carried) carry(thing);
        for (const std::string& line : c.before) type(line);
        const Reply reply = type(c.command);
        EXPECT_TRUE(reply.says(c.says)) << reply.flat();
        if (!c.notSays.empty()) {
            EXPECT_FALSE(reply.says(c.notSays)) << reply.flat();
        }
    }
}

}  // namespace

TEST(Senses, PlacesAndThingsSmellAndSoundAsTheirTextsSay)
{
    using namespace place;
    play_cases({
        // The places, alone or with the air named.
        {bedroom, {}, {}, "SMELL", "The air is damp and sour with the smell of mould.", ""},
        {bedroom, {}, {}, "SNIFF THE AIR", "The air is damp and sour with the smell of mould.", ""},
        {bedroom, {}, {}, "LISTEN", "The inn is as silent as a tomb.", hearsNothing},
        {shoppe, {}, {}, "SMELL", "The sweet smell of freshly cut wood hangs about the workshop.", ""},
        {shoppe, {}, {}, "SMELL THE WOOD", "The sweet smell of freshly cut wood hangs about the workshop.", ""},
        {forestFarEdge, {}, {}, "LISTEN", "Somewhere to the south, water is running.", ""},
        {forestFarEdge, {}, {}, "LISTEN TO THE RUNNING WATER", "Somewhere to the south, water is running.", ""},
        {lowerRiver, {}, {}, "HEAR", "Seagulls call overhead", ""},
        {beach, {}, {}, "LISTEN TO THE SEAGULLS", "The seagulls wheel and cry overhead.", ""},
        {beach, {}, {}, "LISTEN TO THE SEA", "The waves break on the sand", ""},
        {insideTavern, {}, {}, "SMELL", "The tavern reeks of stale drink", ""},
        {bottomOfWell, {}, {}, "LISTEN", "Water drips from the walls", ""},
        {well, {}, {}, "LISTEN", "Far below, water drips into the darkness.", ""},
        // The rotting dead man gives the boat away before anyone looks in it.
        {beach, {}, {}, "SMELL", "something fainter and fouler from the rowing boat", ""},
        {beach, {}, {}, "SMELL THE BOAT", "A faint reek of decay hangs about the boat.", ""},
        {beach, {}, {"EXAMINE BOAT"}, "SMELL THE DEAD MAN", "The reek of decay hangs thick about him.", ""},
        // Those who make themselves heard or smelt join the place's answer while they are there.
        {villageGreen, {}, {}, "LISTEN", "The old man hums softly to himself", ""},
        {villageGreen, {}, {}, "LISTEN TO THE MAN", "The old man hums softly to himself", ""},
        {villageGreen, {}, {"KILL MAN"}, "LISTEN", hearsNothing, "hums"},
        {bridge, {}, {}, "SMELL", "The men reek of alcohol and sweat.", ""},
        {bridge, {}, {}, "LISTEN", "The tributary rushes under the bridge.", ""},
        {cave, {}, {}, "LISTEN", "The wolf growls, low in its throat.", ""},
        {cave, {thing::dagger}, {"KILL WOLF"}, "LISTEN", hearsNothing, "growls"},
        {gypsyCamp, {}, {}, "LISTEN", "The chickens cluck and squabble noisily around the caravan.", ""},
        {gypsyCamp, {}, {}, "SMELL", "Wood smoke drifts from the fire", ""},
        // A thing carried is smelt anywhere; one out of reach, or with no smell, is not.
        {church, {thing::garlic}, {}, "SMELL GARLIC", "A hint of garlic still clings to it", ""},
        {church, {}, {}, "SMELL GARLIC", smellsNothing, ""},
        {villageGreen, {}, {}, "SMELL THE FLOWERS", smellsNothing, ""},
        // The castle, the church, the monastery, the cemetery, the field, the forest, the workshop.
        {insideCastle, {}, {}, "SMELL", "smells of damp stone.", "open coffin"},
        {insideCastle, {}, {}, "LISTEN TO THE COFFIN", "Not a sound comes from inside the coffin.", ""},
        {insideCastle, {}, {"OPEN COFFIN"}, "SMELL", "A cold smell of earth and old blood rises from the open coffin.", ""},
        {insideCastle, {}, {"OPEN COFFIN"}, "LISTEN", "He does not even breathe.", ""},
        {insideCastle, {}, {"OPEN COFFIN", "CLOSE COFFIN"}, "SMELL", "smells of damp stone.", "open coffin"},
        {insideCastle, {}, {"OPEN COFFIN", "CLOSE COFFIN"}, "LISTEN", "The castle is utterly silent.", "breathe"},
        {insideChurch, {}, {}, "LISTEN", "Your footsteps echo among the broken pews.", ""},
        {insideChurch, {}, {}, "SMELL", "cold stone and old dust", ""},
        {church, {}, {}, "LISTEN", "No bell rings in the church", ""},
        {monastery, {}, {}, "LISTEN", "Behind the high walls all is silent.", ""},
        {cemetery, {}, {}, "LISTEN", "The wind sighs among the gravestones.", ""},
        {cemetery, {}, {}, "SMELL", "wet earth and rotting leaves", ""},
        {field, {}, {}, "LISTEN", "The wind hisses through the wheat.", ""},
        {field, {}, {}, "SMELL THE WHEAT", "The wheat smells dry and dusty", ""},
        {forestWest, {}, {}, "SMELL", "The forest smells of damp earth and rotting leaves.", ""},
        {forestFarEdge, {}, {}, "LISTEN", "water is running", "creak"},
        {shoppe, {}, {}, "LISTEN", "The wind whistles through the gaps between the planks.", ""},
        {beach, {}, {}, "SMELL THE SEAWEED", "The seaweed stinks of salt and rot.", ""},
        // The kitchen, and its drawer of garlic once it is open.
        {kitchen, {}, {}, "SMELL", "The kitchen smells of cold ashes and dust.", "garlic"},
        {kitchen, {}, {"OPEN DRAWER"}, "SMELL", "The open drawer smells strongly of garlic.", ""},
        {kitchen, {}, {"OPEN DRAWER", "CLOSE DRAWER"}, "SMELL", "cold ashes and dust.", "garlic"},
        // The garlic eaten stays on the breath, wherever it was eaten; not before.
        {church, {thing::garlic}, {"EAT GARLIC"}, "SMELL ME", "Your breath reeks of garlic.", ""},
        {kitchen, {}, {"OPEN DRAWER", "EAT GARLIC", "N"}, "SMELL MYSELF", "Your breath reeks of garlic.", ""},
        {church, {thing::garlic}, {}, "SMELL ME", "The air smells of wet stone.", "breath"},
        {kitchen, {}, {}, "SMELL ME", "The kitchen smells of cold ashes and dust.", "breath"},
        {kitchen, {}, {"OPEN DRAWER", "CLOSE DRAWER"}, "SMELL ME", "cold ashes and dust.", "breath"},
        // Elsewhere the plain answers stay.
        {villageSquare, {}, {}, "SMELL", smellsNothing, ""},
        {church, {}, {}, "LISTEN TO THE SEA", hearsNothing, ""},
    });
}

TEST(TrueAnswers, EveryAnswerHoldsInEveryStateTheGameAllows)
{
    using namespace place;
    play_cases({
        // The boat: climbing in is over at once, so it is never claimed after a look or a walk.
        {beach, {}, {"EXAMINE BOAT"}, "GET IN THE BOAT", "You have no wish to climb into the boat beside the dead man.",
         "already in the boat"},
        {beach, {}, {}, "ENTER BOAT", "and scramble back out on to the sand.", ""},
        {beach, {}, {"ENTER BOAT", "N", "S"}, "GET IN THE BOAT",
         "You have no wish to climb into the boat beside the dead man.", ""},
        {beach, {}, {}, "GET OUT OF THE BOAT", "You are not in the boat.", ""},
        // The monastery door: nobody answers until the bell has brought the Abbot to his slit.
        {monastery, {}, {}, "KNOCK ON THE DOOR", "You knock. Nobody answers.", ""},
        {monastery, {}, {"RING BELL"}, "KNOCK ON THE DOOR", "The man behind the slit is already watching you.",
         "Nobody answers"},
        // The castle door and a key that is not its own.
        {ruinedCastle, {thing::smallKey}, {}, "UNLOCK DOOR WITH KEY", "You have no key that fits it.",
         "You are not holding a key."},
        // A gift not in hand says so, whoever would refuse it; one in hand meets the refusal.
        {gypsyCamp, {}, {}, "GIVE FLOWERS TO LEADER", "You are not carrying any flowers.", "not interested"},
        {gypsyCamp, {}, {}, "GIVE RUBY TO LEADER", "You are not carrying a ruby.", ""},
        {gypsyCamp, {thing::flowers}, {}, "GIVE FLOWERS TO LEADER", "The gypsies look away. They are not interested.", ""},
        {monastery, {}, {"RING BELL"}, "SHOW THE CRUCIFIX TO THE MAN", "You are not carrying a crucifix.", ""},
        {cave, {}, {}, "THROW DAGGER AT WOLF", "You are not carrying a dagger.", "gleaming in triumph"},
        {cave, {thing::dagger}, {}, "THROW DAGGER AT WOLF", "you meet it with the dagger", "swing"},
        // Many things are "them".
        {villageGreen, {thing::flowers}, {}, "GIVE FLOWERS TO MAN", "He does not want them.", ""},
        {cemetery, {thing::beads}, {}, "GIVE BEADS TO WOMAN", "She does not want them.", ""},
        {villageGreen, {thing::crucifix}, {}, "GIVE CRUCIFIX TO MAN", "He does not want it.", ""},
        // The prose: empty bottles at the bridge, a chair still standing in the tavern, the
        // tavern's back door from the green.
        {bridge, {}, {}, "EXAMINE THE MEN", "The men clutch empty bottles.", "clear liquid"},
        {insideTavern, {}, {}, "EXAMINE FURNITURE", "Only one chair still stands, by the bar.", ""},
        {well, {}, {}, "EXAMINE BACK DOOR", "It opens only from within.", ""},
        {well, {}, {}, "LOOK", "The tavern's back door gives onto the green, but it has no handle on this side.", ""},
    });
}

// Where an event changes a thing, its description says so, and says so again once undone.
TEST(TrueAnswers, DescriptionsFollowWhatHasHappened)
{
    using namespace place;
    play_cases({
        {gypsyCamp, {}, {}, "EXAMINE LEADER", "He holds your gaze until you look away.", "grins"},
        {gypsyCamp, {thing::ruby}, {"GIVE RUBY TO LEADER"}, "EXAMINE LEADER", "he grins and nods", "look away"},
        {gypsyCamp, {thing::ruby}, {"GIVE RUBY TO LEADER"}, "EXAMINE GYPSIES", "now they smile when you pass", ""},
        {cave, {thing::dagger}, {}, "EXAMINE DAGGER", "The dagger is very sharp to the touch.", "blood"},
        {cave, {thing::dagger}, {"KILL WOLF"}, "EXAMINE DAGGER", "The wolf's blood has dried dark along the blade.", ""},
        {insideCastle, {}, {}, "EXAMINE COFFIN", "Its lid is plain. It is closed.", "vampire"},
        {insideCastle, {}, {"OPEN COFFIN"}, "EXAMINE COFFIN", "the vampire lies within, watching you. It is open.", ""},
        {insideCastle, {}, {"OPEN COFFIN", "CLOSE COFFIN"}, "EXAMINE COFFIN", "Its lid is plain. It is closed.", "vampire"},
        // The men's own bottles are empty before the rum and after it; the rum is what they pass round.
        {bridge, {}, {}, "EXAMINE BOTTLES", "The bottles the men brought with them are empty", ""},
        {bridge, {thing::rum}, {"GIVE RUM TO MEN"}, "EXAMINE MEN", "The men pass your bottle of rum", ""},
        // The key he threw on the grass lies in sight: his body does not give it up a second time.
        {villageGreen, {}, {"KILL MAN"}, "EXAMINE MAN", "You find:~a small key", ""},
        {villageGreen, {}, {"TALK TO THE MAN", "KILL MAN"}, "EXAMINE MAN", "staring at", "You find"},
    });
}

// The parts of a person or a thing that their descriptions name answer with words of their
// own, not with the whole person's; the parts of those not always there answer while they are.
TEST(TrueAnswers, WhatADescriptionNamesHasItsOwnWords)
{
    using namespace place;
    play_cases({
        {villageGreen, {}, {}, "EXAMINE CLOTHES", "shabby and patched", "humming"},
        {villageGreen, {}, {"KILL MAN"}, "EXAMINE CLOTHES", "shabby and patched", "lies dead"},
        {shoppe, {}, {}, "EXAMINE CLOTHES", "thick with sawdust", "stronger than you"},
        {gypsyCamp, {}, {}, "EXAMINE CLOTHES", "patches of red and yellow", "strong and proud"},
        {beach, {}, {"EXAMINE BOAT"}, "EXAMINE NECK", "two small red marks", "many days"},
        {insideCave, {}, {}, "EXAMINE NECK", "The marks on his neck are old and dark.", "skin and bone"},
        {insideTavern, {}, {}, "EXAMINE CHAIR", "One chair still stands, by the bar", "overturned"},
        {monastery, {}, {}, "EXAMINE PLINTH", "The plinth is a block of grey stone", "too heavy to lift"},
        {monastery, {}, {}, "EXAMINE BELL", "much too heavy to lift from its stone plinth", ""},
        {beach, {}, {}, "EXAMINE SEAWEED", "Dark ribbons of seaweed", ""},
        {field, {}, {}, "EXAMINE HAT", "The scarecrow's hat", ""},
        {monastery, {}, {}, "EXAMINE EYES", "You see no such thing here.", ""},
        {monastery, {}, {"RING BELL"}, "EXAMINE EYES", "piercing blue eyes", ""},
        {insideCastle, {}, {}, "EXAMINE TEETH", "You see no such thing here.", ""},
        {insideCastle, {}, {"OPEN COFFIN"}, "EXAMINE TEETH", "his teeth are sharp", ""},
    });
}

// The morning finishes what the cross began, and the epilogue comes before the last page.
// Each victory is told in its own hour: the stake's by day, the cross's after a night.
TEST(TrueAnswers, EitherVictoryDestroysTheVampireAndEndsWithTheEpilogue)
{
    for (const std::vector<int>& weapons : {std::vector<int>{thing::crucifix}, {thing::crucifix, thing::stake}}) {
        const bool crossAlone = weapons.size() == 1;
        SCOPED_TRACE(crossAlone ? "the crucifix alone" : "the stake and the crucifix");
        new_game();
        type("START");
        set_down(place::insideCastle);
        for (int thing : weapons) carry(thing);
        type("OPEN COFFIN");
        const Reply won = type(crossAlone ? "SHOW CROSS TO VAMPIRE" : "KILL VAMPIRE");
        const std::string text = won.flat();
        const auto dust = text.find("crumbles to dust.");
        const auto leaving = text.find(crossAlone ? "You leave the castle in the grey first light of morning."
                                                  : "You leave the castle by the grey light of the afternoon.");
        const auto sleep = text.find("for the first time in Varnholt you sleep soundly.");
        const auto end = text.find("You have completed this adventure.");
        ASSERT_NE(dust, std::string::npos) << text;
        ASSERT_NE(leaving, std::string::npos) << text;
        ASSERT_NE(sleep, std::string::npos) << text;
        ASSERT_NE(end, std::string::npos) << text;
        EXPECT_LT(dust, leaving);
        EXPECT_LT(sleep, end);
        // Only the night and the morning can bring a dawn, and only the cross alone proves his boast wrong.
        EXPECT_EQ(text.find("dawn") != std::string::npos, crossAlone) << text;
        EXPECT_EQ(text.find("He was wrong.") != std::string::npos, crossAlone) << text;
        EXPECT_TRUE(won.says(victory));
        EXPECT_EQ(where_the_player_is(), place::endCompleted);
    }
}
