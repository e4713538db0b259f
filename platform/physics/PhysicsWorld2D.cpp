/*
 * Keeps a Box2D world in step with the scene's transforms and feeds its touch reports to the
 * contact tracker. Colliders and bodies live in dense slot arrays and each component holds its own
 * index, so a removal that moves an entry must correct that index. A new collider waits in
 * m_pending until a step or query flushes it; Attach then makes it a fixture of the nearest
 * Rigidbody2D or of a static body of its own. A changed shape, scale or parent goes through Detach
 * and Attach. The listener reads m_endKind while a fixture is being removed, so it is set
 * beforehand.
 */
#include "platform/physics/PhysicsWorld2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/ResourceCache.h"
#include "platform/engine/World.h"
#include "platform/math/Mathf.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace engine {

namespace {
// Box2D cannot weigh a polygon without area; thinner boxes keep this half-width.
constexpr float MIN_HALF_EXTENT = 0.001f;
constexpr float FRICTION = 0.4f;
constexpr size_t PREFETCH_AHEAD = 16;

Collider2D* ColliderOf(const b2Fixture* fixture) {
    // Box2D 2.4 reads user data only through a non-const fixture.
    return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer);
}

bool Finite(const WorldPose& pose) {
    return std::isfinite(pose.position.x) && std::isfinite(pose.position.y) &&
           std::isfinite(pose.rotation.x) && std::isfinite(pose.rotation.y) &&
           std::isfinite(pose.rotation.z) && std::isfinite(pose.rotation.w) && std::isfinite(pose.scale.x) &&
           std::isfinite(pose.scale.y);
}

bool SameRotation(Quaternion a, Quaternion b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}

b2BodyType ToBox2D(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        case RigidbodyType2D::Static:
            return b2_staticBody;
        case RigidbodyType2D::Dynamic:
            break;
    }
    return b2_dynamicBody;
}

// Layer 3 gives the bit 8. The layer must be 0 to 15, which CheckLayer ensures before a fixture is
// made or refiltered; the 16-bit cast would cut off a higher bit.
uint16_t CategoryOf(int layer) {
    return static_cast<uint16_t>(1u << layer);
}
}  // namespace

// Box2D's touch reports, into the contact tracker. Inside a step the shapes parted; outside one a
// fixture is leaving the world, for the reason the physics world set before removing it.
class PhysicsWorld2D::Listener : public b2ContactListener {
public:
    explicit Listener(PhysicsWorld2D& owner) : m_owner(owner) {}

    void BeginContact(b2Contact* contact) override {
        const b2Fixture* a = contact->GetFixtureA();
        const b2Fixture* b = contact->GetFixtureB();
        m_owner.m_contacts.Begin(*ColliderOf(a), *ColliderOf(b), a->IsSensor() || b->IsSensor());
    }
    void EndContact(b2Contact* contact) override {
        const auto kind = m_owner.m_b2->IsLocked() ? ContactTracker::EndKind::Natural : m_owner.m_endKind;
        m_owner.m_contacts.End(*ColliderOf(contact->GetFixtureA()), *ColliderOf(contact->GetFixtureB()),
                               kind);
    }

private:
    PhysicsWorld2D& m_owner;
};

// A missing or malformed layer file does not stop the world: m_layers keeps its default, where
// every pair interacts.
PhysicsWorld2D::PhysicsWorld2D(World& world) : m_world(world) {
    const std::string& root = world.Resources().Root();
    try {
        if (auto table = PhysicsLayers::Load(root)) {
            m_layers = std::move(*table);
            m_layers.DefineNames();
        } else {
            Log::Warning(root + "/" + PhysicsLayers::FILE + " is missing: every 2D layer meets every other");
        }
    } catch (const std::exception& e) {
        Log::Error(std::string(e.what()) + " (every 2D layer meets every other)");
    }
    m_b2 = std::make_unique<b2World>(b2Vec2(0.0f, 0.0f));
    // A parked body must still notice what arrives beside it.
    m_b2->SetAllowSleeping(false);
    // Bodies take no forces here (velocities move them), so Box2D need not clear any each step.
    m_b2->SetAutoClearForces(false);
    // Discrete collision, as game code written for rigid bodies expects by default; it spares a
    // pass over every body per step (a crowd of static colliders is 10,000 bodies).
    m_b2->SetContinuousPhysics(false);
    m_listener = std::make_unique<Listener>(*this);
    m_b2->SetContactListener(m_listener.get());
    world.AddSystem(this, ORDER);
}

