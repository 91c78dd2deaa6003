#include "shell/line_input.h"

#include <cstdlib>
#include <iostream>

#include "shell/game.h"

#ifdef _WIN32
#include <cstdio>
#include <io.h>
#else
#include <unistd.h>
#endif

#ifdef VARNHOLT_LINE_EDITING
#include <editline/readline.h>
#endif

namespace {

bool standard_input_is_terminal()
{
#ifdef _WIN32
    return _isatty(_fileno(stdin)) != 0;
#else
    return isatty(STDIN_FILENO) != 0;
#endif
}

// The line is typed into the command line as it is read, so however long it is, no more
// than the 36 characters that can count are ever held.
bool read_plain_line(std::string& line, bool prompt)
{
    if (prompt) std::cout << "> " << std::flush;
    line.clear();
    std::streambuf* in = std::cin.rdbuf();
    bool readAny = false;
    for (int c; (c = in->sbumpc()) != std::char_traits<char>::eof();) {
        readAny = true;
        if (c == '\n') return true;
        command_line_key(line, static_cast<char>(c));
    }
    return readAny;  // a last line without a line break still counts
}

#ifdef VARNHOLT_LINE_EDITING
bool read_edited_line(std::string& line)
{
    static bool started = false;
    static std::string lastRemembered;
    if (!started) {
        rl_readline_name = "varnholt";
        using_history();
        stifle_history(static_cast<int>(rememberedCommands));
        started = true;
    }
    std::cout.flush();  // the game's last answer before the prompt, never after it
    char* typed = readline("> ");
    if (!typed) {
        std::cout << '\n';  // Ctrl-D: leave the shell's prompt on a line of its own
        return false;
    }
    line = typed;
    std::free(typed);
    // Blank lines and a command repeated straight after itself are not worth an Up.
    if (line.find_first_not_of(' ') != std::string::npos && line != lastRemembered) {
        add_history(line.c_str());
        lastRemembered = line;
    }
    return true;
}
#endif

}  // namespace

bool read_command_line(std::string& line)
{
    static const bool terminal = standard_input_is_terminal();
#ifdef VARNHOLT_LINE_EDITING
    if (terminal) return read_edited_line(line);
#endif
    return read_plain_line(line, terminal);
}
