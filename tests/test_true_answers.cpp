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
        // Elsewhere the plain answers stay.
        {kitchen, {}, {}, "SMELL", smellsNothing, ""},
        {church, {}, {}, "LISTEN", hearsNothing, ""},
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
        {insideTavern, {}, {}, "EXAMINE CHAIR", "Only one chair still stands, by the bar.", ""},
        {well, {}, {}, "EXAMINE BACK DOOR", "It opens only from within.", ""},
        {well, {}, {}, "LOOK", "The tavern's back door gives onto the green, but it has no handle on this side.", ""},
    });
}

// The morning finishes what the cross began, and the epilogue comes before the last page.
TEST(TrueAnswers, EitherVictoryDestroysTheVampireAndEndsWithTheEpilogue)
{
    for (const std::vector<int>& weapons : {std::vector<int>{thing::crucifix}, {thing::crucifix, thing::stake}}) {
        SCOPED_TRACE(weapons.size() == 1 ? "the crucifix alone" : "the stake and the crucifix");
        new_game();
        type("START");
        set_down(place::insideCastle);
        for (int thing : weapons) carry(thing);
        type("OPEN COFFIN");
        const Reply won = type(weapons.size() == 1 ? "SHOW CROSS TO VAMPIRE" : "KILL VAMPIRE");
        const std::string text = won.flat();
        const auto dust = text.find("crumbles to dust.");
        const auto morning = text.find("You leave the castle in the grey first light of morning.");
        const auto sleep = text.find("for the first time in Varnholt you sleep soundly.");
        const auto end = text.find("You have completed this adventure.");
        ASSERT_NE(dust, std::string::npos) << text;
        ASSERT_NE(morning, std::string::npos) << text;
        ASSERT_NE(sleep, std::string::npos) << text;
        ASSERT_NE(end, std::string::npos) << text;
        EXPECT_LT(dust, morning);
        EXPECT_LT(sleep, end);
        EXPECT_TRUE(won.says(victory));
        EXPECT_EQ(where_the_player_is(), place::endCompleted);
    }
}