PhysicsWorld2D::~PhysicsWorld2D() {
    m_world.RemoveSystem(this);
    // Objects (and so every collider and body) went before the services; what is left of the
    // Box2D world goes without callbacks.
    m_b2->SetContactListener(nullptr);
}

void PhysicsWorld2D::Shutdown() {
    m_contacts.Clear();
    m_pending.clear();
}

// ---------------------------------------------------------------- colliders

void PhysicsWorld2D::AddCollider(Collider2D& collider) {
    if (collider.m_slot >= 0) return;
    // The serial is given once and kept when the collider is removed and added again; 0 means none
    // yet.
    if (collider.m_serial == 0) collider.m_serial = m_nextSerial++;
    collider.m_physics = this;
    ColliderSlot slot;
    slot.collider = &collider;
    slot.transform = collider.GetTransform();
    slot.object = collider.GetGameObject();
    slot.pending = true;
    collider.m_slot = static_cast<int>(m_colliders.size());
    m_colliders.push_back(slot);
    // It joins at the next step or query, when the rest of its object (a body, say) is awake too.
    m_pending.push_back(&collider);
}

void PhysicsWorld2D::RemoveCollider(Collider2D& collider) {
    if (collider.m_slot < 0) return;
    const auto index = static_cast<size_t>(collider.m_slot);
    ColliderSlot& slot = m_colliders[index];
    // A waiting collider must leave the list too, or the next flush would follow a pointer to a
    // collider that may be gone.
    if (slot.pending) std::erase(m_pending, &collider);
    Detach(slot, ContactTracker::EndKind::Forced);
    // The last slot fills the gap: when index 1 of 5 leaves, slot 4 moves to 1 and its collider is
    // told its new index.
    if (index + 1 != m_colliders.size()) {
        m_colliders[index] = m_colliders.back();
        m_colliders[index].collider->m_slot = static_cast<int>(index);
    }
    m_colliders.pop_back();
    collider.m_slot = -1;
}

// Makes the fixture anew from the collider's present shape and trigger flag. Without a fixture
// there is nothing to redo, since Attach reads both when the collider joins.
void PhysicsWorld2D::RefitCollider(Collider2D& collider) {
    if (collider.m_slot < 0) return;
    ColliderSlot& slot = m_colliders[static_cast<size_t>(collider.m_slot)];
    if (!slot.fixture) return;
    Detach(slot, ContactTracker::EndKind::Rebuild);
    Attach(slot);
}

// Unlike RefitCollider, this also tries a collider without a fixture: Detach does nothing then,
// and Attach still runs. Waiting colliders are left to their flush.
void PhysicsWorld2D::ReattachCollider(Collider2D& collider, ContactTracker::EndKind kind) {
    if (collider.m_slot < 0) return;
    ColliderSlot& slot = m_colliders[static_cast<size_t>(collider.m_slot)];
    if (slot.pending) return;
    Detach(slot, kind);
    Attach(slot);
}

void PhysicsWorld2D::FlushPending() {
    if (m_pending.empty()) return;
    // The list is swapped out first, so the loop does not walk a vector that could grow under it.
    // Pending is cleared before Attach; if Attach declines, SyncColliders retries the slot at each
    // step.
    std::vector<Collider2D*> pending;
    pending.swap(m_pending);
    for (Collider2D* collider : pending) {
        if (collider->m_slot < 0) continue;
        ColliderSlot& slot = m_colliders[static_cast<size_t>(collider->m_slot)];
        if (!slot.pending) continue;
        slot.pending = false;
        Attach(slot);
    }
}

// Logs a bad layer once per spell: moving from layer 3 to 20 logs, staying at 20 is silent, and
// going back to 3 re-arms the report.
bool PhysicsWorld2D::CheckLayer(ColliderSlot& slot) {
    const int layer = slot.object->GetLayer();
    if (layer >= 0 && layer < PhysicsLayers::COUNT) {
        slot.layerReported = false;
        return true;
    }
    if (!slot.layerReported) {
        Log::Error("2D collider on '" + slot.object->GetName() + "' is on layer " + std::to_string(layer) +
                   "; 2D colliders take layers 0 to 15: it takes no part in the physics world");
        slot.layerReported = true;
    }
    return false;
}

