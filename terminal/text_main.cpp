// The terminal edition: the same game with plain text in and out, for scripting, testing,
// accessibility and play over a remote shell. It prints every line of the text pane as it
// scrolls into view, exactly as the window would show it.
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

#include "native/saved_game_folder.h"
#include "persistence/save_game.h"
#include "session/session.h"
#include "session/text_pane.h"
#include "session/word_completion.h"
#include "native/kept_game.h"
#include "terminal/line_input.h"
#include "native/options.h"
#include "terminal/terminal_text.h"

#ifdef _WIN32
#include <windows.h>

// The console's own code pages, given back when the game ends.
static UINT consoleOutputPage = 0, consoleInputPage = 0;
#endif

namespace {

struct TerminalScreen : Screen {
    // A loaded game's texts come from a file anyone could have edited: they reach the
    // terminal as shown_at_terminal allows.
    void line_scrolled_in(const PaneLine& line) override { std::cout << shown_at_terminal(line.drawn()) << '\n'; }
    void update_display() override { std::cout.flush(); }
    // Plain text: no music, and no screen mode to switch.
    bool plays_music() const override { return false; }
    bool switches_screen_mode() const override { return false; }
    // A game come back shows the pane as the window would: its last twenty lines.
    void pane_restored(const std::vector<PaneLine>& lines) override
    {
        const std::size_t from = lines.size() > paneMaxLines ? lines.size() - paneMaxLines : 0;
        for (std::size_t i = from; i < lines.size(); ++i) line_scrolled_in(lines[i]);
    }
};

}  // namespace

int main(int argc, char* argv[])
{
    TextOptions asked;
    if (const int status = handle_options(argc, argv, "varnholt-text", std::cout, std::cerr, nullptr, &asked);
        status >= 0)
        return status;
    keep_running_past_write_limits();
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
    // A player at a terminal finds the game where it was left; a script's input starts the
    // same fresh game every time and keeps nothing, unless asked otherwise.
    const bool keep = asked.keepGame.value_or(standard_input_is_terminal());
    const auto folder = keep ? state_folder() : std::nullopt;
    NoKeeping nothing;
    std::optional<FileKeeping> file;
    if (folder) file.emplace(*folder, "terminal-game.txt", std::cerr);
    Keeping& keeping = file ? static_cast<Keeping&>(*file) : nothing;
    TerminalScreen screen;
    FolderSavedGames savedGames;
    Session session(screen, keeping, savedGames);
    if (asked.newGame) session.new_game();
    else session.begin();
    set_earlier_commands(session.history());
    // Tab at a terminal offers the game's own words for where the player stands.
    set_words_to_complete([&session](std::string_view typed) { return words_to_complete(session, typed); });
    std::cout.flush();
    // Each answer is out before the game waits for the next line, at a terminal and over a
    // pipe alike: a program playing the game reads the answer, then writes.
    for (std::string line; read_command_line(line);) {
        if (last_line_was_cut()) std::cout << "Only the first 36 characters of that line were read.\n";
        session.set_line(line);
        const Turn turn = session.enter();
        std::cout.flush();
        if (turn == Turn::Ended) return 0;
        if (turn == Turn::Restarted) {
            session.new_game();
            set_earlier_commands(session.history());
        }
        std::cout.flush();
        session.keep();
    }
    std::cout.flush();
    return 0;
}
