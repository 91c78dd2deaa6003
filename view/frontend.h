// The few things the core asks of whichever front end it is linked with: the window,
// the terminal edition, or the tests' recorder. Each front end defines these once.
#pragma once

#include <string>

// A finished line has just scrolled into the lowest visible row of the text pane.
void frontend_line_scrolled_in(const std::string& line);
// The pane's lines have changed: redraw the left background and the twenty lines.
void frontend_redraw_pane();
// Draw the picture and label of a location in the right panel (no text).
void frontend_display_picture(int locationToUse);
// Present what has been drawn.
void frontend_update_display();
// "play" starts the music from its beginning, "stop" stops it.
void frontend_music(const std::string& playOrStop);
// The single way the game ends: shut down and leave with status 0, saving nothing.
void frontend_end_game();