// Starts at the given object and walks up to the root. Bodies without a slot or in another world
// are passed over, so a switched-off body lets the search reach one higher up.
Rigidbody2D* PhysicsWorld2D::NearestBody(const Transform& transform) const {
    for (const Transform* t = &transform; t; t = t->GetParent()) {
        for (Rigidbody2D* body : t->GetGameObject()->GetComponents<Rigidbody2D>()) {
            if (body->m_slot >= 0 && body->m_physics == this) return body;
        }
    }
    return nullptr;
}

// Makes the fixture, or returns with the slot still without one for SyncColliders to retry. The
// slot must come in detached, since its fixture and body pointers are overwritten. The pose is
// stored only once the fixture exists.
void PhysicsWorld2D::Attach(ColliderSlot& slot) {
    if (!CheckLayer(slot)) return;
    const Transform& transform = *slot.transform;
    slot.parent = transform.GetParent();
    slot.layer = slot.object->GetLayer();
    if (Rigidbody2D* rigidbody = NearestBody(transform)) {
        BodySlot& body = m_bodies[static_cast<size_t>(rigidbody->m_slot)];
        const WorldPose pose = WorldPose::InBodyFrame(*body.transform, transform);
        if (!Finite(pose)) return;
        // The z component carries the angle here, and SyncAttached compares it as such.
        const Vector3 relative{pose.position.x, pose.position.y, pose.PlaneAngle()};
        MakeFixture(slot, body.body, relative, pose.scale);
        slot.rigidbody = rigidbody;
        slot.position = relative;
        slot.scale = pose.scale;
        body.colliders.push_back(slot.collider);
        UpdateMass(body);
        return;
    }
    const WorldPose pose = WorldPose::Of(transform);
    if (!Finite(pose)) return;
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position.Set(pose.position.x, pose.position.y);
    def.angle = pose.PlaneAngle();
    slot.ownBody = m_b2->CreateBody(&def);
    // The own body carries position and angle, so the fixture sits at its origin and a later move
    // needs only SetTransform.
    MakeFixture(slot, slot.ownBody, Vector3{}, pose.scale);
    slot.position = pose.position;
    slot.rotation = pose.rotation;
    slot.scale = pose.scale;
}

void PhysicsWorld2D::MakeFixture(ColliderSlot& slot, b2Body* body, Vector3 relative, Vector3 scale) {
    const Collider2D& collider = *slot.collider;
    const Shape2D shape = collider.GetShape();
    const float c = std::cos(relative.z);
    const float s = std::sin(relative.z);
    const Vector2 offset{shape.offset.x * scale.x, shape.offset.y * scale.y};
    // The offset is scaled, then turned by relative.z, then moved. With relative position (2, 1),
    // a turn of 90 degrees, offset (1, 0) and scale (2, 1), the scaled offset (2, 0) turns to (0,
    // 2) and the center is (2, 3).
    const b2Vec2 center(relative.x + c * offset.x - s * offset.y, relative.y + s * offset.x + c * offset.y);
    b2PolygonShape box;
    b2CircleShape circle;
    b2FixtureDef def;
    if (shape.kind == Shape2D::Kind::Circle) {
        circle.m_p = center;
        // A Box2D circle cannot be stretched, so the larger scale wins: radius 0.5 at scale (2,
        // -3) gives 1.5. Absolute values keep a mirrored object from yielding a negative radius.
        circle.m_radius = std::fabs(shape.radius) * std::max(std::fabs(scale.x), std::fabs(scale.y));
        def.shape = &circle;
    } else {
        const float hx = std::max(std::fabs(shape.size.x * scale.x) * 0.5f, MIN_HALF_EXTENT);
        const float hy = std::max(std::fabs(shape.size.y * scale.y) * 0.5f, MIN_HALF_EXTENT);
        box.SetAsBox(hx, hy, center, relative.z);
        def.shape = &box;
    }
    def.isSensor = collider.IsTrigger();
    // Triggers get no density, so they add nothing to the mass that UpdateMass has Box2D sum up.
    def.density = collider.IsTrigger() ? 0.0f : 1.0f;
    def.friction = FRICTION;
    def.restitution = 0.0f;
    def.filter.categoryBits = CategoryOf(slot.layer);
    // Box2D lets two fixtures meet only if each one's mask holds the other's category bit.
    def.filter.maskBits = m_layers.Mask(slot.layer);
    def.userData.pointer = reinterpret_cast<uintptr_t>(slot.collider);
    slot.fixture = body->CreateFixture(&def);
}

