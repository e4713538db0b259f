#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/EventBinding.h"
#include "platform/physics/TriggerEnter3D.h"

namespace engine {
template <class T>
class TypeInfo;
}

namespace BNGameplay {

// Runs authored calls when a collider enters a 3D trigger of its object; each call receives the
// other collider (a method taking engine::Collider*).
class ExecuteOnTrigger : public engine::Behaviour, public engine::ITriggerEnter3D {
public:
    static void Reflect(engine::TypeInfo<ExecuteOnTrigger>& t);
    void OnTriggerEnter(engine::Collider* other) override;

    engine::EventBinding m_events;
};

}  // namespace BNGameplay
