/*
 * Shows a place out of the world's tables: the description goes into the pane first, then the
 * objects there, and last the picture, before the display is updated.
 */
#include "session/location_view.h"

#include <algorithm>
#include <cctype>

#include "session/in_progress.h"
#include "session/text_pane.h"
#include "world/world.h"

void display_objects(int locationToUse)
{
    std::string text;
    int count = 0;
    for (int i = 1; i < maxObjects; ++i) {
        const Object& o = object[i];
        if (o.location != locationToUse || !o.visible || !o.list) continue;
        // The heading waits for the first object that passes, so a place with none to list adds
        // nothing.
        if (++count == 1) text = "You can see:~";
        text += o.descriptionShort + "~";
    }
    // Every entry already ends with "~", so the list needs no closing break of its own.
    if (count > 0) display_text(1, BLACK, text, font01, true, false);
}

void display_location(int locationToUse)
{
    display_text(1, BLACK, location[locationToUse].description, font01, true, true);
    display_objects(locationToUse);
    screen().display_picture(locationToUse);
    screen().update_display();
}

std::string picture_label(int locationToUse)
{
    std::string label = location[locationToUse].imageLabel;
    // toupper is undefined for negative values other than EOF, hence the unsigned char.
    std::transform(label.begin(), label.end(), label.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return label;
}
