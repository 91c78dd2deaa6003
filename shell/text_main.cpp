// The terminal edition: the same game with plain text in and out, for scripting, testing,
// accessibility and play over a remote shell. It prints every line of the text pane as it
// scrolls into view, exactly as the window would show it.
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

#include "interpreter/parser.h"
#include "shell/game.h"
#include "shell/line_input.h"
#include "shell/options.h"
#include "view/frontend.h"
#include "view/location_view.h"
#include "view/text_pane.h"
#include "world/world.h"

#ifdef _WIN32
#include <windows.h>

// The console's own code pages, given back when the game ends.
static UINT consoleOutputPage = 0, consoleInputPage = 0;
#endif

// A loaded game's texts come from a file anyone could have edited: no control character
// in them reaches the terminal, where it could clear the screen or retitle the window.
void frontend_line_scrolled_in(const std::string& line)
{
    std::string shown;
    shown.reserve(line.size());
    for (std::size_t i = 0; i < line.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(line[i]);
        if (c < 0x20 || c == 0x7f) continue;
        // U+0080 to U+009F, the second set of controls, in UTF-8.
        if (c == 0xc2 && i + 1 < line.size() && static_cast<unsigned char>(line[i + 1]) < 0xa0 &&
            static_cast<unsigned char>(line[i + 1]) >= 0x80) {
            ++i;
            continue;
        }
        shown += line[i];
    }
    std::cout << shown << '\n';
}
void frontend_redraw_pane() {}
void frontend_display_picture(int) {}
void frontend_update_display() { std::cout.flush(); }
void frontend_music(const std::string&) {}

void frontend_end_game()
{
    std::cout.flush();
    std::exit(0);
}

int main(int argc, char* argv[])
{
    if (const int status = handle_options(argc, argv, "varnholt-text", std::cout, std::cerr); status >= 0) return status;
#ifdef _WIN32
    // The console shows the journal's curly quotes as they are written, in UTF-8, and takes
    // typed lines the same way; it goes back to its own code page when the game ends.
    consoleOutputPage = GetConsoleOutputCP();
    consoleInputPage = GetConsoleCP();
    SetConsoleOutputCP(CP_UTF8);
    SetConsoleCP(CP_UTF8);
    std::atexit([] {
        // Zero: no console at all (output to a file or a pipe), and nothing to give back.
        if (consoleOutputPage) SetConsoleOutputCP(consoleOutputPage);
        if (consoleInputPage) SetConsoleCP(consoleInputPage);
    });
#endif
    std::ios::sync_with_stdio(false);
    for (;;) {
        initialise_world();
        initialise_text_area();
        display_location(player.location);
        restartRequested = false;
        std::string line;
        for (;;) {
            // Each answer is out before the game waits for the next line, at a terminal and
            // over a pipe alike: a program playing the game reads the answer, then writes.
            std::cout.flush();
            if (!read_command_line(line)) {
                std::cout.flush();
                return 0;
            }
            std::string inputString;
            for (char key : line) command_line_key(inputString, key);
            command_line_enter(inputString);
            if (restartRequested) break;
        }
    }
}
