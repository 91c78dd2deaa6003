// What every edition lays out the same, said once: the book's own pixels, where the command
// line's caret stands, where a place's picture and its label go, and the title pages' keys.
// The window draws by these numbers; the page reads them from the core and places its
// elements by them.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

// The book, 1600 x 900 pixels, which the window and the page scale as a whole.
constexpr int bookWidth = 1600;
constexpr int bookHeight = 900;

// The command line's caret: at caretStartX on an empty line, caretAdvance further for each
// character before it, its top at caretTop. The typed line's top-left corner is at
// (commandLineX, commandLineY).
constexpr int caretStartX = 158;
constexpr int caretAdvance = 15;
constexpr int caretTop = bookHeight - 111;
constexpr int commandLineX = 156;
constexpr int commandLineY = bookHeight - 117;
constexpr int caret_x(std::size_t cursor) { return caretStartX + caretAdvance * static_cast<int>(cursor); }

// A place's picture, drawn at 1.25 times its size (the fraction dropped) and centred on
// (pictureCentreX, pictureCentreY); its label centred on pictureCentreX at labelCentreY.
constexpr int pictureCentreX = bookWidth / 2 + bookWidth / 4 - 36;
constexpr int pictureCentreY = bookHeight / 2 - 64;
constexpr int labelCentreY = bookHeight / 2 + 186;
constexpr int picture_shown_size(int fileSize) { return fileSize * 5 / 4; }
// The picture's file among the assets: "locationPicture07.png" for picture 7.
std::string picture_file(int picture);

// The title pages: I shows the instructions and C the credits; the same key again, or any
// other, starts the game.
enum class TitlePage { title, instructions, credits };
constexpr char instructionsKey = 'I';
constexpr char creditsKey = 'C';
// The page a key (a capital) shows next on the title pages; none when it starts the game.
std::optional<TitlePage> title_page_after(TitlePage shown, char key);
// Where a game is kept in progress, the key the title pages name for going back to it. Every
// key that starts the game does so; this is the one offered.
constexpr char continueKey = '\r';
constexpr const char* continueKeyName = "Enter";
