// The two programs' command-line options: --help and --version, and nothing else.
#pragma once

#include <ostream>

// Reads the options. Returns -1 when there are none and the game should start; otherwise
// the exit status, after printing the usage (--help, to `out`), the version (--version,
// to `out`) or the usage after a complaint (anything else, to `err`).
int handle_options(int argc, const char* const argv[], const char* program, std::ostream& out, std::ostream& err);
