// What arriving at a place shows: its description and visible objects in the pane,
// then its picture and label.
#pragma once

void display_location(int locationToUse);
void display_objects(int locationToUse);
