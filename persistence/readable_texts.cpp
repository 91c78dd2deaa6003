/*
 * Decides whether texts read back from a file may be shown, by scanning bytes and stopping at the
 * first one refused.
 */
#include "persistence/readable_texts.h"

bool free_of_control_characters(std::string_view text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Unsigned, because where char is signed the bytes of any accented letter would be
        // negative and count as below 0x20.
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 || c == 0x7f) return false;
        // U+0080 to U+009F, the second set of controls, in UTF-8.
        if (c == 0xc2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
            static_cast<unsigned char>(text[i + 1]) < 0xa0)
            return false;
    }
    return true;
}

bool texts_readable(const std::array<Location, maxLocations>& locations, const std::array<Object, maxObjects>& objects)
{
    // Every slot of both arrays is checked, whether the game uses it or not.
    for (const Location& l : locations) {
        if (!free_of_control_characters(l.description) || !free_of_control_characters(l.imageLabel)) return false;
        for (const ExitStatus& status : l.exitStatus)
            if (!free_of_control_characters(status.message())) return false;
    }
    for (const Object& o : objects) {
        for (const std::string& name : o.name)
            if (name.size() > longestObjectName || !free_of_control_characters(name)) return false;
        if (!free_of_control_characters(o.leadsTo) || !free_of_control_characters(o.descriptionShort) ||
            !free_of_control_characters(o.descriptionLong))
            return false;
    }
    return true;
}
