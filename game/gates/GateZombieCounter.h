#pragma once
#include <cstdint>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace engine {
class WorldText;
template <class T>
class TypeInfo;
}  // namespace engine

// The number of zombies still to kill, shown on a stage's end gates.
class GateZombieCounter : public engine::Behaviour {
public:
    static void Reflect(engine::TypeInfo<GateZombieCounter>& t);

protected:
    void Awake() override;

private:
    void OnRemainingZombies(int32_t remaining);

    engine::Ref<engine::WorldText> m_text;
    bool m_active = true;
    engine::Subscription m_remaining;
};
