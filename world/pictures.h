// The pictures of places that the story changes. While a row's thing stands open, its place
// shows the row's picture in place of its own; the first row that holds is shown. The files
// are locationPicture01.png to locationPicture<pictureCount>.png; the places' own pictures
// are numbered first, in the location table.
#pragma once

#include "world/names.h"

struct PictureWhileOpen {
    int place;
    int thing;  // the picture shows while this thing is open
    int picture;
};

inline constexpr PictureWhileOpen picturesWhileOpen[] = {
    // The coffin lid slid off onto the floor, and him lying inside.
    {place::insideCastle, thing::coffin, 29},
};

constexpr int pictureCount = 29;