void PhysicsWorld2D::Detach(ColliderSlot& slot, ContactTracker::EndKind kind) {
    if (!slot.fixture) return;
    // Box2D ends the fixture's touches at once; the listener files them under `kind`.
    m_endKind = kind;
    // The rigidbody must still hold its slot here, which is why RemoveBody detaches its colliders
    // before giving up the index. An own body takes its one fixture with it when destroyed.
    if (slot.rigidbody) {
        BodySlot& body = m_bodies[static_cast<size_t>(slot.rigidbody->m_slot)];
        body.body->DestroyFixture(slot.fixture);
        std::erase(body.colliders, slot.collider);
        UpdateMass(body);
    } else {
        m_b2->DestroyBody(slot.ownBody);
        slot.ownBody = nullptr;
    }
    m_endKind = ContactTracker::EndKind::Forced;
    slot.fixture = nullptr;
    slot.rigidbody = nullptr;
}

// Flushes first, so a collider added since the last step can already answer. One left without a
// fixture by a bad layer or pose contains no point.
bool PhysicsWorld2D::OverlapPoint(const Collider2D& collider, Vector2 point) {
    if (collider.m_slot < 0 || !std::isfinite(point.x) || !std::isfinite(point.y)) return false;
    FlushPending();
    const b2Fixture* fixture = m_colliders[static_cast<size_t>(collider.m_slot)].fixture;
    return fixture && fixture->TestPoint(b2Vec2(point.x, point.y));
}

Rigidbody2D* PhysicsWorld2D::AttachedBody(const Collider2D& collider) {
    if (collider.m_slot < 0) return nullptr;
    FlushPending();
    return m_colliders[static_cast<size_t>(collider.m_slot)].rigidbody;
}

// ---------------------------------------------------------------- bodies

void PhysicsWorld2D::AddBody(Rigidbody2D& rigidbody) {
    if (rigidbody.m_slot >= 0) return;
    rigidbody.m_physics = this;
    BodySlot slot;
    slot.rigidbody = &rigidbody;
    slot.transform = rigidbody.GetTransform();
    slot.position = slot.transform->GetPosition();
    slot.rotation = slot.transform->GetRotation();
    const float angle = WorldPose::PlaneAngleOf(slot.rotation);
    const bool finite =
        std::isfinite(slot.position.x) && std::isfinite(slot.position.y) && std::isfinite(angle);
    b2BodyDef def;
    def.type = ToBox2D(rigidbody.m_bodyType);
    // A body with a non-finite pose starts at the origin with angle 0. Its slot keeps the bad
    // pose, so SyncBodies places it once the transform turns finite.
    if (finite) {
        def.position.Set(slot.position.x, slot.position.y);
        def.angle = angle;
    }
    def.linearVelocity.Set(rigidbody.m_velocity.x, rigidbody.m_velocity.y);
    // The component holds degrees per second, Box2D radians: 180 becomes about 3.14.
    def.angularVelocity = rigidbody.m_angularVelocity * Mathf::Deg2Rad;
    def.linearDamping = std::max(rigidbody.m_linearDrag, 0.0f);
    def.angularDamping = std::max(rigidbody.m_angularDrag, 0.0f);
    def.fixedRotation = rigidbody.m_fixedRotation;
    def.allowSleep = false;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&rigidbody);
    slot.body = m_b2->CreateBody(&def);
    slot.bodyPosition = {def.position.x, def.position.y};
    slot.bodyAngle = def.angle;
    rigidbody.m_slot = static_cast<int>(m_bodies.size());
    m_bodies.push_back(std::move(slot));
    UpdateMass(m_bodies.back());

    // Colliders at and below it that joined before it become its fixtures (keeping their touches).
    for (Collider2D* collider : rigidbody.GetComponentsInChildren<Collider2D>()) {
        if (collider->m_slot < 0 || collider->m_physics != this) continue;
        const ColliderSlot& s = m_colliders[static_cast<size_t>(collider->m_slot)];
        // Waiting colliders are skipped because their flush will find this body. Of the rest, only
        // those whose nearest body has changed are rebuilt, so colliders under a closer body stay
        // put.
        if (s.pending || !s.fixture) continue;
        if (NearestBody(*s.transform) != s.rigidbody)
            ReattachCollider(*collider, ContactTracker::EndKind::Rebuild);
    }
}

