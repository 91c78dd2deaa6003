// The words a seasoned player types (X, Z, WAIT, G, AGAIN, IT and the titles of people),
// and the scenery that answers EXAMINE for everything the descriptions name.
#include <algorithm>
#include <array>
#include <cctype>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game_session.h"
#include "world/names.h"
#include "world/scenery.h"

namespace {

std::string success(int rule) { return book()[rule].successText; }

std::string printed(const Reply& reply)
{
    std::string text;
    for (const std::string& line : reply.lines) text += line + "\n";
    return text;
}

const std::vector<std::string> toTheGreen = {"START", "EXAMINE TABLE", "TAKE HAIRPIN", "OPEN DOOR", "S",
                                             "PICK LOCK", "OPEN DOOR", "S", "W"};

std::vector<std::string> then(std::vector<std::string> lines, const std::vector<std::string>& more)
{
    lines.insert(lines.end(), more.begin(), more.end());
    return lines;
}

TEST(Conventions, ShorthandAsAnExperiencedPlayerTypesIt)
{
    const std::string table = "The table is very old, and furred with dust from years of disuse.";
    const std::string wait = "You wait a while. Nothing happens.";
    struct Case {
        std::vector<std::string> before;
        std::string command;
        std::string says;
    };
    const std::vector<Case> cases = {
        {{"START"}, "X TABLE", table + "~~You find:~a hairpin"},
        {{"START"}, "X OLD WOODEN TABLE", table + "~~You find:~a hairpin"},  // the scenery's name for it
        {{"START"}, "Z", wait},
        {{"START"}, "WAIT", wait},
        {{}, "G", "You have done nothing yet to do again."},
        {{"START", "OPEN DOOR"}, "G", "The door is already open."},
        {{"START", "OPEN DOOR"}, "AGAIN", "The door is already open."},
        {{"START", "Z", "G"}, "G", wait},  // G repeats what G repeated
        {{"START", "X TABLE", "EXAMINE HAIRPIN"}, "TAKE IT", "You take the hairpin."},
        {{"START", "X TABLE", "TAKE HAIRPIN", "LOOK", "I"}, "DROP IT", "You drop the hairpin."},  // kept over lines naming nothing
        {{"START", "X TABLE", "X HAIRPIN"}, "X IT", "The hairpin is very old, and bent slightly out of shape."},
        {{"START"}, "TAKE IT", "You cannot take that."},  // nothing named yet
        {toTheGreen, "TALK TO VICAR", success(1)},
        {then(toTheGreen, {"X MAN"}), "TALK TO HIM", success(1)},
        {then(toTheGreen, {"X WILD FLOWERS"}), "PICK THEM", success(16)},
        {then(toTheGreen, {"X GRASS"}), "TAKE IT", "You cannot take that."},
    };
    for (const Case& c : cases) {
        new_game();
        for (const std::string& line : c.before) type(line);
        const Reply reply = type(c.command);
        EXPECT_TRUE(reply.says(c.says)) << c.command << " after " << c.before.size() << " commands printed:\n"
                                        << printed(reply);
    }
}

// A rule that answers the words as typed keeps them: the shorthand is only for what no rule knows.
TEST(Conventions, ARuleForTheWordsAsTypedAnswersFirst)
{
    for (const std::string& words : {std::string("TAKE IT"), std::string("G"), std::string("X TABLE")}) {
        new_game();
        book()[149].input[0] = words;
        book()[149].successText = "A rule of its own for these words.";
        type("START");
        type("EXAMINE HAIRPIN");
        EXPECT_TRUE(type(words).says("A rule of its own for these words.")) << words;
        EXPECT_EQ(game().object[thing::hairpin].location, place::bedroom) << words;
        book()[149] = Action{};
    }
}

// The last thing named is kept by the core, so a new game starts with nothing named and nothing to repeat.
TEST(Conventions, ANewGameForgetsWhatWasNamedAndDone)
{
    new_game();
    type("START");
    type("X TABLE");
    new_game();
    EXPECT_TRUE(type("G").says("You have done nothing yet to do again."));
    type("START");
    EXPECT_TRUE(type("X IT").says("You see no such thing here."));
}

// ---- Everything a description names answers ---------------------------------------------

std::string upper(std::string text)
{
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// Every place's description, with the texts the rules give it later, and the things those
// texts name, picked out by hand. A noun must appear in the texts, so the list cannot drift
// from them, and EXAMINE must answer it with something of its own.
TEST(Scenery, EveryThingAPlaceDescriptionNamesAnswers)
{
    using namespace place;
    const std::vector<std::pair<int, std::vector<std::string>>> named = {
        {bedroom, {"BEDROOM", "INN", "BED", "WOODEN TABLE", "AIR", "SMELL", "MOULD", "DOOR"}},
        {kitchen, {"KITCHEN", "INN", "DUST", "SURFACE", "DRAWER", "WALL", "DOOR", "BEDROOM"}},
        {outsideInn, {"INN", "VILLAGE", "PATHS", "GREEN"}},
        {villageGreen, {"GREEN", "GRASS", "WILD FLOWERS", "WIND", "PATHS", "INN", "FOREST", "FIELD"}},
        {forestEdge, {"FOREST", "TREES", "SKY", "PATHS", "GREEN"}},
        {forestWest, {"FOREST", "TREES", "PATHS"}},
        {forestSouthWest, {"FOREST", "TREES", "PATHS"}},
        {forestByCave, {"FOREST", "TREES", "PATHS"}},
        {forestSouth, {"FOREST", "TREES", "PATHS"}},
        {forestFarEdge, {"FOREST", "TREES", "WATER", "PATH"}},
        {ruinedCastle, {"CASTLE", "DOOR", "PATH", "BRIDGE"}},
        {upperRiver, {"RIVER", "MAIN RIVER", "TRIBUTARY", "PATH", "FOREST"}},
        {bridge, {"BRIDGE", "TRIBUTARY", "MAIN RIVER"}},
        {lowerRiver, {"RIVER", "SEAGULLS", "PATH", "BANK"}},
        {beach, {"BEACH", "SEA", "SEAGULLS", "SAND", "CARRION", "PATH", "RIVER"}},
        {cave, {"CAVE", "FOREST", "TRAIL", "GROUND", "PATH"}},
        {insideCave, {"CAVE", "MESSAGE", "WALL", "CHALK"}},
        {insideCastle, {"CASTLE", "STONE", "DOOR", "COFFIN", "CORNER"}},
        {villageSquare, {"VILLAGE SQUARE", "PATHS"}},
        {tavern, {"TAVERN", "SQUARE", "PATH"}},
        {shoppe, {"WORKSHOP", "BUILDING", "WOOD", "PATHS", "CARPENTER", "DIRT"}},
        {well, {"GREEN", "WELL", "VILLAGE", "PATHS", "SHAFT"}},
        {church, {"CHURCH", "DOOR", "PATHS", "CEMETERY", "VILLAGE"}},
        {insideChurch, {"CHURCH", "DUST", "ALTAR", "PEWS", "STAINED GLASS", "LIGHT", "DOOR"}},
        {cemetery, {"CEMETERY", "EPITAPHS", "PATHS", "WOMAN", "GRAVESTONES", "EVIL"}},
        {monastery, {"MONASTERY", "GATE", "DOOR", "BELL", "PLINTH", "PATH", "CEMETERY"}},
        {grove, {"GROVE", "CLEARING", "FOOTPRINTS", "EARTH", "CHILDREN", "PATHS"}},
        {field, {"FIELD", "WHEAT", "SCARECROW", "WEATHER", "PATHS"}},
        {gypsyCamp, {"CAMP", "CARAVAN", "CHICKENS", "PATHS", "GYPSIES", "LEADER", "BEADS", "HAND"}},
        {insideTavern, {"TAVERN", "FURNITURE", "SHELF", "BAR", "BOTTLES", "RUM", "BACK DOOR"}},
        {bottomOfWell, {"WELL", "WATER"}},
    };
    new_game();
    type("START");
    std::vector<int> walked;
    for (const auto& [where, nouns] : named) {
        walked.push_back(where);
        std::string texts = upper(game().location[where].description);
        for (const Action& a : rules())
            if (a.recLocation[0] == where)
                for (const std::string& changed : a.successChangeLocationText) texts += " " + upper(changed);
        for (const std::string& noun : nouns) {
            EXPECT_NE(texts.find(noun), std::string::npos) << noun << " is not named at place " << where;
            game().player.location = where;
            const Reply reply = type("EXAMINE " + noun);
            EXPECT_FALSE(reply.says("You see nothing special.") || reply.says("I do not understand."))
                << "EXAMINE " << noun << " at place " << where << ":\n" << printed(reply);
        }
    }
    // Every place of the story is walked; the journal and the two end pages name nothing to look at.
    for (int where = 1; where <= lastPlace; ++where) {
        const bool storyPlace = where != journal && where != endFailed && where != endCompleted;
        EXPECT_EQ(std::count(walked.begin(), walked.end(), where), storyPlace ? 1 : 0) << "place " << where;
    }
}

// The things the objects' own descriptions point at, where those objects lie.
TEST(Scenery, ThingsTheObjectsDescriptionsNameAnswer)
{
    struct Case {
        int thing;
        std::vector<std::string> nouns;
        std::string first;  // what brings the thing into sight, if it is hidden
    };
    const std::vector<Case> cases = {
        {thing::table, {"DUST"}, ""},
        {thing::bed, {"BED MITES"}, ""},
        {thing::rowingBoat, {"FOOTPRINTS"}, ""},
        {thing::deadManInBoat, {"NECK", "MARKS"}, "EXAMINE BOAT"},
        {thing::mould, {"WALLS"}, ""},
        {thing::men, {"BOTTLES", "ALCOHOL"}, ""},
        {thing::bodyInCave, {"NECK"}, ""},
        {thing::oldMan, {"EYES", "BEGGAR"}, ""},
        {thing::deadOldMan, {"EYES", "BEGGAR"}, "KILL MAN"},
        {thing::mould, {"STENCH"}, ""},
        {thing::bodyInCave, {"FACE"}, ""},
        {thing::well, {"BUCKET"}, ""},
        {thing::gate, {"SLIT"}, ""},
        {thing::scarecrow, {"BIRDS"}, ""},
        {thing::carpenter, {"CLOTHES"}, ""},
        {thing::woman, {"CLOTHES", "TEETH"}, ""},
        {thing::gypsies, {"CLOTHES"}, ""},
    };
    new_game();
    type("START");
    for (const Case& c : cases) {
        const std::string text = upper(game().object[c.thing].descriptionLong);
        game().player.location = game().object[c.thing].location;
        if (!c.first.empty()) type(c.first);
        for (const std::string& noun : c.nouns) {
            EXPECT_NE(text.find(noun), std::string::npos) << noun << " is not named by thing " << c.thing;
            const Reply reply = type("EXAMINE " + noun);
            EXPECT_FALSE(reply.says("You see nothing special.") || reply.says("I do not understand."))
                << "EXAMINE " << noun << " beside thing " << c.thing << ":\n" << printed(reply);
        }
    }
}

// The things that the answers to EXAMINE name in their turn: the hearth the kitchen's
// answer mentions, the saint in the church window, the poppies the flowers turn out to be.
TEST(Scenery, ThingsTheAnswersNameAnswerInTurn)
{
    using namespace place;
    struct Case {
        int where;
        std::string command;  // an answer that names the nouns
        std::vector<std::string> nouns;
    };
    const std::vector<Case> cases = {
        {bedroom, "EXAMINE WINDOW", {"ROOFTOPS"}},
        {bedroom, "EXAMINE BEDROOM", {"ROOF"}},
        {kitchen, "EXAMINE KITCHEN", {"HEARTH"}},
        {outsideInn, "EXAMINE INN", {"SHUTTERS"}},
        {villageGreen, "EXAMINE FLOWERS", {"POPPIES"}},
        {villageSquare, "EXAMINE SQUARE", {"DOOR"}},
        {shoppe, "EXAMINE WORKSHOP", {"BUILDING", "PLANKS"}},
        {insideChurch, "EXAMINE ALTAR", {"CLOTH", "RAGS", "RELIC"}},
        {insideChurch, "EXAMINE STAINED GLASS", {"SAINT", "BEADS"}},
        {insideChurch, "EXAMINE DUST", {"FOOTPRINTS"}},
        {monastery, "EXAMINE MONASTERY", {"WINDOWS", "WALLS"}},
        {monastery, "EXAMINE GATE", {"SLIT"}},
        {gypsyCamp, "EXAMINE CARAVAN", {"DOOR"}},
        {gypsyCamp, "EXAMINE CAMP", {"TENTS", "FIRE"}},
        {ruinedCastle, "EXAMINE CASTLE", {"WALLS"}},
        {bottomOfWell, "EXAMINE WELL", {"WALLS", "SKY"}},
    };
    new_game();
    type("START");
    for (const Case& c : cases) {
        game().player.location = c.where;
        const std::string answer = upper(type(c.command).flat());
        for (const std::string& noun : c.nouns) {
            EXPECT_NE(answer.find(noun), std::string::npos) << c.command << " does not name " << noun;
            const Reply reply = type("EXAMINE " + noun);
            EXPECT_FALSE(reply.says("You see nothing special.") || reply.says("I do not understand."))
                << "EXAMINE " << noun << " at place " << c.where << ":\n" << printed(reply);
        }
    }
}

// The player and the journal have answers of their own wherever the story goes.
TEST(Scenery, ThePlayerAndTheJournalAnswerEverywhere)
{
    new_game();
    for (int where : {place::journal, place::bedroom, place::forestByCave, place::insideCastle, place::bottomOfWell}) {
        game().player.location = where;
        EXPECT_TRUE(type("X ME").says("You are a private investigator")) << "place " << where;
        EXPECT_TRUE(type("EXAMINE MYSELF").says("You are a private investigator")) << "place " << where;
        EXPECT_TRUE(type("EXAMINE JOURNAL").says("a thing that walks when the lamps are out")) << "place " << where;
        EXPECT_TRUE(type("X THE JOURNAL").says("a thing that walks when the lamps are out")) << "place " << where;
    }
}

// The castle's walls: grim from within, ruinous from without; and the door, seen from
// within, is never said to be open or shut, for it can be either.
TEST(Scenery, TheCastleReadsRightFromEachSide)
{
    new_game();
    type("START");
    game().player.location = place::ruinedCastle;
    const Reply outside = type("EXAMINE WALLS");
    EXPECT_FALSE(outside.says("close in about you")) << outside.flat();
    EXPECT_TRUE(outside.says("cracked")) << outside.flat();
    game().player.location = place::insideCastle;
    EXPECT_TRUE(type("EXAMINE WALLS").says("seems to close in about you"));
    const std::string door = type("EXAMINE DOOR").flat();
    EXPECT_EQ(door.find("open"), std::string::npos) << door;
    EXPECT_EQ(door.find("shut"), std::string::npos) << door;
    EXPECT_EQ(door.find("closed"), std::string::npos) << door;
}

// Every way out that the map has is named by the place's description, and by every text a
// rule puts in its place; and no description sends the player a way the map does not have.
TEST(Exits, EveryPlaceNamesEveryWayOutAndNoOther)
{
    const std::array<std::string, directionCount> words = {"NORTH", "NORTH-EAST", "EAST", "SOUTH-EAST", "SOUTH",
                                                           "SOUTH-WEST", "WEST", "NORTH-WEST", "UP", "DOWN"};
    new_game();
    for (int where = 1; where <= lastPlace; ++where) {
        std::vector<std::string> texts = {game().location[where].description};
        for (const Action& a : rules())
            if (a.recLocation[0] == where)
                for (const std::string& changed : a.successChangeLocationText)
                    if (!changed.empty()) texts.push_back(changed);
        for (const std::string& text : texts) {
            // Whole words only, so that NORTH-EAST does not also count as NORTH and EAST.
            std::set<std::string> named;
            std::string word;
            for (const char c : upper(text) + " ") {
                if (std::isalpha(static_cast<unsigned char>(c)) || c == '-') {
                    word += c;
                } else {
                    named.insert(word);
                    word.clear();
                }
            }
            for (int d = 0; d < directionCount; ++d) {
                const bool way = game().location[where].exit[d] != 0;
                EXPECT_EQ(named.count(words[d]) == 1, way)
                    << "place " << where << (way ? " does not name " : " names ") << words[d] << ": " << text;
            }
        }
    }
}

// Scenery answers only where no object does, and only at its own places.
TEST(Scenery, ObjectsKeepTheirOwnWordsAndSceneryStaysAtHome)
{
    new_game();
    type("START");
    EXPECT_TRUE(type("EXAMINE TABLE").says("The table is very old"));  // not the tavern's tables
    game().player.location = place::insideTavern;
    EXPECT_TRUE(type("EXAMINE TABLES").says("Tables, chairs and stools lie overturned"));
    game().player.location = place::insideChurch;
    EXPECT_TRUE(type("X THE STAINED GLASS").says("The stained glass shows a saint"));
    game().player.location = place::villageSquare;
    EXPECT_TRUE(type("X STAINED GLASS").says("You see no such thing here."));
    for (const Scenery& s : scenery) {
        EXPECT_FALSE(s.places.empty()) << s.names.front();
        EXPECT_NE(s.text.empty(), s.sameAs == 0) << s.names.front() << ": a text or an object, not both";
    }
}

}  // namespace

// ---- Nothing gone or unseen acts ------------------------------------------------------------

TEST(GoneOrUnseen, TheDeadTheUnseenAndTheGivenAwayDoNothing)
{
    new_game();
    const std::string garlicEaten = book()[124].successText;
    for (const char* line : {"START", "OPEN DOOR", "S"}) type(line);
    // The garlic still shut in the drawer.
    EXPECT_TRUE(type("EAT GARLIC").says("You see no such thing here."));
    EXPECT_EQ(game().object[thing::garlic].location, place::kitchen);
    type("OPEN DRAWER");
    type("CLOSE DRAWER");
    EXPECT_FALSE(type("EAT GARLIC").says(garlicEaten));
    // Seen, it is eaten once, and then it is gone.
    type("OPEN DRAWER");
    EXPECT_TRUE(type("EAT GARLIC").says(garlicEaten));
    EXPECT_TRUE(type("EAT GARLIC").says("You see no such thing here."));

    // The rum handed to the men at the bridge is theirs: neither looked at nor opened as ours.
    new_game();
    type("START");
    game().player.location = place::bridge;
    game().object[thing::rum].location = place::carried;
    game().object[thing::rum].visible = true;
    EXPECT_TRUE(type("GIVE RUM TO MEN").says("You may pass, friend."));
    EXPECT_TRUE(type("EXAMINE BOTTLE").says("The bottles the men brought with them are empty"));
    EXPECT_FALSE(type("OPEN BOTTLE").says(book()[44].successText));
    EXPECT_TRUE(type("EXAMINE MEN").says("now that they have their rum they pay you no heed"));
}
