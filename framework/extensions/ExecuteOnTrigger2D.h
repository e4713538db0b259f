#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/EventBinding.h"

namespace engine {
template <class T>
class TypeInfo;
}

namespace BNGameplay {

// Runs authored calls when a collider enters a 2D trigger of its object; each call receives the
// other collider (a method taking engine::Collider2D*).
class ExecuteOnTrigger2D : public engine::Behaviour {
public:
    static void Reflect(engine::TypeInfo<ExecuteOnTrigger2D>& t);

    engine::EventBinding m_events;

protected:
    void OnTriggerEnter2D(engine::Collider2D* other) override;
};

// As ExecuteOnTrigger2D, with calls for each physics step while the other collider stays inside and
// for its leaving.
class ExecuteOnTrigger2DExtended : public engine::Behaviour {
public:
    static void Reflect(engine::TypeInfo<ExecuteOnTrigger2DExtended>& t);

    engine::EventBinding m_eventsOnEnter;
    engine::EventBinding m_eventsOnUpdate;
    engine::EventBinding m_eventsOnExit;

protected:
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerStay2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;
};

}  // namespace BNGameplay
