#pragma once
#include <memory>

#include "core/singletons/BaseBehaviour.h"
#include "platform/engine/Event.h"

class ObjectCustomisationItemData;

namespace engine {
template <class T>
class TypeInfo;
}

// An in-world piece of a customisable object: shown exactly while its item is equipped (when it
// updates by itself).
class ObjectCustomisationItem : public BNCore::BaseBehaviour {
public:
    static void Reflect(engine::TypeInfo<ObjectCustomisationItem>& t);

    // Follows the store's equip events from now on, and shows the current state.
    void Config();
    // Stops following the store.
    void Clean();
    void ManuallyUpdate(bool enable);
    const std::shared_ptr<ObjectCustomisationItemData>& Data() const { return m_data; }

protected:
    void OnDestroy() override;

private:
    void UpdateVisibility();

    std::shared_ptr<ObjectCustomisationItemData> m_data;
    bool m_automaticallyUpdate = true;
    engine::Subscription m_itemEquipped;
};
