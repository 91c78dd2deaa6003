// The game's general verbs, tried only after the system commands and every rule let a line pass.
#include <algorithm>
#include <initializer_list>

#include "interpreter/builtins.h"
#include "interpreter/place_view.h"
#include "interpreter/rules.h"
#include "interpreter/shorthand.h"
#include "interpreter/state_answers.h"
#include "interpreter/words.h"
#include "world/scenery.h"
#include "world/world.h"

namespace {

struct MovementFamily {
    Direction direction;
    const char* word;
    std::initializer_list<const char*> phrases;
};

// The phrase sets differ on purpose: diagonals take MOVE and HEAD TO THE only with the
// one-word direction, and only they have a hyphenated form.
const MovementFamily movementFamilies[] = {
    {N, "North",
     {"N", "NORTH", "GO NORTH", "GO N", "MOVE NORTH", "MOVE N", "GO TO THE NORTH", "MOVE TO THE NORTH", "HEAD NORTH",
      "HEAD TO THE NORTH"}},
    {NE, "North East",
     {"NE", "NORTH EAST", "NORTH-EAST", "NORTHEAST", "GO NORTH EAST", "GO NE", "GO NORTHEAST", "MOVE NORTHEAST",
      "MOVE NE", "GO TO THE NORTH EAST", "GO TO THE NORTHEAST", "MOVE TO THE NORTH EAST", "MOVE TO THE NORTHEAST",
      "HEAD NORTH EAST", "HEAD TO THE NORTHEAST"}},
    {E, "East",
     {"E", "EAST", "GO EAST", "GO E", "MOVE EAST", "MOVE E", "GO TO THE EAST", "MOVE TO THE EAST", "HEAD EAST",
      "HEAD TO THE EAST"}},
    {SE, "South East",
     {"SE", "SOUTH EAST", "SOUTH-EAST", "SOUTHEAST", "GO SOUTH EAST", "GO SE", "GO SOUTHEAST", "MOVE SOUTHEAST",
      "MOVE SE", "GO TO THE SOUTH EAST", "GO TO THE SOUTHEAST", "MOVE TO THE SOUTH EAST", "MOVE TO THE SOUTHEAST",
      "HEAD SOUTH EAST", "HEAD TO THE SOUTHEAST"}},
    {S, "South",
     {"S", "SOUTH", "GO SOUTH", "GO S", "MOVE SOUTH", "MOVE S", "GO TO THE SOUTH", "MOVE TO THE SOUTH", "HEAD SOUTH",
      "HEAD TO THE SOUTH"}},
    {SW, "South West",
     {"SW", "SOUTH WEST", "SOUTH-WEST", "SOUTHWEST", "GO SOUTH WEST", "GO SW", "GO SOUTHWEST", "MOVE SOUTHWEST",
      "MOVE SW", "GO TO THE SOUTH WEST", "GO TO THE SOUTHWEST", "MOVE TO THE SOUTH WEST", "MOVE TO THE SOUTHWEST",
      "HEAD SOUTH WEST", "HEAD TO THE SOUTHWEST"}},
    {W, "West",
     {"W", "WEST", "GO WEST", "GO W", "MOVE WEST", "MOVE W", "GO TO THE WEST", "MOVE TO THE WEST", "HEAD WEST",
      "HEAD TO THE WEST"}},
    {NW, "North West",
     {"NW", "NORTH WEST", "NORTH-WEST", "NORTHWEST", "GO NORTH WEST", "GO NW", "GO NORTHWEST", "MOVE NORTHWEST",
      "MOVE NW", "GO TO THE NORTH WEST", "GO TO THE NORTHWEST", "MOVE TO THE NORTH WEST", "MOVE TO THE NORTHWEST",
      "HEAD NORTH WEST", "HEAD TO THE NORTHWEST"}},
    {Up, "Up", {"U", "UP", "GO UP", "GO U", "MOVE U", "MOVE UP", "CLIMB U", "CLIMB UP"}},
    {Down, "Down", {"D", "DOWN", "GO DOWN", "GO D", "MOVE D", "MOVE DOWN", "CLIMB D", "CLIMB DOWN"}},
};

// PLAY and STOP where the edition has no music to play.
const char* const noMusic = "This edition of the game has no music.";

// Every one of the twenty name slots takes part, so an empty noun matches an empty slot.
bool named(const Object& o, const std::string& noun)
{
    return std::find(o.name.begin(), o.name.end(), noun) != o.name.end();
}

void examine(Game& g, std::string noun)
{
    // SEARCH UNDER THE BED looks at the bed.
    if (!names_something_here(g, noun) && names_something_here(g, without_leading_prepositions(noun)))
        noun = without_leading_prepositions(noun);
    std::string text;
    int examined = 0;
    // The scan runs on: the highest-numbered object in reach decides what is said.
    for (int i = 1; i < maxObjects; ++i) {
        const Object& o = g.object[i];
        if (!in_reach(o, g.player.location) || !named(o, noun)) continue;
        text = o.descriptionLong;
        examined = i;
        if (o.closed == Tri::False) text += " It is open.";
        if (o.closed == Tri::True) text += " It is closed.";
    }
    // What no object answers may still be something a description names.
    const Scenery* scene = text.empty() ? find_scenery(noun, g.player.location) : nullptr;
    if (scene != nullptr && !scene->text.empty()) text = scene->text;
    // A thing that is not here must not read as one that is here and dull.
    if (text.empty()) text = names_something_here(g, noun) ? "You see nothing special." : "You see no such thing here.";
    g.say(text);
    find_if_examine(g, examined);
}

void take(Game& g, const std::string& noun)
{
    std::string text;
    for (int i = 1; i < maxObjects; ++i) {
        Object& o = g.object[i];
        if (!named(o, noun)) continue;
        const std::string objectName = short_object_name(o.descriptionShort);
        if (o.location == -1) {
            text = "You are already carrying the " + objectName + ".";
        } else if (o.location == g.player.location && o.canTake && o.visible) {
            text = untied_on_taking(o).value_or("You take the " + objectName + ".");
            o.location = -1;
        }
    }
    g.say(text.empty() ? "You cannot take that." : text);
}

void drop(Game& g, const std::string& noun)
{
    std::string text;
    for (int i = 1; i < maxObjects; ++i) {
        Object& o = g.object[i];
        if (!named(o, noun)) continue;
        const std::string objectName = short_object_name(o.descriptionShort);
        if (o.location == -1) {
            text = "You drop the " + objectName + ".";
            o.location = g.player.location;
        }
    }
    g.say(text.empty() ? "You cannot drop that." : text);
}

// A verb by itself asks what it is for: a bare DROP must not drop everything carried.
bool asks_for_a_noun(Game& g, const std::string& noun, const char* verb)
{
    if (!noun.empty()) return false;
    g.say(std::string("What do you want to ") + verb + "?");
    g.talk.askedFor = verb;
    return true;
}

void inventory(Game& g)
{
    std::string list;
    for (int i = 1; i < maxObjects; ++i) {
        if (g.object[i].location != -1) continue;
        list += (list.empty() ? "" : "~") + g.object[i].descriptionShort;
    }
    g.say(list.empty() ? "You are not carrying anything." : "You are carrying:~" + list);
}

}  // namespace

