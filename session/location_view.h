// What arriving at a place shows: its description and visible objects in the pane,
// then its picture and label.
#pragma once

#include <string>

void display_location(int locationToUse);
void display_objects(int locationToUse);
// The label under a place's picture, in capitals as every front end shows it.
std::string picture_label(int locationToUse);
