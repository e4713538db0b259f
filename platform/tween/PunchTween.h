#pragma once
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TweenState.h"

namespace engine {

// Punches a transform's local scale by an amplitude and back to where it started:
// scale = start + amplitude * Wave(e). The first half-wave is sin(pi * e) (with vibrato 0 that is
// the whole punch); each vibrato adds a half-wave, each smaller than the one before down to zero;
// elasticity (0..1) scales the half-waves that swing back past the start (0: never past it).
class PunchTween : public TweenState {
public:
    PunchTween(Transform* target, Vector3 amplitude, float duration, int vibrato, float elasticity);

    static float Wave(float eased, int vibrato, float elasticity);

protected:
    bool TargetAlive() const override { return static_cast<bool>(m_target); }
    void Begin() override;
    void Apply(float eased) override;
    void ApplyEnd() override;

private:
    Ref<Transform> m_target;
    Vector3 m_start;
    Vector3 m_amplitude;
    int m_vibrato;
    float m_elasticity;
};

}  // namespace engine
