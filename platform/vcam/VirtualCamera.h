#pragma once
#include <cstdint>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/vcam/CameraPose.h"
#include "platform/vcam/OffsetSpace.h"

namespace engine {

// One authored camera set-up. A CameraBrain shows the enabled virtual camera of the highest
// priority and blends when that changes. The camera stands at its follow target plus the follow
// offset (at its own transform without a target) and looks at its look-at target plus the look-at
// offset (along its own transform's forward without one). Its own transform is never moved.
class VirtualCamera : public Behaviour {
public:
    static void Reflect(TypeInfo<VirtualCamera>& t);

    int GetPriority() const { return m_priority; }
    // Every call counts as raising the camera, even to the value it already has: among cameras of
    // equal priority the one set last is shown.
    void SetPriority(int priority);
    // Orders priority sets within the world; 0 while the priority was never set at run time.
    uint64_t GetPrioritySequence() const { return m_prioritySequence; }

    Transform* GetFollow() const { return m_follow.Get(); }
    void SetFollow(Transform* target) { m_follow = target; }
    Vector3 GetFollowOffset() const { return m_followOffset; }
    void SetFollowOffset(Vector3 offset) { m_followOffset = offset; }
    OffsetSpace GetFollowOffsetSpace() const { return m_followOffsetSpace; }
    void SetFollowOffsetSpace(OffsetSpace space) { m_followOffsetSpace = space; }

    Transform* GetLookAt() const { return m_lookAt.Get(); }
    void SetLookAt(Transform* target) { m_lookAt = target; }
    // In world space, from the look-at target's position.
    Vector3 GetLookAtOffset() const { return m_lookAtOffset; }
    void SetLookAtOffset(Vector3 offset) { m_lookAtOffset = offset; }

    float GetFieldOfView() const { return m_fieldOfView; }
    // Degrees, above 0 and below 180; throws engine::Error otherwise.
    void SetFieldOfView(float degrees);

    // The pose this camera asks for now, from its targets' current poses.
    CameraPose ComputePose() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int m_priority = 0;
    Ref<Transform> m_follow;
    Vector3 m_followOffset{0, 0, 0};
    OffsetSpace m_followOffsetSpace = OffsetSpace::World;
    Ref<Transform> m_lookAt;
    Vector3 m_lookAtOffset{0, 0, 0};
    float m_fieldOfView = 60.0f;
    uint64_t m_prioritySequence = 0;
};

}  // namespace engine