void PhysicsWorld2D::RemoveBody(Rigidbody2D& rigidbody) {
    if (rigidbody.m_slot < 0) return;
    const auto index = static_cast<size_t>(rigidbody.m_slot);
    // The whole tree going inactive (or away) ends its touches; a body merely switched off or
    // removed hands its colliders on, and touches that survive the move go on.
    const auto kind = rigidbody.GetGameObject()->IsActiveInHierarchy() ? ContactTracker::EndKind::Rebuild
                                                                       : ContactTracker::EndKind::Forced;
    // A copy, because Detach erases each collider from the slot's own list.
    const std::vector<Collider2D*> colliders = m_bodies[index].colliders;
    for (Collider2D* collider : colliders) {
        ColliderSlot& slot = m_colliders[static_cast<size_t>(collider->m_slot)];
        Detach(slot, kind);
        // Not attached at once, because this body still holds its slot and NearestBody could pick
        // it again. By the next flush it has none.
        slot.pending = true;
        m_pending.push_back(collider);
    }
    b2Body* body = m_bodies[index].body;
    // The velocities go back to the component, where AddBody reads them if the body joins again.
    const b2Vec2 velocity = body->GetLinearVelocity();
    rigidbody.m_velocity = {velocity.x, velocity.y};
    rigidbody.m_angularVelocity = body->GetAngularVelocity() * Mathf::Rad2Deg;
    m_endKind = kind;
    m_b2->DestroyBody(body);
    m_endKind = ContactTracker::EndKind::Forced;
    if (index + 1 != m_bodies.size()) {
        m_bodies[index] = std::move(m_bodies.back());
        m_bodies[index].rigidbody->m_slot = static_cast<int>(index);
    }
    m_bodies.pop_back();
    rigidbody.m_slot = -1;
}

b2Body* PhysicsWorld2D::BodyOf(const Rigidbody2D& rigidbody) const {
    return rigidbody.m_slot >= 0 ? m_bodies[static_cast<size_t>(rigidbody.m_slot)].body : nullptr;
}

void PhysicsWorld2D::ApplyBodySettings(Rigidbody2D& rigidbody) {
    if (rigidbody.m_slot < 0) return;
    BodySlot& slot = m_bodies[static_cast<size_t>(rigidbody.m_slot)];
    b2Body* body = slot.body;
    const b2BodyType type = ToBox2D(rigidbody.m_bodyType);
    if (body->GetType() != type) {
        // Box2D drops the body's contacts on a change of type; those still touching go on.
        m_endKind = ContactTracker::EndKind::Rebuild;
        body->SetType(type);
        m_endKind = ContactTracker::EndKind::Forced;
        // Setting the pose has Box2D look for the new contacts at the start of the next step
        // rather than at its end, so that touches kept through the change are not missed.
        body->SetTransform(body->GetPosition(), body->GetAngle());
    }
    body->SetLinearDamping(std::max(rigidbody.m_linearDrag, 0.0f));
    body->SetAngularDamping(std::max(rigidbody.m_angularDrag, 0.0f));
    body->SetFixedRotation(rigidbody.m_fixedRotation);
    // Comes last, since SetType and a changed fixed rotation make Box2D recompute the mass from
    // density, which would undo the authored one.
    UpdateMass(slot);
}

