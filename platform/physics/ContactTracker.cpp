#include "platform/physics/ContactTracker.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectTable.h"
#include "platform/engine/World.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace engine {

uint64_t ContactTracker::KeyOf(const Collider2D& a, const Collider2D& b) {
    const uint64_t low = std::min(a.m_serial, b.m_serial);
    const uint64_t high = std::max(a.m_serial, b.m_serial);
    return (low << 32) | high;
}

ContactTracker::Side ContactTracker::SideOf(Collider2D& collider) {
    Side side;
    side.collider = &collider;
    side.colliderId = collider.GetId();
    side.object = collider.GetGameObject();
    side.objectId = side.object->GetId();
    return side;
}

void ContactTracker::Begin(Collider2D& a, Collider2D& b, bool trigger) {
    const uint64_t key = KeyOf(a, b);
    const auto it = m_index.find(key);
    if (it != m_index.end()) {
        m_pairs[it->second].touching = true;
        m_pairs[it->second].touchTrigger = trigger;
        return;
    }
    Pair pair;
    pair.key = key;
    // The side enabled first comes first, whichever fixture Box2D names first.
    const bool aFirst = a.m_serial < b.m_serial;
    pair.a = SideOf(aFirst ? a : b);
    pair.b = SideOf(aFirst ? b : a);
    pair.trigger = trigger;
    pair.touchTrigger = trigger;
    pair.touching = true;
    m_index.emplace(key, m_pairs.size());
    m_pairs.push_back(pair);
}

void ContactTracker::End(const Collider2D& a, const Collider2D& b, EndKind kind) {
    const auto it = m_index.find(KeyOf(a, b));
    if (it == m_index.end()) return;
    Pair& pair = m_pairs[it->second];
    pair.touching = false;
    if (kind == EndKind::Forced) pair.forcedExit = true;
}

void ContactTracker::Clear() {
    m_pairs.clear();
    m_index.clear();
    m_events.clear();
}

void ContactTracker::Reindex() {
    m_index.clear();
    for (size_t i = 0; i < m_pairs.size(); ++i) m_index.emplace(m_pairs[i].key, i);
}

void ContactTracker::Dispatch(World& world) {
    using Phase = PhysicsDispatch::Phase;
    // Decide every callback of this dispatch before running any: callbacks that disable or destroy
    // colliders change the pairs, and those changes belong to the next dispatch.
    m_events.clear();
    for (const Pair& p : m_pairs) {
        if (p.reported && (!p.touching || p.forcedExit))
            m_events.push_back({Phase::Exit, p.trigger, p.a, p.b});
    }
    for (const Pair& p : m_pairs) {
        if (p.touching && (!p.reported || p.forcedExit))
            m_events.push_back({Phase::Enter, p.touchTrigger, p.a, p.b});
    }
    for (const Pair& p : m_pairs) {
        if (p.touching && p.reported && !p.forcedExit) m_events.push_back({Phase::Stay, p.trigger, p.a, p.b});
    }

    // Parted pairs go; a pair that touches again after a forced exit starts over as a new touch.
    std::vector<Pair> kept;
    std::vector<Pair> retouched;
    kept.reserve(m_pairs.size());
    for (Pair& p : m_pairs) {
        if (!p.touching) continue;
        const bool again = p.reported && p.forcedExit;
        p.reported = true;
        p.forcedExit = false;
        p.trigger = p.touchTrigger;
        (again ? retouched : kept).push_back(p);
    }
    kept.insert(kept.end(), retouched.begin(), retouched.end());
    const bool changed = kept.size() != m_pairs.size() || !retouched.empty();
    m_pairs.swap(kept);
    if (changed) Reindex();

    // The list may grow no further while it is walked (Box2D begins touches only inside a step),
    // but take it aside so that a nested dispatch cannot disturb it.
    std::vector<Event> events;
    events.swap(m_events);
    for (const Event& event : events) {
        Deliver(world, event, event.a, event.b);
        Deliver(world, event, event.b, event.a);
    }
    events.clear();
    if (m_events.empty()) m_events.swap(events);  // keep the capacity
}

void ContactTracker::Deliver(World& world, const Event& event, const Side& self, const Side& other) {
    // Nothing reaches a destroyed component or an object that is inactive or gone.
    if (!ObjectTable::IsLive(self.objectId) || !self.object->IsActiveInHierarchy()) return;
    const bool selfAlive = ObjectTable::IsLive(self.colliderId);
    const bool otherAlive = ObjectTable::IsLive(other.colliderId);
    // Only an exit may name a collider that is gone, and then as null.
    if (!otherAlive && event.phase != PhysicsDispatch::Phase::Exit) return;
    Collider2D* otherCollider = otherAlive ? other.collider : nullptr;

    Collision2D collision;
    if (!event.trigger) {
        collision.collider = otherCollider;
        collision.otherCollider = selfAlive ? self.collider : nullptr;
        collision.gameObject = ObjectTable::IsLive(other.objectId) ? other.object : nullptr;
        collision.rigidbody = otherCollider ? otherCollider->GetAttachedRigidbody() : nullptr;
        collision.otherRigidbody =
            collision.otherCollider ? collision.otherCollider->GetAttachedRigidbody() : nullptr;
        const Vector2 otherVelocity = collision.rigidbody ? collision.rigidbody->GetVelocity() : Vector2{};
        const Vector2 selfVelocity =
            collision.otherRigidbody ? collision.otherRigidbody->GetVelocity() : Vector2{};
        collision.relativeVelocity = otherVelocity - selfVelocity;
    }
    for (Component* component : self.object->Components()) {
        auto* behaviour = dynamic_cast<Behaviour*>(component);
        if (!behaviour || !behaviour->IsAlive()) continue;
        if (!self.object->IsAlive() || !self.object->IsActiveInHierarchy()) return;
        if (event.trigger) {
            PhysicsDispatch::Trigger(world, *behaviour, event.phase, otherCollider);
        } else {
            PhysicsDispatch::Collision(world, *behaviour, event.phase, collision);
        }
    }
}

}  // namespace engine
