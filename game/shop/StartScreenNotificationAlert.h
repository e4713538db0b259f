#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace engine {
class GameObject;
template <class T>
class TypeInfo;
}  // namespace engine

// The start screen's customisation badge: shown exactly while some category's random unlock is
// affordable, checked when it starts and at every change of any balance.
class StartScreenNotificationAlert : public engine::Behaviour {
public:
    static void Reflect(engine::TypeInfo<StartScreenNotificationAlert>& t);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Refresh();

    engine::Ref<engine::GameObject> m_shopNotification;
    engine::Subscription m_moneyValueChanged;
};
