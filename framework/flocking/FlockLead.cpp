/*
 * Keeps a flock's member list and answers steering queries about it: the summed push away from
 * neighbours, the nearest member and the centre. Members are held by engine::Ref handles, and the
 * queries read them through Agents(), which filters out destroyed ones on each call. The leading
 * body is optional; the lead getters go through Lead(), so they fall back to zero or null when it
 * is absent or gone.
 */
#include "framework/flocking/FlockLead.h"

#include <algorithm>
#include <limits>

#include "framework/flocking/FlockAgent.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeInfo.h"

namespace BNGameplay {

using engine::Vector3;

void FlockLead::Reflect(engine::TypeInfo<FlockLead>& t) {
    t.Field("m_repulsiveRange", &FlockLead::m_repulsiveRange)
        .Field("m_minAttractionRange", &FlockLead::m_minAttractionRange)
        .Field("m_maxAttractionRange", &FlockLead::m_maxAttractionRange)
        .Field("m_repulsionWeighting", &FlockLead::m_repulsionWeighting)
        .Field("m_velocityMatchWeighting", &FlockLead::m_velocityMatchWeighting)
        .Field("m_attractionWeighting", &FlockLead::m_attractionWeighting)
        .Field("m_maxVelocity", &FlockLead::m_maxVelocity);
}

Vector3 FlockLead::Horizontal(Vector3 a, Vector3 b) {
    Vector3 d = b - a;
    // From (1, 5, 2) to (4, 9, 6) this gives (3, 0, 4), a distance of 5 whatever the height gap.
    d.y = 0.0f;
    return d;
}

// The raw pointer, the handle and the flag are set together because Lead() reads all three.
// Passing null clears the lead; a lead that is no component must outlive this object or be
// replaced.
void FlockLead::RegisterFlockable(IFlockLead* flockable) {
    m_flockLead = flockable;
    engine::Component* owner = dynamic_cast<engine::Component*>(flockable);
    m_flockLeadOwner = owner;
    m_leadIsComponent = owner != nullptr;
}

IFlockLead* FlockLead::Lead() const {
    // A component lead that has been destroyed must never be reached through the raw pointer.
    if (m_leadIsComponent && !m_flockLeadOwner) return nullptr;
    return m_flockLead;
}

// Null is ignored. Duplicates are not checked: an agent added twice counts twice, and RemoveAgent
// takes out one entry per call.
int FlockLead::RegisterFlockAgent(FlockAgent* agent) {
    if (agent) m_flockAgentPawns.emplace_back(agent);
    return SizeOfFlock();
}

void FlockLead::RemoveAgent(FlockAgent* agentToRemove) {
    auto it = std::find_if(
        m_flockAgentPawns.begin(), m_flockAgentPawns.end(),
        [agentToRemove](const engine::Ref<FlockAgent>& ref) { return ref.Get() == agentToRemove; });
    if (it != m_flockAgentPawns.end()) m_flockAgentPawns.erase(it);
}

void FlockLead::ClearAgentList() {
    m_flockAgentPawns.clear();
}

int FlockLead::SizeOfFlock() const {
    return static_cast<int>(Agents().size());
}

// Handles of destroyed members stay in the list, so its raw size can exceed SizeOfFlock().
std::vector<FlockAgent*> FlockLead::Agents() const {
    std::vector<FlockAgent*> live;
    live.reserve(m_flockAgentPawns.size());
    for (const engine::Ref<FlockAgent>& ref : m_flockAgentPawns)
        if (ref) live.push_back(ref.Get());
    return live;
}

Vector3 FlockLead::GetLeadVelocity() const {
    IFlockLead* lead = Lead();
    return lead ? lead->GetVelocity() : Vector3::zero;
}

engine::Transform* FlockLead::GetLeadTransform() const {
    IFlockLead* lead = Lead();
    return lead ? lead->GetTransform() : nullptr;
}

Vector3 FlockLead::CumulativeRepulsiveForce(const FlockAgent& fromAgent) const {
    const Vector3 from = fromAgent.GetTransform()->GetPosition();
    const float reach = 10.0f * m_repulsiveRange;
    Vector3 force;
    for (FlockAgent* other : Agents()) {
        if (other == &fromAgent) continue;
        const Vector3 d = Horizontal(from, other->GetTransform()->GetPosition());
        const float squared = d.SqrMagnitude();
        if (!(squared < reach * reach)) continue;
        const float distance = d.Magnitude();
        if (distance < MIN_REPULSION_DISTANCE) continue;
        // d points towards the neighbour, hence the minus sign. With the default range of 1.5, a
        // neighbour 3 away pushes with 0.5 and one 10 away with 0.15; from 15 on, reach cuts it
        // off.
        force += -(d / distance) * RepulsiveForce(distance);
    }
    return force;
}

FlockAgent* FlockLead::GetClosestAgent(const FlockAgent& fromTarget) const {
    const Vector3 from = fromTarget.GetTransform()->GetPosition();
    FlockAgent* closest = nullptr;
    float best = std::numeric_limits<float>::infinity();
    for (FlockAgent* other : Agents()) {
        if (other == &fromTarget) continue;
        const float squared = Horizontal(from, other->GetTransform()->GetPosition()).SqrMagnitude();
        // The strict comparison keeps the earlier member on a tie.
        if (squared < best) {
            best = squared;
            closest = other;
        }
    }
    return closest;
}

FlockAgent* FlockLead::GetClosestAgentThatCanDoSomething(const FlockAgent& fromAgent,
                                                         const CanAgentDoSomething& canDoDelegate,
                                                         float radius) const {
    const Vector3 from = fromAgent.GetTransform()->GetPosition();
    FlockAgent* closest = nullptr;
    float best = radius;
    for (FlockAgent* other : Agents()) {
        if (other == &fromAgent) continue;
        // An empty predicate accepts every member; calling an empty std::function would throw, so
        // it is tested first.
        if (canDoDelegate && !canDoDelegate(*other)) continue;
        const float squared = Horizontal(from, other->GetTransform()->GetPosition()).SqrMagnitude();
        if (squared < best) {
            best = squared;
            closest = other;
        }
    }
    return closest;
}

Vector3 FlockLead::GetCentrePosition() const {
    const std::vector<FlockAgent*> agents = Agents();
    Vector3 sum = GetTransform()->GetPosition();
    for (FlockAgent* agent : agents) sum += agent->GetTransform()->GetPosition();
    // The extra one counts this component itself, so an empty flock yields its own position
    // instead of a division by zero. Height is averaged too.
    return sum / static_cast<float>(agents.size() + 1);
}

}  // namespace BNGameplay
