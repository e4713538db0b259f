#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/EventBinding.h"

namespace engine {
template <class T>
class TypeInfo;
}

namespace BNGameplay {

// Runs authored calls when a 2D contact of its object begins, on each physics step while it lasts,
// and when it ends; each call receives the contact that raised it (a method taking
// engine::Collision2D).
class ExecuteOnCollision2D : public engine::Behaviour {
public:
    static void Reflect(engine::TypeInfo<ExecuteOnCollision2D>& t);

    engine::EventBinding m_eventsOnEnter;
    engine::EventBinding m_eventsOnUpdate;
    engine::EventBinding m_eventsOnExit;

protected:
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnCollisionStay2D(const engine::Collision2D& collision) override;
    void OnCollisionExit2D(const engine::Collision2D& collision) override;
};

}  // namespace BNGameplay
