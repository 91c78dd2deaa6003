#include "terminal/line_input.h"
#include "terminal/terminal_text.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "session/command_line.h"

#ifdef _WIN32
#include <cstdio>
#include <io.h>
#else
#include <unistd.h>
#endif

#ifdef VARNHOLT_LINE_EDITING
#include <editline/readline.h>
#include <poll.h>

#include <cerrno>
#include <cstring>
#include <string_view>
#endif

bool standard_input_is_terminal()
{
#ifdef _WIN32
    return _isatty(_fileno(stdin)) != 0;
#else
    return isatty(STDIN_FILENO) != 0;
#endif
}

namespace {

// The line editor's state lives in this file's own variables rather than in an object: libedit
// calls back into plain C functions (its getc function, the Tab and key bindings, the prompt)
// with no pointer of ours to carry, and there is one terminal and one editor in the process.
// They are: lastLineCut, keysForEditor, searchAfterClear, keysThisLine, keyBefore and
// keyNow, wordsToComplete, matchesOffered, and the earlier commands the history is filled
// from (earlierCommands, earlierCommandsChanged, lastRemembered).

// Whether the last line read had more keys that count than the command line holds.
bool lastLineCut = false;

void type_key(std::string& line, char key)
{
    if (line.size() >= maxInputString && std::isalnum(static_cast<unsigned char>(key))) lastLineCut = true;
    command_line_key(line, key);
}

// The line is typed into the command line as it is read, so however long it is, no more
// than the 36 characters that can count are ever held.
bool read_plain_line(std::string& line, bool prompt)
{
    if (prompt) std::cout << "> " << std::flush;
    line.clear();
    lastLineCut = false;
    std::streambuf* in = std::cin.rdbuf();
    bool readAny = false;
    for (int c; (c = in->sbumpc()) != std::char_traits<char>::eof();) {
        readAny = true;
        if (c == '\n') return true;
        type_key(line, static_cast<char>(c));
    }
    return readAny;  // a last line without a line break still counts
}

#ifdef VARNHOLT_LINE_EDITING
// Ctrl-R searches the earlier commands with a prompt in plain words, in place of the line
// editor's own "bck:". The keys come through here: Ctrl-R empties the line, the search then
// runs on the keys that follow, and the command found is typed into the line as if by hand.
std::string keysForEditor;
bool searchAfterClear = false;

// However much is typed or pasted into one line, the editor is handed no more than this many
// keys of it: far more than any command needs, and few enough that the editor keeps up, its
// history stays small, and its copy of the line that Tab reads never outgrows the room the
// editor first made for it. The rest of the line, up to its Enter, is passed over.
constexpr std::size_t mostKeysInALine = 1000;
std::size_t keysThisLine = 0;

int raw_key()
{
    unsigned char c = 0;
    return read(STDIN_FILENO, &c, 1) == 1 ? c : EOF;
}

// The rest of what an arrow key sends after its Escape, so it is not typed into the line;
// gives back a key that was typed after a plain Escape, or EOF.
int drain_escape_sequence()
{
    pollfd more{STDIN_FILENO, POLLIN, 0};
    if (poll(&more, 1, 30) <= 0) return EOF;
    const int next = raw_key();
    if (next != '[' && next != 'O') return next;
    for (int key = raw_key(); key != EOF && !(key >= 0x40 && key <= 0x7e); key = raw_key()) {
    }
    return EOF;
}

void show_search(const std::string& pattern, const char* found)
{
    // What was pasted into a command earlier is shown as the pane would show it.
    std::string text = "Search earlier commands: " + pattern;
    if (!pattern.empty()) text += found ? std::string(" -> ") + found : std::string(" (none found)");
    text = "\r\x1b[K" + shown_at_terminal(text);
    std::fputs(text.c_str(), stdout);
    std::fflush(stdout);
}

std::string upper(std::string text)
{
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

// The newest earlier command before `before` (an index into the history) that holds the pattern.
int find_earlier(const std::string& pattern, int before)
{
    for (int i = before - 1; i >= 0; --i) {
        const HIST_ENTRY* entry = history_get(history_base + i);
        if (entry && entry->line && upper(entry->line).find(pattern) != std::string::npos) return i;
    }
    return -1;
}

// Letters narrow the search, Ctrl-R looks further back, Backspace widens it again; Enter
// plays the command found, Escape or an arrow leaves it on the line to change, Ctrl-G gives up.
void search_earlier_commands()
{
    std::string pattern;
    int at = history_length;
    int found = -1;
    for (;;) {
        const HIST_ENTRY* entry = found >= 0 ? history_get(history_base + found) : nullptr;
        show_search(pattern, entry ? entry->line : nullptr);
        const int key = raw_key();
        if (key == EOF || key == 7) break;  // Ctrl-G
        if (key == '\r' || key == '\n' || key == 27) {
            const int typedAfter = key == 27 ? drain_escape_sequence() : EOF;
            if (entry) keysForEditor = entry->line;
            if (key != 27) keysForEditor += '\r';
            if (typedAfter != EOF) keysForEditor += static_cast<char>(typedAfter);
            break;
        }
        if (key == 18) {  // Ctrl-R again: the next match further back
            if (found >= 0) at = found;
        } else if (key == 127 || key == 8) {
            if (!pattern.empty()) pattern.pop_back();
            at = history_length;
        } else if (key >= ' ' && key < 127) {
            if (pattern.size() >= maxInputString) continue;  // no command is longer
            pattern += upper(std::string(1, static_cast<char>(key)));
            at = history_length;
        } else {
            continue;
        }
        const int next = pattern.empty() ? -1 : find_earlier(pattern, at);
        if (next >= 0 || key != 18) found = next;
    }
    std::fputs("\r\x1b[K> ", stdout);  // back to the prompt and the empty line the editor expects
    std::fflush(stdout);
}

// Passes over the rest of an overlong line, read in large pieces, and gives the editor its
// Enter; what was typed after that Enter waits for the next line.
int skip_rest_of_line()
{
    const std::size_t enter = keysForEditor.find_first_of("\r\n");
    if (enter != std::string::npos) {
        keysForEditor.erase(0, enter + 1);
        return '\r';
    }
    keysForEditor.clear();
    char buffer[65536];
    for (;;) {
        const ssize_t got = read(STDIN_FILENO, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return EOF;
        const std::string_view keys(buffer, static_cast<std::size_t>(got));
        const std::size_t at = keys.find_first_of("\r\n");
        if (at != std::string_view::npos) {
            keysForEditor = keys.substr(at + 1);
            return '\r';
        }
    }
}

int key_for_editor()
{
    if (searchAfterClear) {
        searchAfterClear = false;
        search_earlier_commands();
    }
    if (++keysThisLine > mostKeysInALine) return skip_rest_of_line();
    if (!keysForEditor.empty()) {
        const int key = static_cast<unsigned char>(keysForEditor.front());
        keysForEditor.erase(0, 1);
        return key;
    }
    const int key = raw_key();
    if (key != 18) return key;
    searchAfterClear = true;
    return 21;  // Ctrl-U: the editor empties the line before the search takes the keys
}

// The key before the one the editor is handling: a Tab straight after a Tab lists the words.
int keyBefore = EOF, keyNow = EOF;

int next_key(FILE*)
{
    keyBefore = keyNow;
    keyNow = key_for_editor();
    return keyNow;
}

WordsToComplete wordsToComplete;

std::string with_case_of(std::string word, const std::string& typed)
{
    if (typed.find_first_of("abcdefghijklmnopqrstuvwxyz") == std::string::npos) return word;
    for (char& c : word)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return word;
}

// Tab: the word being typed is finished as far as the game's words for it agree, in the case
// it is typed in; a second Tab, with nothing more to add, lists them in one line.
int complete_game_word(int, int)
{
    // The editor's copy of the line; a line longer than any command is left as it is.
    if (!wordsToComplete || !rl_line_buffer || rl_point < 0 || rl_point > static_cast<int>(mostKeysInALine)) return 0;
    const std::string typed(rl_line_buffer, static_cast<std::size_t>(rl_point));
    const std::vector<std::string> words = wordsToComplete(typed);
    if (words.empty()) return 0;
    const std::size_t wordStart = typed.find_last_of(" \t\v\f") == std::string::npos ? 0 : typed.find_last_of(" \t\v\f") + 1;
    const std::string partial = typed.substr(wordStart);
    std::string common = words.front();
    for (const std::string& word : words) {
        std::size_t same = 0;
        while (same < common.size() && same < word.size() && common[same] == word[same]) ++same;
        common.resize(same);
    }
    std::string more = common.size() > partial.size() ? common.substr(partial.size()) : std::string();
    if (words.size() == 1) more += ' ';
    if (!more.empty()) {
        rl_insert_text(with_case_of(more, partial.empty() ? typed : partial).c_str());
        // The editor draws the prompt and the line again from the start of the row.
        std::fputs("\r", stdout);
        std::fflush(stdout);
        rl_forced_update_display();
        return 0;
    }
    if (keyBefore != '\t') return 0;
    std::string list = "\n";
    for (const std::string& word : words) list += word + (&word == &words.back() ? "\n" : " ");
    std::fputs(list.c_str(), stdout);
    std::fflush(stdout);
    rl_forced_update_display();
    return 0;
}

// A completion key the player bound in their own ~/.editrc finds the game's words too, and
// never the names of files.
std::vector<std::string> matchesOffered;
char* next_match(const char*, int state)
{
    static std::size_t at = 0;
    if (state == 0) at = 0;
    return at < matchesOffered.size() ? strdup(matchesOffered[at++].c_str()) : nullptr;
}

char* no_file_names(const char*, int) { return nullptr; }

char** game_word_matches(const char* text, int, int end)
{
    rl_attempted_completion_over = 1;
    matchesOffered.clear();
    if (wordsToComplete && rl_line_buffer && end >= 0 && end <= static_cast<int>(mostKeysInALine))
        matchesOffered = wordsToComplete(std::string_view(rl_line_buffer, static_cast<std::size_t>(end)));
    const std::string typed = text ? text : "";
    for (std::string& word : matchesOffered) word = with_case_of(word, typed);
    return matchesOffered.empty() ? nullptr : rl_completion_matches(text, next_match);
}

int nothing(int, int) { return 0; }

// The editor's own defaults, seen to once it has read the player's ~/.editrc: Tab finishes
// the game's words, and the keys that would leave the game go nowhere. Meta-X (Escape, X)
// opens the editor's command line, where a key could be bound to run an editor and a shell
// from it; in vi mode, colon does the same and v runs that editor at once.
void keep_the_editor_to_the_game()
{
    rl_attempted_completion_function = game_word_matches;
    rl_completion_entry_function = no_file_names;
    rl_add_defun("varnholt-complete", complete_game_word, '\t');
    rl_add_defun("varnholt-meta-x", nothing, 0370);  // Meta-x, and Escape then x
    rl_add_defun("varnholt-meta-X", nothing, 0330);  // Meta-X
    rl_parse_and_bind("bind -a : ed-unassigned");
    rl_parse_and_bind("bind -a v ed-unassigned");
}

std::vector<std::string> earlierCommands;
bool earlierCommandsChanged = false;
std::string lastRemembered;

bool read_edited_line(std::string& line)
{
    static bool started = false;
    if (!started) {
        rl_readline_name = "varnholt";
        rl_getc_function = next_key;  // before the editor starts, or it keeps its own
        using_history();              // starts the editor, which reads ~/.editrc
        keep_the_editor_to_the_game();
        stifle_history(static_cast<int>(rememberedCommands));
        started = true;
    }
    if (earlierCommandsChanged) {
        clear_history();
        for (const std::string& command : earlierCommands) add_history(command.c_str());
        lastRemembered = earlierCommands.empty() ? std::string() : earlierCommands.back();
        earlierCommandsChanged = false;
    }
    std::cout.flush();  // the game's last answer before the prompt, never after it
    keysThisLine = 0;
    // While the game answers, the terminal is in its own line mode, where a Ctrl-D is an end
    // of input that is lost once the editor switches the terminal to reading key by key: it
    // is looked for first, with any whole line typed ahead, which goes to the editor as keys.
    if (keysForEditor.empty()) {
        pollfd waiting{STDIN_FILENO, POLLIN, 0};
        if (poll(&waiting, 1, 0) > 0 && (waiting.revents & POLLIN)) {
            char buffer[4096];
            const ssize_t got = read(STDIN_FILENO, buffer, sizeof buffer);
            if (got == 0) {
                std::cout << '\n';
                return false;
            }
            if (got > 0) keysForEditor.append(buffer, static_cast<std::size_t>(got));
        }
    }
    char* typed = readline("> ");
    if (!typed) {
        std::cout << '\n';  // Ctrl-D: leave the shell's prompt on a line of its own
        return false;
    }
    line = typed;
    std::free(typed);
    // The blank Tab leaves after a word it finished is no part of the command the game echoes.
    while (!line.empty() && line.back() == ' ') line.pop_back();
    lastLineCut = false;
    std::string counted;
    for (const char key : line) type_key(counted, key);
    // Blank lines and a command repeated straight after itself are not worth an Up.
    if (line.find_first_not_of(' ') != std::string::npos && line != lastRemembered) {
        add_history(line.c_str());
        lastRemembered = line;
    }
    return true;
}
#endif

}  // namespace

void set_earlier_commands(const std::vector<std::string>& commands)
{
#ifdef VARNHOLT_LINE_EDITING
    earlierCommands = commands;
    earlierCommandsChanged = true;
#else
    (void)commands;
#endif
}

bool last_line_was_cut() { return lastLineCut; }

void set_words_to_complete(WordsToComplete words)
{
#ifdef VARNHOLT_LINE_EDITING
    wordsToComplete = std::move(words);
#else
    (void)words;
#endif
}

bool read_command_line(std::string& line)
{
    static const bool terminal = standard_input_is_terminal();
#ifdef VARNHOLT_LINE_EDITING
    if (terminal) return read_edited_line(line);
#endif
    return read_plain_line(line, terminal);
}
