#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace engine {
class Collider2D;
template <class T>
class TypeInfo;
}  // namespace engine

class Gates;

// A stage's three gate pairs and its area triggers. The camp gates open while the car stands in
// front of them; the end gates are opened and closed by the stage flow; the base-bottom gates close
// behind the car when play starts. Entering the camp or an enemy area tells the rest of the game
// where the car is and switches the follow camera. Triggers count only for the car's layer.
class GatesController : public engine::Behaviour {
public:
    static void Reflect(engine::TypeInfo<GatesController>& t);

    void OpenEndGates();
    void CloseEndGates();

    // Bound in the scene to the trigger volumes' relays.
    void CampGatesOnTriggerEnter(engine::Collider2D* other);
    void CampGatesOnTriggerExit(engine::Collider2D* other);
    void CampAreaOnTriggerEnter(engine::Collider2D* other);
    void EnemyAreaOnTriggerEnter(engine::Collider2D* other);

    Gates* GetCampGates() const { return m_campGates.Get(); }
    Gates* GetEndGates() const { return m_endGates.Get(); }
    Gates* GetBaseBottomGates() const { return m_baseBottomGates.Get(); }

    // Whether a trigger's other collider is the car's (layer "Player").
    static bool IsPlayer(const engine::Collider2D* other);

protected:
    void Awake() override;

private:
    void OnGameStarted();

    engine::Ref<Gates> m_campGates;
    engine::Ref<Gates> m_endGates;
    engine::Ref<Gates> m_baseBottomGates;
    engine::Subscription m_gameStarted;
};