void PhysicsWorld2D::UpdateMass(BodySlot& slot) {
    b2Body* body = slot.body;
    if (body->GetType() != b2_dynamicBody) return;
    // Box2D spreads a unit density over the solid shapes; the authored mass scales that.
    body->ResetMassData();
    bool solid = false;
    for (const b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) solid = solid || !f->IsSensor();
    b2MassData mass;
    body->GetMassData(&mass);
    const float wanted = slot.rigidbody->m_mass > 0.0f ? slot.rigidbody->m_mass : 1.0f;
    if (solid && mass.mass > 0.0f) {
        // For a given shape, inertia grows in proportion to mass. A 2 by 1 box weighs 2 at unit
        // density; with an authored mass of 5 its inertia is multiplied by 2.5. This must come
        // before mass.mass is overwritten, as it divides by the old value.
        mass.I *= wanted / mass.mass;
        mass.mass = wanted;
    } else {
        // Without a solid shape the body still gets its mass, centered on its origin, but no
        // inertia, so impulses do not change its spin.
        mass.mass = wanted;
        mass.center.SetZero();
        mass.I = 0.0f;
    }
    body->SetMassData(&mass);
}

// ---------------------------------------------------------------- the step

void PhysicsWorld2D::FixedStep(float dt) {
    if (!(dt > 0.0f)) return;
    // The order matters. Waiting colliders join before SyncColliders, which skips them; transforms
    // reach Box2D before the step, or it would work from old poses; and the write-back precedes
    // the callbacks, so they see the new positions. The step is over by then, so Box2D is no
    // longer locked against adding or removing bodies.
    FlushPending();
    SyncBodies();
    SyncColliders();
    m_b2->Step(dt, VELOCITY_ITERATIONS, POSITION_ITERATIONS);
    WriteBack();
    m_contacts.Dispatch(m_world);
}

void PhysicsWorld2D::SyncBodies() {
    for (BodySlot& slot : m_bodies) {
        const Vector3 position = slot.transform->GetPosition();
        const Quaternion rotation = slot.transform->GetRotation();
        if (position.x == slot.position.x && position.y == slot.position.y &&
            SameRotation(rotation, slot.rotation)) {
            continue;
        }
        const float angle = WorldPose::PlaneAngleOf(rotation);
        // The stored pose stays as it was, so the body keeps its place and the check repeats each
        // step until the pose is finite.
        if (!std::isfinite(position.x) || !std::isfinite(position.y) || !std::isfinite(angle)) continue;
        slot.body->SetTransform(b2Vec2(position.x, position.y), angle);
        slot.position = position;
        slot.rotation = rotation;
        slot.bodyPosition = {position.x, position.y};
        slot.bodyAngle = angle;
    }
}

void PhysicsWorld2D::SyncColliders() {
    // Most colliders (a crowd under one parent) share their parent: its pose is computed once.
    const Transform* shared = nullptr;
    WorldPose sharedPose;
    const size_t count = m_colliders.size();
    for (size_t i = 0; i < count; ++i) {
        // The transforms and objects of a crowd lie all over the heap: ask for them early.
        if (i + PREFETCH_AHEAD < count) {
            const ColliderSlot& ahead = m_colliders[i + PREFETCH_AHEAD];
            const char* transform = reinterpret_cast<const char*>(ahead.transform);
            const char* object = reinterpret_cast<const char*>(ahead.object);
            for (int line = 0; line < 3; ++line) {
                __builtin_prefetch(transform + 64 * line);
                __builtin_prefetch(object + 64 * line);
            }
        }
        ColliderSlot& slot = m_colliders[i];
        if (slot.pending) continue;
        if (!slot.fixture) {
            Attach(slot);  // waiting for a usable layer or pose
            continue;
        }
        const int layer = slot.object->GetLayer();
        // A layer change needs only a new filter, not a new fixture. Box2D rechecks existing
        // contacts against it during the next step, so a pair that no longer interacts ends there,
        // with the world locked, and is filed as Natural.
        if (layer != slot.layer) {
            if (!CheckLayer(slot)) {
                Detach(slot, ContactTracker::EndKind::Forced);
                continue;
            }
            b2Filter filter = slot.fixture->GetFilterData();
            filter.categoryBits = CategoryOf(layer);
            filter.maskBits = m_layers.Mask(layer);
            slot.fixture->SetFilterData(filter);
            slot.layer = layer;
        }
        const Transform* parent = slot.transform->GetParent();
        // A new parent can put the collider under another body or none, so Attach searches again.
        if (parent != slot.parent) {
            Detach(slot, ContactTracker::EndKind::Rebuild);
            Attach(slot);
            continue;
        }
        if (slot.rigidbody) {
            SyncAttached(slot);
            continue;
        }
        if (!parent) {
            SyncOwnBody(slot, WorldPose::OfChild(nullptr, *slot.transform));
            continue;
        }
        // Only the last parent is remembered: colliders with parents A, A, B, A need three
        // computations, a run of siblings just one.
        if (parent != shared) {
            sharedPose = WorldPose::OfParent(*parent);
            shared = parent;
        }
        SyncOwnBody(slot, WorldPose::OfChild(&sharedPose, *slot.transform));
    }
}

