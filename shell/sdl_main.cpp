// Varnholt in its window.
#define SDL_MAIN_HANDLED
#include "shell/sdl_game.h"

int main()
{
    initialise_media();
    game_loop();
}
