// Varnholt in its window.
#define SDL_MAIN_HANDLED
#include <iostream>

#include "persistence/save_game.h"
#include "native/kept_game.h"
#include "native/options.h"
#include "window/sdl_game.h"
#include "window/sdl_view.h"

int main(int argc, char* argv[])
{
    WindowOptions asked;
    if (const int status = handle_options(argc, argv, "varnholt", std::cout, std::cerr, &asked); status >= 0) {
        return status;
    }
    keep_running_past_write_limits();
    if (const auto folder = state_folder()) keep_games_in(*folder);
    initialise_settings(asked);
    try {
        initialise_media();
        game_loop();
    } catch (const NoDisplay& error) {
        std::cerr << error.what() << '\n';
        return 1;
    } catch (const FatalError& error) {
        report_fatal_error(error);
        return 1;
    }
    return 0;
}
