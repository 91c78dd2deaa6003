#include "interpreter/place_view.h"

#include <algorithm>
#include <cctype>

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
}

Picture picture_of(const GameState& state, int place)
{
    Picture picture;
    const Location& here = state.location[place];
    picture.image = here.image;
    picture.label = here.imageLabel;
    std::transform(picture.label.begin(), picture.label.end(), picture.label.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    for (const int next : here.exit)
        if (next > 0 && next < maxLocations) picture.nearby.push_back(state.location[next].image);
    return picture;
}
