// Varnholt in its window.
#define SDL_MAIN_HANDLED
#include <iostream>

#include "shell/options.h"
#include "shell/sdl_game.h"

int main(int argc, char* argv[])
{
    // A status of 0 or more ends the program here, before initialise_media or game_loop runs.
    if (const int status = handle_options(argc, argv, "varnholt", std::cout, std::cerr); status >= 0) return status;
    initialise_media();
    game_loop();
}
