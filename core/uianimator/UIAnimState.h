#pragma once
#include <cstdint>
#include <string>

namespace engine {
template <class T>
class TypeInfo;
}

namespace BNCore {

// One animator state a UI element knows by name, with how its position animation is applied.
struct UIAnimState {
    static constexpr int32_t NO_HASH = -1;
    static void Reflect(engine::TypeInfo<UIAnimState>& t);

    // The animator's hash of the name, computed on first use and kept until the name changes.
    int32_t GetHash();

    std::string animationName;
    bool isPositionRelative = false;
    bool overrideFirstPosition = false;
    int32_t animationNameHash = NO_HASH;
};

}  // namespace BNCore
