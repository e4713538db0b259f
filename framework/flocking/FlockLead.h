#pragma once
#include <functional>
#include <vector>

#include "framework/flocking/IFlockLead.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace engine {
template <class T>
class TypeInfo;
}

namespace BNGameplay {

class FlockAgent;

// A flock: its followers and the tuning they all steer by. Distances between members are measured
// in the horizontal plane (the y component of a difference dropped).
class FlockLead : public engine::Behaviour {
public:
    using CanAgentDoSomething = std::function<bool(const FlockAgent&)>;

    // Neighbours closer than this are skipped by the repulsion: they share a spot, so they have no
    // direction to push along and the force would not be finite.
    static constexpr float MIN_REPULSION_DISTANCE = 1e-4f;

    static void Reflect(engine::TypeInfo<FlockLead>& t);

    // The leading body; a component implementing the interface is held only while it lives.
    void RegisterFlockable(IFlockLead* flockable);
    // Answers the new flock size.
    int RegisterFlockAgent(FlockAgent* agent);
    void RemoveAgent(FlockAgent* agentToRemove);
    void ClearAgentList();
    int SizeOfFlock() const;

    // Zero, and none, without a leading body.
    engine::Vector3 GetLeadVelocity() const;
    engine::Transform* GetLeadTransform() const;

    engine::Vector3 CumulativeRepulsiveForce(const FlockAgent& fromAgent) const;
    float RepulsiveForce(float distance) const { return m_repulsiveRange / distance; }
    // The nearest other follower; none when there is no other.
    FlockAgent* GetClosestAgent(const FlockAgent& fromTarget) const;
    // The nearest other follower the predicate accepts whose squared distance is below `radius`
    // (the value is compared with squared distances as it is).
    FlockAgent* GetClosestAgentThatCanDoSomething(const FlockAgent& fromAgent,
                                                  const CanAgentDoSomething& canDoDelegate,
                                                  float radius) const;
    // The mean of this component's position and the followers' positions.
    engine::Vector3 GetCentrePosition() const;

    float MinAttractionRange() const { return m_minAttractionRange; }
    float MaxAttractionRange() const { return m_maxAttractionRange; }
    float RepulsionWeighting() const { return m_repulsionWeighting; }
    float VelocityMatchWeighting() const { return m_velocityMatchWeighting; }
    float AttractionWeighting() const { return m_attractionWeighting; }
    float MaxVelocity() const { return m_maxVelocity; }

    // The difference b - a with its vertical component dropped.
    static engine::Vector3 Horizontal(engine::Vector3 a, engine::Vector3 b);

private:
    // The live followers (destroyed ones are left out).
    std::vector<FlockAgent*> Agents() const;
    IFlockLead* Lead() const;

    float m_repulsiveRange = 1.5f;
    float m_minAttractionRange = 2.0f;
    float m_maxAttractionRange = 8.0f;
    float m_repulsionWeighting = 2.0f;
    float m_velocityMatchWeighting = 0.5f;
    float m_attractionWeighting = 46.8f;
    float m_maxVelocity = 10.0f;
    std::vector<engine::Ref<FlockAgent>> m_flockAgentPawns;
    IFlockLead* m_flockLead = nullptr;
    engine::Ref<engine::Component> m_flockLeadOwner;  // set when the lead is a component
    bool m_leadIsComponent = false;
};

}  // namespace BNGameplay
