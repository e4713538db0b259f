#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/FrameSystem.h"
#include "platform/engine/WorldService.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/physics/ContactTracker.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/RaycastHit2D.h"
#include "platform/physics/WorldPose.h"

class b2Body;
class b2Fixture;
class b2World;

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;
class Transform;
class World;

// The 2D physics of one world: a Box2D world in the XY plane without gravity, where no body sleeps.
// Each fixed step (after FixedUpdate): colliders added since the last step join, bodies and
// colliders whose pose, scale or layer changed are re-synced (only those), the world steps,
// dynamic and kinematic bodies write their pose back, and the contact callbacks run. Collision is
// discrete (no continuous sweep of fast bodies).
class PhysicsWorld2D : public WorldService, public FrameSystem {
public:
    static constexpr int ORDER = 100;
    static constexpr int VELOCITY_ITERATIONS = 8;
    static constexpr int POSITION_ITERATIONS = 3;

    // Loads assets/Physics/layers.json of the world's assets folder (and names its layers).
    explicit PhysicsWorld2D(World& world);
    ~PhysicsWorld2D() override;

    const PhysicsLayers& GetLayers() const { return m_layers; }

    void FixedStep(float dt) override;
    void Shutdown() override;

    // Queries (Physics2D's): the layer matrix does not apply; disabled and inactive colliders are
    // never found; triggers and static colliders are. Malformed input finds nothing.
    int OverlapBox(Vector2 center, Vector2 size, float angleDegrees, Collider2D** results, int capacity,
                   int layerMask);
    int OverlapCircle(Vector2 center, float radius, Collider2D** results, int capacity, int layerMask);
    RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask);

    // Collider pairs touching or owing an exit.
    size_t ContactPairCount() const { return m_contacts.PairCount(); }

private:
    friend class Collider2D;
    friend class Rigidbody2D;
    class Listener;

    struct ColliderSlot {
        Collider2D* collider = nullptr;
        Transform* transform = nullptr;
        GameObject* object = nullptr;
        b2Fixture* fixture = nullptr;
        b2Body* ownBody = nullptr;          // its own static body, when not on a Rigidbody2D
        Rigidbody2D* rigidbody = nullptr;   // the body it is a fixture of
        const Transform* parent = nullptr;  // its transform's parent when the fixture was made
        int layer = -1;                     // its object's layer when the fixture was made
        bool pending = false;               // joins at the next flush
        bool layerReported = false;         // a bad layer was logged already
        // The pose the fixture was made or moved for: the world pose for an own body, else the
        // pose relative to the body (x, y, angle in position, rotation unused).
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
    };
    struct BodySlot {
        Rigidbody2D* rigidbody = nullptr;
        Transform* transform = nullptr;
        b2Body* body = nullptr;
        std::vector<Collider2D*> colliders;
        Vector3 position;  // the object's pose when last synced or written back
        Quaternion rotation;
        Vector2 bodyPosition;  // the body's pose then
        float bodyAngle = 0.0f;
    };

    // --- called by the components ---
    void AddCollider(Collider2D& collider);
    void RemoveCollider(Collider2D& collider);
    void RefitCollider(Collider2D& collider);
    void ReattachCollider(Collider2D& collider, ContactTracker::EndKind kind);
    void AddBody(Rigidbody2D& rigidbody);
    void RemoveBody(Rigidbody2D& rigidbody);
    void ApplyBodySettings(Rigidbody2D& rigidbody);
    b2Body* BodyOf(const Rigidbody2D& rigidbody) const;
    bool OverlapPoint(const Collider2D& collider, Vector2 point);
    Rigidbody2D* AttachedBody(const Collider2D& collider);

    // --- internals ---
    void FlushPending();
    void Attach(ColliderSlot& slot);
    // Takes the collider's fixture (and own body) out of the world; its touches end as `kind`.
    void Detach(ColliderSlot& slot, ContactTracker::EndKind kind);
    void MakeFixture(ColliderSlot& slot, b2Body* body, Vector3 relative, Vector3 scale);
    Rigidbody2D* NearestBody(const Transform& transform) const;
    void UpdateMass(BodySlot& body);
    void SyncBodies();
    void SyncColliders();
    void SyncOwnBody(ColliderSlot& slot, const WorldPose& pose);
    void SyncAttached(ColliderSlot& slot);
    void WriteBack();
    bool CheckLayer(ColliderSlot& slot);

    World& m_world;
    PhysicsLayers m_layers;
    std::unique_ptr<b2World> m_b2;
    std::unique_ptr<Listener> m_listener;
    ContactTracker m_contacts;
    ContactTracker::EndKind m_endKind = ContactTracker::EndKind::Forced;
    std::vector<ColliderSlot> m_colliders;
    std::vector<BodySlot> m_bodies;
    std::vector<Collider2D*> m_pending;
    uint32_t m_nextSerial = 1;
};

}  // namespace engine
