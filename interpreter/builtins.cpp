// The game's general verbs, tried only after the system commands and every rule let a line pass.
#include <algorithm>
#include <initializer_list>

#include "interpreter/builtins.h"
#include "interpreter/grammar.h"
#include "interpreter/place_view.h"
#include "interpreter/rules.h"
#include "interpreter/shorthand.h"
#include "interpreter/state_answers.h"
#include "interpreter/words.h"
#include "world/names.h"
#include "world/scenery.h"
#include "world/world.h"

namespace {

// PLAY and STOP where the edition has no music to play.
const char* const noMusic = "This edition of the game has no music.";

// Every one of the twenty name slots takes part, so an empty noun matches an empty slot.
bool named(const Object& o, const std::string& noun)
{
    return std::find(o.name.begin(), o.name.end(), noun) != o.name.end();
}

void examine(Game& g, const std::string& noun)
{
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
        if (o.location == place::carried) {
            text = "You are already carrying the " + objectName + ".";
        } else if (o.location == g.player.location && o.canTake && o.visible) {
            text = untied_on_taking(o).value_or("You take the " + objectName + ".");
            o.location = place::carried;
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
        if (o.location == place::carried) {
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
        if (g.object[i].location != place::carried) continue;
        list += (list.empty() ? "" : "~") + g.object[i].descriptionShort;
    }
    g.say(list.empty() ? "You are not carrying anything." : "You are carrying:~" + list);
}

}  // namespace

void go(Game& g, Direction direction)
{
    const Location& here = g.location[g.player.location];
    moveLocation(g, way_towards(direction).spoken, here.exit[direction], here.exitStatus[direction]);
}

std::string thing_phrase(Game& g, const Command& c)
{
    if (c.all && c.things.empty()) return "ALL";
    // THE MESSAGE ON THE WALL is one thing, though ON could join two.
    if (!c.preposition.empty() && !c.thing().empty()) {
        const std::string whole = c.thing() + " " + c.preposition + (c.second.empty() ? "" : " " + c.second);
        if (names_something_here(g, whole)) return whole;
    }
    return c.thing();
}

bool built_in_commands(Game& g, const Command& c)
{
    if (looks_around(c)) {
        describe_place(g);
        return true;
    }
    if (const auto way = way_of(c)) {
        go(g, way->direction);
        return true;
    }
    // SEARCH UNDER THE BED looks at the bed.
    const std::string noun = thing_phrase(g, c);
    if (c.verb == "EXAMINE") {
        if (!asks_for_a_noun(g, noun, "examine")) examine(g, noun);
    } else if (c.verb == "TAKE") {
        if (!asks_for_a_noun(g, noun, "take")) take(g, noun);
    } else if (c.verb == "DROP") {
        if (!asks_for_a_noun(g, noun, "drop")) drop(g, noun);
    } else if (c.verb == "INVENTORY" && acts_alone(c)) {
        inventory(g);
    } else if (c.verb == "WAIT") {
        g.say("You wait a while. Nothing happens.");
    } else {
        switch (const GameCommand command = game_command(c)) {
        case GameCommand::MusicOn:
        case GameCommand::MusicOff:
            if (!g.narration.plays_music()) {
                g.say(noMusic);
            } else {
                const bool on = command == GameCommand::MusicOn;
                g.narration.music(on);
                g.say(on ? "Music started." : "Music stopped.");
            }
            return true;
        case GameCommand::Restart: g.outcome = Outcome::Restart; return true;
        default: return false;
        }
    }
    return true;
}

void moveLocation(Game& g, const std::string& direction, int exitNumber, const ExitStatus& exitStatus)
{
    if (exitNumber == 0) {
        g.say("You cannot go that way.");
    } else if (!exitStatus.is_open()) {
        g.say(exitStatus.message());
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
        if (i == 0 || g.object[i].location == place::carried || std::find(things.begin(), things.end(), i) != things.end()) continue;
        if (std::find(s.places.begin(), s.places.end(), g.player.location) == s.places.end()) continue;
        if (recognised_rule(g, "TAKE " + g.object[i].name[0], "TAKE", g.object[i].name[0]) != 0) things.push_back(i);
    }
    return things;
}

std::vector<int> things_carried(Game& g)
{
    std::vector<int> things;
    for (int i = 1; i < maxObjects; ++i)
        if (g.object[i].location == place::carried) things.push_back(i);
    return things;
}

void take_object(Game& g, int i)
{
    Object& o = g.object[i];
    const std::string objectName = short_object_name(o.descriptionShort);
    if (o.location == place::carried) {
        g.say("You are already carrying the " + objectName + ".");
    } else if (o.location == g.player.location && o.canTake && o.visible) {
        o.location = place::carried;
        g.say(untied_on_taking(o).value_or("You take the " + objectName + "."));
    } else {
        g.say("You cannot take the " + objectName + ".");
    }
}

void drop_object(Game& g, int i)
{
    Object& o = g.object[i];
    const std::string objectName = short_object_name(o.descriptionShort);
    if (o.location != place::carried) {
        g.say("You are not carrying the " + objectName + ".");
        return;
    }
    o.location = g.player.location;
    g.say("You drop the " + objectName + ".");
}

std::string short_object_name(const std::string& string) { return without_article(string); }

void find_if_examine(Game& g, int objectExamined)
{
    if (objectExamined == 0) return;
    std::string message = "You find:";
    bool found = false;
    for (int i = 1; i < maxObjects; ++i) {
        Object& o = g.object[i];
        // Only what lies hidden with the thing examined: the small key that snapped in the church
        // door, or that he threw on the grass, is not found again on the old man's body.
        if (o.findIfExamine != objectExamined || o.visible || o.location == place::carried ||
            o.location != g.object[objectExamined].location)
            continue;
        o.visible = true;
        o.findIfExamine.reset();
        message += "~" + o.descriptionShort;
        found = true;
    }
    if (found) g.say(message);
}