void go(Game& g, Direction direction)
{
    const Location& here = g.location[g.player.location];
    for (const MovementFamily& family : movementFamilies)
        if (family.direction == direction) moveLocation(g, family.word, here.exit[direction], here.exitStatus[direction]);
}

bool go_by_direction(Game& g, const std::string& direction)
{
    const std::string way = direction.compare(0, 4, "THE ") == 0 ? direction.substr(4) : direction;
    for (const MovementFamily& family : movementFamilies) {
        if (!way.empty() && is_one_of(way, family.phrases)) {
            go(g, family.direction);
            return true;
        }
    }
    return false;
}

bool built_in_commands(Game& g, const std::string& input, std::string verb, std::string noun)
{
    if (is_one_of(input, {"LOOK", "L", "LOOK AROUND", "LOOK AROUND ME"})) {
        describe_place(g);
        return true;
    }
    const Location& here = g.location[g.player.location];
    for (const MovementFamily& family : movementFamilies) {
        if (is_one_of(input, family.phrases)) {
            moveLocation(g, family.word, here.exit[family.direction], here.exitStatus[family.direction]);
            return true;
        }
    }
    if (input.compare(0, 7, "LOOK AT") == 0) {
        verb = "EXAMINE";
        noun = noun.size() > 3 ? noun.substr(3) : std::string();
    }
    if (is_one_of(verb, {"EXAMINE", "EXAM", "EX", "INSPECT", "SEARCH", "EXPLORE"})) {
        if (!asks_for_a_noun(g, noun, "examine")) examine(g, noun);
        return true;
    }
    if (input.compare(0, 7, "PICK UP") == 0) {
        verb = "TAKE";
        noun = input.size() > 8 ? input.substr(8) : std::string();
    }
    if (is_one_of(verb, {"TAKE", "GET", "COLLECT", "GRAB"})) {
        if (!asks_for_a_noun(g, noun, "take")) take(g, noun);
    } else if (is_one_of(verb, {"DROP", "RELEASE", "DISCARD"})) {
        if (!asks_for_a_noun(g, noun, "drop")) drop(g, noun);
    } else if (is_one_of(input, {"INVENTORY", "INV", "I"})) {
        inventory(g);
    } else if (is_one_of(input, {"MUSIC ON", "PLAY MUSIC", "MUSIC PLAY", "PLAY THE MUSIC", "PLAY", "MUSIC"})) {
        if (!g.narration.plays_music()) {
            g.say(noMusic);
        } else {
            g.narration.music(true);
            g.say("Music started.");
        }
    } else if (is_one_of(input, {"MUSIC OFF", "STOP MUSIC", "MUSIC STOP", "STOP THE MUSIC", "STOP", "SILENCE"})) {
        if (!g.narration.plays_music()) {
            g.say(noMusic);
        } else {
            g.narration.music(false);
            g.say("Music stopped.");
        }
    } else if (is_one_of(input, {"RE-START", "RESTART", "START AGAIN"})) {
        g.outcome = Outcome::Restart;
    } else if (is_one_of(input, {"Z", "WAIT"})) {
        g.say("You wait a while. Nothing happens.");
    } else {
        return false;
    }
    return true;
}

