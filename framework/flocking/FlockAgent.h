#pragma once
#include <span>

#include "framework/flocking/IFlockableAgent.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/EnumNames.h"
#include "platform/engine/Ref.h"

namespace engine {
template <class T>
class TypeInfo;
}

namespace BNGameplay {

class FlockLead;

// One follower: every frame it steers its body by the leader's velocity, an attraction toward the
// leader and a repulsion from nearby followers, limited to the flock's speed limit.
class FlockAgent : public engine::Behaviour {
public:
    enum class FollowMode { NORMAL = 0, DONT_MOVE_TOWARDS_LEADER = 1 };

    static void Reflect(engine::TypeInfo<FlockAgent>& t);

    // A component implementing the interface is held only while it lives.
    void RegisterFlockableAgent(IFlockableAgent* agent);
    // Leaves the current flock (if any), then joins the new one (if any).
    void SetFlockLead(FlockLead* flockLead);
    void RemoveFlockLead() { SetFlockLead(nullptr); }
    void SetCanMove(bool canMove) { m_canMove = canMove; }
    void SetFollowMode(FollowMode followMode) { m_followMode = followMode; }

    FlockLead* GetFlockLead() const { return m_flockLead.Get(); }
    engine::Vector3 GetLastKnownVelocity() const { return m_lastKnownVelocity; }
    float GetPersonalSpaceWeighting() const { return m_personalSpaceWeighting; }
    void SetPersonalSpaceWeighting(float weighting) { m_personalSpaceWeighting = weighting; }

    // The velocity this agent would hand out now, before the speed limit.
    engine::Vector3 CalculateFlockVelocity() const;

protected:
    void Start() override;
    void Update() override;

private:
    IFlockableAgent* Body() const;

    float m_minPersonalSpaceWeighting = 0.8f;
    float m_maxPersonalSpaceWeighting = 1.25f;
    bool m_canMove = true;
    float m_personalSpaceWeighting = 1.0f;
    engine::Ref<FlockLead> m_flockLead;
    engine::Vector3 m_lastKnownVelocity;
    IFlockableAgent* m_flockableAgent = nullptr;
    engine::Ref<engine::Component> m_flockableOwner;  // set when the body is a component
    bool m_bodyIsComponent = false;
    FollowMode m_followMode = FollowMode::NORMAL;
};

std::span<const engine::EnumName<FlockAgent::FollowMode>> EnumNames(FlockAgent::FollowMode);

}  // namespace BNGameplay
