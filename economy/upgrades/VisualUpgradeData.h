#pragma once
#include <cstdint>
#include <vector>

#include "platform/engine/Asset.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace engine {
template <class T>
class TypeInfo;
}

// Which mesh template an upgrade shows from which level on; the car's mesh swap picks and spawns it.
// Authored as {"visualUpgradeContainers": [{"mesh": {"asset": "Prefabs/Guns/Gun1"}, "level": 1}]}.
class VisualUpgradeData : public engine::Asset {
public:
    struct VisualUpgradeContainer {
        static void Reflect(engine::TypeInfo<VisualUpgradeContainer>& t);

        engine::Ref<engine::GameObject> mesh;
        int32_t level = 0;
    };

    static void Reflect(engine::TypeInfo<VisualUpgradeData>& t);

    std::vector<VisualUpgradeContainer> visualUpgradeContainers;
};
