#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace engine {

// The authored layer table of the 2D world (assets/Physics/layers.json): names of layers 0-15 and
// the pairs of layers whose colliders interact (touch, block, trigger). Any other pair does not.
//   { "layers": ["Default", "TransparentFX", ...],   // index = layer, "" for unnamed, at most 16
//     "pairs": [["Default", "Default"], ["Player", "World"], ...] }
class PhysicsLayers {
public:
    static constexpr int COUNT = 16;
    static constexpr const char* FILE = "Physics/layers.json";

    // No file: no names, every pair interacts.
    PhysicsLayers();

    // Throws engine::Error (naming `file`) for malformed text.
    static PhysicsLayers Parse(const std::string& text, const std::string& file);
    // The table under an assets folder; none when the file is missing; throws when malformed.
    static std::optional<PhysicsLayers> Load(const std::string& assetsRoot);

    bool HasFile() const { return m_fromFile; }
    const std::string& Name(int layer) const;
    // The layers that interact with `layer`, as bits (0 for a layer outside 0-15).
    uint16_t Mask(int layer) const;
    bool Interact(int a, int b) const;
    // Names layers 0-15 in the engine's layer table (unnamed ones are cleared).
    void DefineNames() const;

private:
    std::array<std::string, COUNT> m_names;
    std::array<uint16_t, COUNT> m_masks;
    bool m_fromFile = false;
};

}  // namespace engine
