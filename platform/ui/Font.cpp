/*
 * Builds fonts that own their name and raw bytes, refusing empty data.
 */
#include "platform/ui/Font.h"

#include "platform/engine/Error.h"
#include "platform/engine/ResourceCache.h"

namespace engine {

Font::Font(std::string name, std::vector<std::uint8_t> bytes)
    : m_name(std::move(name)), m_bytes(std::move(bytes)) {
    if (m_bytes.empty()) throw Error("font '" + m_name + "' is empty");
}

std::shared_ptr<Font> Font::FromFile(const std::string& path) {
    const std::optional<std::string> text = ResourceCache::ReadFile(path);
    if (!text) throw Error("cannot read the font file '" + path + "'");
    // The path doubles as the font's name. An empty file gets past the read check and throws in
    // the constructor.
    return std::make_shared<Font>(path, std::vector<std::uint8_t>(text->begin(), text->end()));
}

}  // namespace engine
