/*
 * Writes the settings as lines of text, reads them back, and tracks what has changed during a
 * launch. parse_settings starts from the usual values and lets each known line replace one, giving
 * up on the whole text at the first damaged line. RememberedSettings holds the current settings
 * beside a copy of those last kept, so comparing the two tells whether there is anything to write;
 * read() comes first and sets both.
 */
#include "session/settings.h"

#include <charconv>
#include <sstream>

namespace {

std::string trimmed(const std::string& text)
{
    // The carriage return is trimmed too, since getline leaves it on lines that end in CR LF.
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

std::optional<bool> yes_or_no(const std::string& value, const char* yes, const char* no)
{
    if (value == yes) return true;
    if (value == no) return false;
    return std::nullopt;
}

std::optional<int> dimension(const std::string& text)
{
    int value = 0;
    // from_chars stops at the first character that is no digit, so the end is checked as well:
    // "640px" is refused, and so is an empty text.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Nothing smaller than a thumbnail, nothing larger than any screen.
    if (error != std::errc() || end != text.data() + text.size() || value < 16 || value > 32768) return std::nullopt;
    return value;
}

}  // namespace

std::string settings_text(const Settings& settings)
{
    std::ostringstream text;
    text << "# Varnholt's settings, as the game was left. The game writes this file itself.\n"
         << "music = " << (settings.music ? "on" : "off") << '\n'
         << "screen = " << (settings.fullScreen ? "fullscreen" : "window") << '\n';
    // A size of 0 x 0 must stay out of the text: dimension() takes nothing under 16, and reading
    // that line back would refuse all the settings.
    if (settings.windowWidth > 0 && settings.windowHeight > 0) {
        text << "window = " << settings.windowWidth << 'x' << settings.windowHeight << '\n';
    }
    text << "maximised = " << (settings.maximised ? "yes" : "no") << '\n';
    return text.str();
}

std::optional<Settings> parse_settings(const std::string& text)
{
    Settings settings;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        line = trimmed(line);
        if (line.empty() || line[0] == '#') continue;
        const auto equals = line.find('=');
        if (equals == std::string::npos) return std::nullopt;
        const std::string name = trimmed(line.substr(0, equals));
        const std::string value = trimmed(line.substr(equals + 1));
        if (name.empty()) return std::nullopt;
        if (name == "music") {
            const auto on = yes_or_no(value, "on", "off");
            if (!on) return std::nullopt;
            settings.music = *on;
        } else if (name == "screen") {
            const auto full = yes_or_no(value, "fullscreen", "window");
            if (!full) return std::nullopt;
            settings.fullScreen = *full;
        } else if (name == "window") {
            // "1024x768" splits into 1024 and 768. Blanks around the x are not trimmed, so "1024 x
            // 768" is refused.
            const auto by = value.find('x');
            if (by == std::string::npos) return std::nullopt;
            const auto width = dimension(value.substr(0, by));
            const auto height = dimension(value.substr(by + 1));
            if (!width || !height) return std::nullopt;
            settings.windowWidth = *width;
            settings.windowHeight = *height;
        } else if (name == "maximised") {
            const auto maximised = yes_or_no(value, "yes", "no");
            if (!maximised) return std::nullopt;
            settings.maximised = *maximised;
        }
    }
    return settings;
}

bool RememberedSettings::read(const std::optional<std::string>& kept)
{
    // Nothing kept counts as a good read of the usual settings; only a damaged text gives false.
    const auto settings = kept ? parse_settings(*kept) : Settings{};
    now = settings.value_or(Settings{});
    // After a damaged text too, both copies are equal, so unkept() stays false until a setting
    // changes.
    kept_ = now;
    return settings.has_value();
}

bool RememberedSettings::title_page_shown(bool silenced)
{
    if (firstTitle_) {
        firstTitle_ = false;
        // Silence asked for this launch affects the answer alone; now.music keeps the player's
        // choice, so the silence is not remembered.
        return now.music && !silenced;
    }
    // From the second title page on, these replace the player's choices, and unkept() reports it
    // if they differ from what was kept.
    now.music = true;
    now.fullScreen = false;
    return true;
}
