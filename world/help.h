// The two lines of the help page that speak of what only some editions have: the music and
// the screen mode. An edition without them leaves them out (see for_this_edition).
#pragma once

#include <string>

inline const std::string musicHelpLine = "~PLAY/STOP (music on/off)";
inline const std::string screenModeHelpLine = "~~Press F12 to toggle screen mode.";