void moveLocation(Game& g, const std::string& direction, int exitNumber, const std::string& exitStatus)
{
    if (exitNumber == 0) {
        g.say("You cannot go that way.");
    } else if (exitStatus != "Open") {
        g.say(exitStatus);
    } else {
        g.say("You go " + direction + ".");
        g.player.location = exitNumber;
        describe_place(g);
    }
}

std::vector<int> things_to_take(Game& g)
{
    std::vector<int> things;
    for (int i = 1; i < maxObjects; ++i) {
        const Object& o = g.object[i];
        if (o.location != g.player.location || !o.visible || !o.list) continue;
        const std::string name = o.name[0];
        if (o.canTake || recognised_rule(g, "TAKE " + name, "TAKE", name) != 0) things.push_back(i);
    }
    // What the place's description shows and only a rule hands over: the flowers on the green.
    for (const Scenery& s : scenery) {
        const int i = s.sameAs;
        if (i == 0 || g.object[i].location == -1 || std::find(things.begin(), things.end(), i) != things.end()) continue;
        if (std::find(s.places.begin(), s.places.end(), g.player.location) == s.places.end()) continue;
        if (recognised_rule(g, "TAKE " + g.object[i].name[0], "TAKE", g.object[i].name[0]) != 0) things.push_back(i);
    }
    return things;
}

std::vector<int> things_carried(Game& g)
{
    std::vector<int> things;
    for (int i = 1; i < maxObjects; ++i)
        if (g.object[i].location == -1) things.push_back(i);
    return things;
}

void take_object(Game& g, int i)
{
    Object& o = g.object[i];
    const std::string objectName = short_object_name(o.descriptionShort);
    if (o.location == -1) {
        g.say("You are already carrying the " + objectName + ".");
    } else if (o.location == g.player.location && o.canTake && o.visible) {
        o.location = -1;
        g.say(untied_on_taking(o).value_or("You take the " + objectName + "."));
    } else {
        g.say("You cannot take the " + objectName + ".");
    }
}

void drop_object(Game& g, int i)
{
    Object& o = g.object[i];
    const std::string objectName = short_object_name(o.descriptionShort);
    if (o.location != -1) {
        g.say("You are not carrying the " + objectName + ".");
        return;
    }
    o.location = g.player.location;
    g.say("You drop the " + objectName + ".");
}

std::string short_object_name(const std::string& string)
{
    for (const std::string article : {"a ", "an ", "the ", "some "})
        if (string.compare(0, article.size(), article) == 0) return string.substr(article.size());
    return string;
}

void find_if_examine(Game& g, int objectExamined)
{
    if (objectExamined == 0) return;
    std::string message = "You find:";
    bool found = false;
    for (int i = 1; i < maxObjects; ++i) {
        Object& o = g.object[i];
        // Only what lies with the thing examined: the small key that snapped in the church door
        // is not found again on the old man's body.
        if (o.findIfExamine != objectExamined || o.location == -1 || o.location != g.object[objectExamined].location)
            continue;
        o.visible = true;
        o.findIfExamine.reset();
        message += "~" + o.descriptionShort;
        found = true;
    }
    if (found) g.say(message);
}
