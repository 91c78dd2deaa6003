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
// The ink of every text the window draws (the pane, the prompt, the command line, the label),
// and the black behind the title pages and around the book in full screen.
constexpr Colour BLACK{0, 0, 0};
// The book's paper, for a character under the caret.
constexpr Colour paperColour{0xef, 0xe5, 0xcc};

// The pane's lines, the ">" prompt and the command line are the same typewriter face at the
// same size, each opened on its own; the picture's label is in the other face.
enum FontId { paneFont = 1, promptFont, commandLineFont, labelFont };

constexpr int maxTextAreas = 1;

// Where pane 1 stands on the screen and how it wraps; entry 0 is never used.
inline constexpr std::array<TextArea, maxTextAreas + 1> textArea{
    TextArea{}, TextArea{130, 900 - 148, paneMaxChars, paneMaxLines, 33}};
