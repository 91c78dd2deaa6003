// Varnholt in its window.
#define SDL_MAIN_HANDLED
#include <csignal>
#include <iostream>

#include "native/kept_game.h"
#include "native/options.h"
#include "native/settings.h"
#include "persistence/save_game.h"
#include "window/sdl_game.h"

int main(int argc, char* argv[])
{
    WindowOptions asked;
    if (const int status = handle_options(argc, argv, "varnholt", std::cout, std::cerr, &asked); status >= 0) {
        return status;
    }
    keep_running_past_write_limits();
#ifdef SIGPIPE
    // A display that hangs up while the window still asks for it (a desktop starting or going
    // away) is an error SDL reports and the game answers, not a signal that kills it unsaid.
    std::signal(SIGPIPE, SIG_IGN);
#endif
    try {
        // Everything the window holds is released, and SDL shut down, as this goes.
        WindowGame(asked, state_folder(), settings_folder()).run();
    } catch (const NoDisplay& error) {
        std::cerr << error.what() << '\n';
        return 1;
    } catch (const FatalError& error) {
        report_fatal_error(error);
        return 1;
    }
    return 0;
}
