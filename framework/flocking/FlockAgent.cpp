/*
 * Works out a velocity for one flock member each frame and hands it to a registered body, without
 * moving a transform itself. Update takes the weighted sum from CalculateFlockVelocity, caps it at
 * the flock's MaxVelocity and passes it on. SetFlockLead keeps the agent's reference and the
 * flock's registration in step.
 */
#include "framework/flocking/FlockAgent.h"

#include "framework/extensions/MathHelper.h"
#include "framework/flocking/FlockLead.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeInfo.h"
#include "platform/math/Mathf.h"
#include "platform/math/Random.h"

namespace BNGameplay {

using engine::Vector3;

namespace {

constexpr engine::EnumName<FlockAgent::FollowMode> FOLLOW_MODE_NAMES[] = {
    {FlockAgent::FollowMode::NORMAL, "NORMAL"},
    {FlockAgent::FollowMode::DONT_MOVE_TOWARDS_LEADER, "DONT_MOVE_TOWARDS_LEADER"},
};

// Without a leader to move toward, neighbours still keep their distance, only far more gently.
constexpr float DONT_MOVE_REPULSION_FACTOR = 0.05f;

}  // namespace

std::span<const engine::EnumName<FlockAgent::FollowMode>> EnumNames(FlockAgent::FollowMode) {
    return FOLLOW_MODE_NAMES;
}

void FlockAgent::Reflect(engine::TypeInfo<FlockAgent>& t) {
    t.Field("m_minPersonalSpaceWeighting", &FlockAgent::m_minPersonalSpaceWeighting)
        .Field("m_maxPersonalSpaceWeighting", &FlockAgent::m_maxPersonalSpaceWeighting)
        .Field("m_canMove", &FlockAgent::m_canMove)
        .Field("m_followMode", &FlockAgent::m_followMode);
}

void FlockAgent::Start() {
    // Spreads the agents between the two limits: with 0.8 and 1.25, a random value of 0.5 gives
    // 1.025. This replaces a weighting set before Start.
    m_personalSpaceWeighting =
        m_minPersonalSpaceWeighting +
        (m_maxPersonalSpaceWeighting - m_minPersonalSpaceWeighting) * engine::Random::Value();
}

void FlockAgent::RegisterFlockableAgent(IFlockableAgent* agent) {
    m_flockableAgent = agent;
    engine::Component* owner = dynamic_cast<engine::Component*>(agent);
    m_flockableOwner = owner;
    // Recorded separately because an empty m_flockableOwner alone cannot tell a component that has
    // died from a body that was not a component.
    m_bodyIsComponent = owner != nullptr;
}

IFlockableAgent* FlockAgent::Body() const {
    // The raw pointer would dangle once the component is gone. A body that is not a component has
    // no such check and must outlive its use here.
    if (m_bodyIsComponent && !m_flockableOwner) return nullptr;
    return m_flockableAgent;
}

void FlockAgent::SetFlockLead(FlockLead* flockLead) {
    // The old flock is left before the new one is stored, so passing the current lead again
    // removes and re-registers the agent.
    if (FlockLead* old = m_flockLead.Get()) old->RemoveAgent(this);
    m_flockLead = flockLead;
    if (flockLead) flockLead->RegisterFlockAgent(this);
}

Vector3 FlockAgent::CalculateFlockVelocity() const {
    FlockLead* flock = m_flockLead.Get();
    if (!flock) return Vector3::zero;
    Vector3 attraction;
    float repulsionWeight = flock->RepulsionWeighting();
    if (m_followMode == FollowMode::NORMAL) {
        const engine::Transform* leadTransform = flock->GetLeadTransform();
        if (!leadTransform) leadTransform = flock->GetTransform();
        const Vector3 d = FlockLead::Horizontal(GetTransform()->GetPosition(), leadTransform->GetPosition());
        const float span = flock->MaxAttractionRange() - flock->MinAttractionRange();
        // A flock tuned with equal ranges attracts fully past the range and not at all inside it.
        const float excess = d.Magnitude() - flock->MinAttractionRange();
        // Rises from 0 at the minimum range to 1 at the maximum: with ranges 2 and 6, a distance
        // of 5 gives 3 / 4 = 0.75. The span test also keeps the division away from zero.
        const float factor =
            span > 0.0f ? engine::Mathf::Clamp01(excess / span) : (excess > 0.0f ? 1.0f : 0.0f);
        attraction = d.Normalized() * factor;
    } else {
        repulsionWeight *= DONT_MOVE_REPULSION_FACTOR;
    }
    // The leader's velocity counts in both follow modes, so an agent that is not drawn to the
    // leader still matches its movement. The agent's own weighting scales only the repulsion.
    return flock->VelocityMatchWeighting() * flock->GetLeadVelocity() +
           flock->AttractionWeighting() * attraction +
           repulsionWeight * m_personalSpaceWeighting * flock->CumulativeRepulsiveForce(*this);
}

void FlockAgent::Update() {
    IFlockableAgent* body = Body();
    FlockLead* flock = m_flockLead.Get();
    if (!flock || !m_canMove) {
        // Zero is sent on every stopped frame so the body does not keep its last velocity;
        // m_lastKnownVelocity stays as it was.
        if (body) body->SetVelocity(Vector3::zero);
        return;
    }
    const Vector3 velocity = MathHelper::LimitMagnitude(CalculateFlockVelocity(), flock->MaxVelocity());
    // Stored after the cap and even without a body, so it can be smaller than what
    // CalculateFlockVelocity returned.
    m_lastKnownVelocity = velocity;
    if (body) body->SetVelocity(velocity);
}

}  // namespace BNGameplay
