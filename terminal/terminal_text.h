// What the terminal edition prints, made safe to print.
#pragma once

#include <string>
#include <string_view>

// A text as it may reach the terminal: texts can come from a file anyone could have edited
// (a loaded game) or from what was pasted earlier, so no control character passes (it could
// clear the screen or retitle the window), and no character that turns the direction of the
// text (U+202A to U+202E, U+2066 to U+2069), which could make a line read other than it is.
std::string shown_at_terminal(std::string_view text);