void PhysicsWorld2D::SyncOwnBody(ColliderSlot& slot, const WorldPose& pose) {
    const bool moved = pose.position.x != slot.position.x || pose.position.y != slot.position.y ||
                       !SameRotation(pose.rotation, slot.rotation);
    // The scale is built into the shape, so a new scale needs a new fixture, while a move only
    // shifts the body. NaN compares unequal to everything, so a broken pose gets past the early
    // return to the Finite check.
    const bool scaled = pose.scale.x != slot.scale.x || pose.scale.y != slot.scale.y;
    if (!moved && !scaled) return;
    if (!Finite(pose)) {
        // SyncColliders then tries Attach at each later step until the pose is finite again.
        Detach(slot, ContactTracker::EndKind::Forced);
        return;
    }
    if (scaled) {
        Detach(slot, ContactTracker::EndKind::Rebuild);
        Attach(slot);
        return;
    }
    slot.ownBody->SetTransform(b2Vec2(pose.position.x, pose.position.y), pose.PlaneAngle());
    slot.position = pose.position;
    slot.rotation = pose.rotation;
}

// The pose relative to the body counts, not the world pose. It is built into the fixture's shape,
// so a difference means a rebuild, not a SetTransform.
void PhysicsWorld2D::SyncAttached(ColliderSlot& slot) {
    const BodySlot& body = m_bodies[static_cast<size_t>(slot.rigidbody->m_slot)];
    const WorldPose pose = WorldPose::InBodyFrame(*body.transform, *slot.transform);
    const Vector3 relative{pose.position.x, pose.position.y, pose.PlaneAngle()};
    if (relative.x == slot.position.x && relative.y == slot.position.y && relative.z == slot.position.z &&
        pose.scale.x == slot.scale.x && pose.scale.y == slot.scale.y) {
        return;
    }
    Detach(slot, ContactTracker::EndKind::Rebuild);
    Attach(slot);
}

void PhysicsWorld2D::WriteBack() {
    for (BodySlot& slot : m_bodies) {
        if (slot.body->GetType() == b2_staticBody) continue;
        const b2Vec2 p = slot.body->GetPosition();
        const float angle = slot.body->GetAngle();
        if (p.x == slot.bodyPosition.x && p.y == slot.bodyPosition.y && angle == slot.bodyAngle) continue;
        Transform& transform = *slot.transform;
        // Box2D knows no z, so the object's own depth is kept.
        const float z = transform.GetPosition().z;
        transform.SetPosition({p.x, p.y, z});
        if (angle != slot.bodyAngle) {
            // Only the turn since the last sync is applied, about the z axis and on top of the
            // present rotation, so a tilt around x or y survives. Going from 3.0 to 3.5 radians
            // turns the object by about 28.6 degrees; Box2D does not wrap its angle, so passing pi
            // makes no jump.
            const float turn = (angle - slot.bodyAngle) * Mathf::Rad2Deg;
            transform.SetRotation(Quaternion::Euler(0.0f, 0.0f, turn) * transform.GetRotation());
        }
        // Read back rather than copied from p: under a parent the result can differ by rounding,
        // and SyncBodies would take even a tiny mismatch for an outside move.
        slot.position = transform.GetPosition();
        slot.rotation = transform.GetRotation();
        slot.bodyPosition = {p.x, p.y};
        slot.bodyAngle = angle;
    }
}

}  // namespace engine
