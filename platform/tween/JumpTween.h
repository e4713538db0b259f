#pragma once
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TweenState.h"

namespace engine {

// Moves a transform's world position to an end point in `jumps` arcs that rise along world +y:
// position = lerp(start, end, e) + up * power * 4f(1 - f), with f = frac(e * jumps).
class JumpTween : public TweenState {
public:
    JumpTween(Transform* target, Vector3 end, float power, int jumps, float duration);

    // The formula above, for one eased progress.
    static Vector3 PositionAt(Vector3 start, Vector3 end, float power, int jumps, float eased);

protected:
    bool TargetAlive() const override { return static_cast<bool>(m_target); }
    void Begin() override;
    void Apply(float eased) override;
    void ApplyEnd() override;

private:
    Ref<Transform> m_target;
    Vector3 m_start;
    Vector3 m_end;
    float m_power;
    int m_jumps;
};

}  // namespace engine
