/*
 * Holds one process-wide table of layer names, with the mutex taken for every lookup and change.
 */
#include "platform/engine/Layers.h"

#include <array>
#include <mutex>

namespace engine {

namespace {
std::mutex s_mutex;
std::array<std::string, Layers::COUNT>& Names() {
    static std::array<std::string, Layers::COUNT> names = [] {
        // Slot 3 and slots 6 to 31 start as empty strings, meaning unnamed.
        std::array<std::string, Layers::COUNT> n;
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        return n;
    }();
    return names;
}
}  // namespace

int Layers::NameToLayer(std::string_view name) {
    std::lock_guard lock(s_mutex);
    for (int i = 0; i < COUNT; ++i) {
        // Without the empty check, an empty name would match an unnamed slot. If two layers share
        // a name, the lower index wins.
        if (!name.empty() && Names()[static_cast<size_t>(i)] == name) return i;
    }
    return -1;
}

std::string Layers::LayerToName(int layer) {
    std::lock_guard lock(s_mutex);
    return IsValid(layer) ? Names()[static_cast<size_t>(layer)] : std::string();
}

void Layers::Define(int layer, std::string name) {
    std::lock_guard lock(s_mutex);
    if (IsValid(layer)) Names()[static_cast<size_t>(layer)] = std::move(name);
}

}  // namespace engine
