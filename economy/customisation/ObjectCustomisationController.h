#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "core/singletons/BaseBehaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

class ObjectCustomisationItem;

namespace engine {
template <class T>
class TypeInfo;
}

// Groups the in-world customisable pieces below it, active or not, and sets each up so it shows
// exactly while its item is equipped.
class ObjectCustomisationController : public BNCore::BaseBehaviour {
public:
    static void Reflect(engine::TypeInfo<ObjectCustomisationController>& t);

    // The object of the first active piece below it; none when no piece is active.
    engine::GameObject* GetCurrentCustomization() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Collect();

    std::vector<engine::Ref<ObjectCustomisationItem>> m_cosmetics;
    std::unordered_map<std::string, std::vector<engine::Ref<ObjectCustomisationItem>>> m_sortedCosmetics;
    bool m_collected = false;
};
