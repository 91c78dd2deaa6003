// What the game remembers from one launch to the next, the same in the window and on the page:
// the music on or off and full screen or a window (and, in the window, its size). Each edition
// keeps the text below where its platform keeps settings (a file among the player's, the
// browser's local storage); what is in it, the usual settings and how a kept text is read
// are decided here, and so is what the game does with them.
#pragma once

#include <optional>
#include <string>

struct Settings {
    bool music = true;
    bool fullScreen = false;
    // The window's size out of full screen and not maximised; 0 x 0 until the player has
    // had a window: the game then takes the largest that fits the desktop. The page has none.
    int windowWidth = 0;
    int windowHeight = 0;
    bool maximised = false;
    bool operator==(const Settings&) const = default;
};

// The kept text: "name = value" lines under a comment.
std::string settings_text(const Settings& settings);
// The settings the text holds, from the usual ones; none when it is damaged: a line that is
// not "name = value", or a value the setting cannot take. A name the game does not know (a
// later version's setting) is passed over.
std::optional<Settings> parse_settings(const std::string& text);

// The settings of one launch, as the player changes them and as they were last kept.
class RememberedSettings {
public:
    // What the edition's store handed back: nothing yet, or the text kept. False when that
    // text is damaged; the usual settings then stand.
    bool read(const std::optional<std::string>& kept);

    // A title page is shown; true when it plays the music. The first one of a launch plays it
    // only when the player left the music on and has not asked for silence this time. Every
    // later one, after a RESTART or a QUIT, begins anew: it plays the music, the next game
    // starts in a window, and both are remembered so.
    bool title_page_shown(bool silenced = false);
    // Whether the game about to begin starts in full screen: the first of a launch when the
    // player left the game so; every later one starts in a window.
    bool game_starts_full_screen() const { return now.fullScreen; }
    // MUSIC ON and MUSIC OFF, or the page's sound button.
    void music_chosen(bool on) { now.music = on; }
    // F12, the page's full-screen button, or the browser leaving full screen by itself.
    void screen_chosen(bool fullScreen) { now.fullScreen = fullScreen; }
    // Whether anything has changed since the settings were last kept, and that they now are.
    bool unkept() const { return !(now == kept_); }
    void kept() { kept_ = now; }

    Settings now;

private:
    Settings kept_;
    bool firstTitle_ = true;
};
