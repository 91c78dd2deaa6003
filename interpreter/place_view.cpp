/*
 * Tells the player what a place looks like at this moment, in text and then as a picture.
 * describe_place says the description, lists the things in sight, sends the picture and sets
 * placeShown. show_changed_picture reads that flag and sends nothing once it is set; otherwise it
 * compares the present picture with the one handed in as before. Both get their picture from
 * picture_of, which reads the state and changes nothing.
 */
#include "interpreter/place_view.h"

#include <algorithm>
#include <cctype>

#include "world/pictures.h"

namespace {

// The picture a place shows as the world stands: its own, unless the story has changed it.
int picture_number(const GameState& state, int place)
{
    // The first matching entry wins, so the order of the table counts when two things change one
    // place.
    for (const PictureWhileOpen& changed : picturesWhileOpen)
        if (changed.place == place && state.object[changed.thing].closed == Tri::False) return changed.picture;
    return state.location[place].image;
}

}  // namespace

void list_things(Game& g, int place)
{
    std::string text;
    int count = 0;
    for (int i = 1; i < maxObjects; ++i) {
        const Object& o = g.object[i];
        if (o.location != place || !o.visible || !o.list) continue;
        if (++count == 1) text = "You can see:~";
        text += o.descriptionShort + "~";
    }
    // Every entry already ends with "~", so the list needs no closing break of its own.
    if (count > 0) g.narration.say(text, false);
}

void describe_place(Game& g)
{
    const int place = g.player.location;
    g.say(g.location[place].description);
    list_things(g, place);
    g.narration.show_picture(picture_of(g.state, place));
    g.placeShown = true;
}

void show_changed_picture(Game& g, const Picture& before)
{
    if (g.placeShown) return;
    const Picture now = picture_of(g.state, g.player.location);
    if (now != before) g.narration.show_picture(now);
}

Picture picture_of(const GameState& state, int place)
{
    Picture picture;
    const Location& here = state.location[place];
    picture.image = picture_number(state, place);
    picture.label = here.imageLabel;
    std::transform(picture.label.begin(), picture.label.end(), picture.label.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    // An exit value outside 1 to maxLocations - 1 leads to no place and would index past the
    // locations.
    for (const int next : here.exit)
        if (next > 0 && next < maxLocations) picture.nearby.push_back(picture_number(state, next));
    return picture;
}
