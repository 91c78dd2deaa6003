/*
 * Turns a picture's number into its file name and a title-page key into the page that follows,
 * keeping no state between calls.
 */
#include "session/book.h"

#include <cstdio>

std::string picture_file(int picture)
{
    char name[32];
    std::snprintf(name, sizeof name, "locationPicture%02d.png", picture);
    return name;
}

std::optional<TitlePage> title_page_after(TitlePage shown, char key)
{
    if (key == instructionsKey && shown != TitlePage::instructions) return TitlePage::instructions;
    if (key == creditsKey && shown != TitlePage::credits) return TitlePage::credits;
    return std::nullopt;
}
