#pragma once
#include <string>
#include <string_view>

namespace engine {

// The 32 object layers and their names (the built-in ones, plus any the game names).
class Layers {
public:
    static constexpr int COUNT = 32;
    static bool IsValid(int layer) { return layer >= 0 && layer < COUNT; }
    // -1 when no layer has that name.
    static int NameToLayer(std::string_view name);
    // Empty for an unnamed or invalid layer.
    static std::string LayerToName(int layer);
    static void Define(int layer, std::string name);
};

}  // namespace engine
