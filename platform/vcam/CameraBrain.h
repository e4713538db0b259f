#pragma once
#include <utility>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/math/AnimationCurve.h"
#include "platform/vcam/CameraPose.h"
#include "platform/vcam/VirtualCamera.h"

namespace engine {

class Camera;

// Drives a camera from the virtual cameras. Once a frame, in LateUpdate, it chooses the highest
// priority among the enabled virtual cameras on active, live objects (a tie goes to the one whose
// priority was set last) and puts the driven camera's transform and field of view at that camera's
// pose. When the choice differs from last frame's it blends there from the driven camera's current
// pose over the default blend time, weighted by the default blend curve, on scaled time; the
// brain's first choice cuts. A shown camera that is destroyed, disabled or deactivated is replaced
// by the next choice in the same way.
//
// The driven camera is the Camera on the brain's own object, else the main camera; with neither,
// the brain moves its own transform. The brain runs at execution order EXECUTION_ORDER, after the
// LateUpdate of ordinary behaviours, so that targets moved and priorities set in LateUpdate are
// seen in the same frame.
class CameraBrain : public Behaviour {
public:
    static constexpr int EXECUTION_ORDER = 1000;
    static void Reflect(TypeInfo<CameraBrain>& t);

    // The virtual camera shown (or blended to) as of the last LateUpdate; null before the first
    // choice, when no virtual camera is left, or once the shown one is destroyed.
    VirtualCamera* ActiveVirtualCamera() const { return m_active.Get(); }
    // True from the LateUpdate that starts a blend up to, not including, the one that ends it.
    bool IsBlending() const { return m_blending; }
    // The running blend's elapsed share of its time, 0 to 1 (1 when no blend runs).
    float BlendProgress() const { return m_blending ? m_progress : 1.0f; }

    float GetDefaultBlendTime() const { return m_defaultBlendTime; }
    // Seconds of scaled time; 0 makes every change a cut. Throws engine::Error for a negative or
    // non-finite time.
    void SetDefaultBlendTime(float seconds);
    // Read over 0..1: the weight of the new pose at each share of the blend's time.
    const AnimationCurve& GetDefaultBlendCurve() const { return m_defaultBlendCurve; }
    void SetDefaultBlendCurve(AnimationCurve curve) { m_defaultBlendCurve = std::move(curve); }

    // The camera this brain drives now (see above); null when it moves its own transform.
    Camera* GetOutputCamera() const;

protected:
    void LateUpdate() override;

private:
    void StartTransition(VirtualCamera* chosen, const CameraPose& current);

    float m_defaultBlendTime = 2.0f;
    AnimationCurve m_defaultBlendCurve = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);

    Ref<VirtualCamera> m_active;
    bool m_hasChosen = false;
    bool m_blending = false;
    float m_progress = 1.0f;
    CameraPose m_blendFrom;
    double m_blendStart = 0.0;
    float m_blendTime = 0.0f;
    AnimationCurve m_blendCurve;
    float m_lastFieldOfView = 60.0f;
};

}  // namespace engine
