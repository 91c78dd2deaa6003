/*
 * Turns the command line into either an exit status or a decision to play. Options that must be
 * the only request, such as help, version, export and import, are settled first and end the run.
 * What remains goes through a loop that gathers the choices in local copies, handed to the caller
 * only when every word was understood. Which options exist depends on which of the two pointers
 * the caller passes.
 */
#include "native/options.h"

#include <string>

#include "native/saved_game_folder.h"

#ifndef VARNHOLT_VERSION
#error "VARNHOLT_VERSION is set by the build from the project's version"
#endif

namespace {

// Goes to standard output's stream when asked for and to the error stream after a complaint, hence
// `out` as a parameter. With neither `window` nor `text` only --help and --version are listed.
void usage(const char* program, bool window, bool text, std::ostream& out)
{
    if (window) {
        out << "Usage: " << program << " [--mute] [--fullscreen | --window]\n"
            << "       " << program << " --export-save FILE | --import-save FILE\n"
            << "       " << program << " --help | --version\n";
    } else if (text) {
        out << "Usage: " << program << " [--keep-game] [--new-game]\n"
            << "       " << program << " --export-save FILE | --import-save FILE\n"
            << "       " << program << " --help | --version\n";
    } else {
        out << "Usage: " << program << " [--help | --version]\n";
    }
    out << "Varnholt, a text adventure: type short commands such as GO NORTH or TAKE COIN,\n"
        << "and HELP in the game for more. See " << program << "(6).\n";
    if (window) {
        out << "  --mute        start without music (MUSIC ON in the game plays it)\n"
            << "  --fullscreen  start in full screen\n"
            << "  --window      start in a window\n"
            << "The music, full screen and the window's size are remembered from one game to the\n"
            << "next, in $XDG_CONFIG_HOME/varnholt/ (~/.config/varnholt/ by default).\n"
            << "The game in progress is kept after every command, and the first key on the\n"
            << "title page goes back to it, in $XDG_STATE_HOME/varnholt/\n"
            << "(~/.local/state/varnholt/ by default). RESTART and QUIT end it.\n";
    }
    if (text) {
        out << "  --keep-game  keep the game in progress and come back to it, also when the\n"
            << "               commands come from a pipe or a file\n"
            << "  --new-game   start a new game, also when one is kept in progress\n"
            << "At a terminal the game in progress is kept after every command and comes back\n"
            << "at the next start, in $XDG_STATE_HOME/varnholt/ (~/.local/state/varnholt/ by\n"
            << "default); RESTART and QUIT end it. From a pipe or a file every run starts afresh\n"
            << "and nothing is kept.\n";
    }
    if (window || text) {
        out << "  --export-save FILE  write the saved game (SAVE's, in ~/Varnholt/) to FILE, to\n"
            << "                      load on another device or in the browser\n"
            << "  --import-save FILE  make the saved game in FILE yours, in place of the one\n"
            << "                      saved before, if LOAD would take it\n";
    }
}

}  // namespace

int handle_options(int argc, const char* const argv[], const char* program, std::ostream& out, std::ostream& err,
                   WindowOptions* window, TextOptions* text)
{
    // The caller's structs are not touched here, so a start without options keeps whatever they
    // held.
    if (argc <= 1) return -1;
    const std::string first = argv[1];
    // Taking the lone --help and --version here means that past this point either of them in first
    // place has a word after it, so argv[2] can be read at the end.
    if (argc == 2 && first == "--help") {
        usage(program, window, text, out);
        return 0;
    }
    if (argc == 2 && first == "--version") {
        out << program << ' ' << VARNHOLT_VERSION << '\n';
        return 0;
    }
    // The saved game carried to or from another device; nothing else is done.
    if (argc == 3 && (window || text) && first == "--export-save") return export_saved_game(argv[2], err);
    // With the file name missing or a word too many, export and import fall through to the loop,
    // which knows neither and reports the option itself as unknown.
    if (argc == 3 && (window || text) && first == "--import-save") return import_saved_game(argv[2], err);
    // Status 2 marks a command line not understood, apart from the 1 that a failed export or
    // import gives.
    const auto unknown = [&](const std::string& option) {
        err << program << ": unknown option '" << option << "'\n";
        usage(program, window, text, err);
        return 2;
    };
    // Filled in here and copied out only at the end: "--mute --nonsense" returns 2 and leaves the
    // caller's struct as it was.
    WindowOptions asked;
    TextOptions textAsked;
    // For "--help --mute" in the window edition the loop skips the first word and accepts the
    // second, so the check after the loop has to turn it down, naming --mute.
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        // "--help --version" and the like: --help and --version only stand alone, so the
        // word after the first of them is the one not understood.
        if (i == 1 && (option == "--help" || option == "--version")) continue;
        if (window && option == "--mute") {
            asked.mute = true;
        } else if (window && (option == "--fullscreen" || option == "--window")) {
            // Each one overwrites the last: "--fullscreen --window" ends as false, a window. With
            // neither given it stays unset, which is different from false.
            asked.fullScreen = option == "--fullscreen";
        } else if (text && option == "--keep-game") {
            textAsked.keepGame = true;
        } else if (text && option == "--new-game") {
            textAsked.newGame = true;
        } else {
            return unknown(option);
        }
    }
    // Only window options after --help or --version: still not alone.
    if (first == "--help" || first == "--version") return unknown(argv[2]);
    if (window) *window = asked;
    if (text) *text = textAsked;
    return -1;
}
