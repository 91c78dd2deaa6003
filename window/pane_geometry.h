// Where the window draws the text pane, in the book's 1600 x 900 pixels, and in what ink
// and type: the window's own business, which the game's pane of lines knows nothing of.
#pragma once

#include <array>

#include "session/pane_contents.h"

struct TextArea {
    int xLeft = 0;
    int yBottom = 0;
    int maxChars = 0;
    int maxLines = 0;
    int lineGap = 0;
};

struct Colour {
    unsigned char r = 0, g = 0, b = 0;
};
constexpr Colour BLACK{0, 0, 0};
// The prompt and the command line: black too, whatever the name says.
constexpr Colour GREY{0, 0, 0};

// The pane is drawn in font01; the prompt, the command line and the picture's label in the others.
enum FontId { font01 = 1, font02, font03, font04 };

constexpr int maxTextAreas = 1;

// Where pane 1 stands on the screen and how it wraps; entry 0 is never used.
inline constexpr std::array<TextArea, maxTextAreas + 1> textArea{
    TextArea{}, TextArea{130, 900 - 148, paneMaxChars, paneMaxLines, 33}};
