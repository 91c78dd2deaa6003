/*
 * Packs a saved game's three texts and manifest into one text, and splits such a text again. After
 * a fixed first line, each part is its name, byte count and a line break, then exactly that many
 * bytes, so contents may hold line breaks themselves. Reading checks only this framing, not the
 * game inside.
 */
#include "persistence/saved_game_file.h"

#include <array>
#include <charconv>

namespace {

const std::string_view firstLine = "Varnholt saved game 1\n";
// Must keep the order of parts(), as writing and reading pair the two by index.
const std::array<const char*, 4> names = {"player.sav", "locations.sav", "objects.sav", "save.manifest"};

std::array<std::string*, 4> parts(SavedGameFiles& files)
{
    return {&files.texts.player, &files.texts.locations, &files.texts.objects, &files.manifest};
}

}  // namespace

std::string saved_game_file(const SavedGameFiles& files)
{
    SavedGameFiles copy = files;
    // A game saved before manifests were kept travels with the manifest it would have now.
    if (copy.manifest.empty()) copy.manifest = manifest_text(copy.texts);
    std::string out(firstLine);
    const auto texts = parts(copy);
    for (std::size_t i = 0; i < names.size(); ++i)
        out.append(names[i]).append(" ").append(std::to_string(texts[i]->size())).append("\n").append(*texts[i]);
    return out;
}

std::optional<SavedGameFiles> read_saved_game_file(std::string_view text)
{
    if (text.size() > mostSavedGameFileSize || text.substr(0, firstLine.size()) != firstLine) return std::nullopt;
    text.remove_prefix(firstLine.size());
    SavedGameFiles files;
    const auto texts = parts(files);
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string start = std::string(names[i]) + " ";
        const std::size_t lineEnd = text.find('\n');
        if (lineEnd == std::string_view::npos || text.substr(0, start.size()) != start) return std::nullopt;
        // The matched start holds no line break, so lineEnd cannot lie before its end and the
        // subtraction cannot wrap.
        const std::string_view digits = text.substr(start.size(), lineEnd - start.size());
        std::size_t size = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), size);
        // For "12x" from_chars succeeds with 12 and stops at the x, so only the end comparison
        // rejects it.
        if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
        text.remove_prefix(lineEnd + 1);
        // Without this, substr would silently shorten the last part of a cut-off file.
        if (size > text.size()) return std::nullopt;
        *texts[i] = std::string(text.substr(0, size));
        text.remove_prefix(size);
    }
    if (!text.empty()) return std::nullopt;
    return files;
}
