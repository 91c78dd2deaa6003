/*
 * Settles the command line before any game starts: handle_options either tells its caller to go on
 * or prints one answer and gives the status to exit with. The usage text goes to whichever stream
 * it is handed, so asked-for help and complaints stay apart.
 */
#include "shell/options.h"

#include <string>

#ifndef VARNHOLT_VERSION
#error "VARNHOLT_VERSION is set by the build from the project's version"
#endif

namespace {

void usage(const char* program, std::ostream& out)
{
    out << "Usage: " << program << " [--help | --version]\n"
        << "Varnholt, a text adventure: type short commands such as GO NORTH or TAKE COIN,\n"
        << "and HELP in the game for more. See " << program << "(6).\n";
}

}  // namespace

int handle_options(int argc, const char* const argv[], const char* program, std::ostream& out, std::ostream& err)
{
    if (argc <= 1) return -1;
    const std::string option = argv[1];
    if (argc == 2 && option == "--help") {
        usage(program, out);
        return 0;
    }
    if (argc == 2 && option == "--version") {
        out << program << ' ' << VARNHOLT_VERSION << '\n';
        return 0;
    }
    // "--help --version" and the like: the first word that is not an option on its own.
    const std::string unknown = (option == "--help" || option == "--version") ? argv[2] : option;
    // For "--help --version", argc is 3, so argv[2] exists and "--version" is the word named.
    err << program << ": unknown option '" << unknown << "'\n";
    usage(program, err);
    return 2;
}
