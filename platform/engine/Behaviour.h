#pragma once
#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RoutineScheduler.h"

namespace engine {

class Collider2D;
struct Collision2D;

// A component with an enabled flag and the engine's callbacks. The base callbacks are empty;
// never call them from an override (the frame drops behaviours whose Update etc. are not
// overridden the first time the base version runs).
class Behaviour : public Component {
public:
    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    // Enabled and on an object that is active in the hierarchy.
    bool IsActiveAndEnabled() const;

    // Runs the first step inside the call; the routine belongs to this behaviour and stops with it
    // (destroy or deactivation of its object), not when it is merely disabled.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle handle);
    void StopAllCoroutines();

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() { m_callbacks &= ~CALLS_UPDATE; }
    virtual void LateUpdate() { m_callbacks &= ~CALLS_LATE_UPDATE; }
    virtual void FixedUpdate() { m_callbacks &= ~CALLS_FIXED_UPDATE; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}
    // The object's list of children changed (added, removed or reordered).
    virtual void OnTransformChildrenChanged() {}
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionStay2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}
    virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D* /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D* /*other*/) {}

private:
    friend class World;
    friend class BehaviourList;
    friend class Transform;
    // The physics module delivers contact callbacks through this class.
    friend class PhysicsDispatch;
    enum : uint8_t { CALLS_UPDATE = 1, CALLS_LATE_UPDATE = 2, CALLS_FIXED_UPDATE = 4 };
    uint64_t RoutineHost() const { return (uint64_t{GetId().index} << 32) | GetId().generation; }

    bool m_enabled = true;
    bool m_awoken = false;
    bool m_started = false;
    bool m_enabledDelivered = false;  // OnEnable ran and OnDisable has not yet
    bool m_startPending = false;
    uint8_t m_callbacks = CALLS_UPDATE | CALLS_LATE_UPDATE | CALLS_FIXED_UPDATE;
    uint64_t m_sequence = 0;  // creation order, for the execution order within a type
    int32_t m_listSlot[3] = {-1, -1, -1};
};

}  // namespace engine
