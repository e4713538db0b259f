#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

class ObjectCustomisationCategoryUIItem;

namespace engine {
class GameObject;
}

// The badge of a customisation category tab: shown exactly while the category's next random unlock
// is affordable, checked when it starts and at every change of any balance.
class TabNotificationAlert : public engine::Behaviour {
public:
    static void Reflect(engine::TypeInfo<TabNotificationAlert>& t);

    void Refresh();

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Ref<engine::GameObject> m_notificationAlert;
    engine::Ref<ObjectCustomisationCategoryUIItem> m_objectCustomisationCategoryUIItem;
    engine::Subscription m_moneyChanged;
};
