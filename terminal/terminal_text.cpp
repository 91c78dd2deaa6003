#include "terminal/terminal_text.h"

std::string shown_at_terminal(std::string_view text)
{
    std::string shown;
    shown.reserve(text.size());
    const auto byte = [&](std::size_t i) { return i < text.size() ? static_cast<unsigned char>(text[i]) : 0u; };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = byte(i);
        if (c < 0x20 || c == 0x7f) continue;
        // U+0080 to U+009F, the second set of controls, in UTF-8.
        if (c == 0xc2 && byte(i + 1) >= 0x80 && byte(i + 1) < 0xa0) {
            ++i;
            continue;
        }
        // U+202A to U+202E (E2 80 AA-AE) and U+2066 to U+2069 (E2 81 A6-A9).
        if (c == 0xe2 && ((byte(i + 1) == 0x80 && byte(i + 2) >= 0xaa && byte(i + 2) <= 0xae) ||
                          (byte(i + 1) == 0x81 && byte(i + 2) >= 0xa6 && byte(i + 2) <= 0xa9))) {
            i += 2;
            continue;
        }
        shown += text[i];
    }
    return shown;
}
