#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Asset.h"

namespace engine {

// A TrueType font file held in memory; texts open it at the sizes they need (FontLibrary).
// Loads from ".ttf" files under Resources, or from a path on disk.
class Font : public Asset {
public:
    Font() = default;
    // Throws engine::Error when there are no bytes.
    Font(std::string name, std::vector<std::uint8_t> bytes);
    // Throws engine::Error naming the file when it cannot be read.
    static std::shared_ptr<Font> FromFile(const std::string& path);

    const std::string& GetName() const { return m_name; }
    const std::vector<std::uint8_t>& Bytes() const { return m_bytes; }

private:
    std::string m_name;
    std::vector<std::uint8_t> m_bytes;
};

}  // namespace engine
