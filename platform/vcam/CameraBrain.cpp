#include "platform/vcam/CameraBrain.h"

#include <cmath>
#include <string>

#include "platform/engine/Error.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeInfo.h"
#include "platform/engine/World.h"
#include "platform/render/Camera.h"
#include "platform/vcam/VirtualCameraRegistry.h"

namespace engine {

namespace {
// Frame times summed in floating point fall a hair short of a whole blend time; a blend that is
// this close to its end ends now instead of one frame late.
constexpr double END_SLACK_SECONDS = 1e-6;
}  // namespace

void CameraBrain::Reflect(TypeInfo<CameraBrain>& t) {
    t.Field("m_defaultBlendTime", &CameraBrain::m_defaultBlendTime)
        .Field("m_defaultBlendCurve", &CameraBrain::m_defaultBlendCurve)
        .ExecutionOrder(EXECUTION_ORDER);
}

void CameraBrain::SetDefaultBlendTime(float seconds) {
    if (!std::isfinite(seconds) || seconds < 0.0f) {
        throw Error("a camera blend time must be 0 or more seconds, not " + std::to_string(seconds));
    }
    m_defaultBlendTime = seconds;
}

Camera* CameraBrain::GetOutputCamera() const {
    if (Camera* own = GetComponent<Camera>()) return own;
    return Camera::GetMain();
}

void CameraBrain::StartTransition(VirtualCamera* chosen, const CameraPose& current) {
    const bool first = !m_hasChosen;
    m_active = chosen;
    m_hasChosen = true;
    m_blending = false;
    m_progress = 1.0f;
    // Authored times are not checked on load; treat anything unusable as a cut.
    if (first || !(m_defaultBlendTime > 0.0f) || !std::isfinite(m_defaultBlendTime)) return;
    m_blending = true;
    m_progress = 0.0f;
    m_blendFrom = current;
    m_blendStart = GetWorld()->Time().time;
    m_blendTime = m_defaultBlendTime;
    m_blendCurve = m_defaultBlendCurve;
}

void CameraBrain::LateUpdate() {
    auto* registry = GetWorld()->FindService<VirtualCameraRegistry>();
    VirtualCamera* chosen = registry ? registry->Choose() : nullptr;

    Camera* output = GetOutputCamera();
    Transform* driven = output ? output->GetTransform() : GetTransform();
    const CameraPose current{driven->GetPosition(), driven->GetRotation(),
                             output ? output->GetFieldOfView() : m_lastFieldOfView};

    if (!chosen) {
        // Nothing to show: the camera stays where it is and the next choice blends from there.
        m_active.Reset();
        m_blending = false;
        m_progress = 1.0f;
        return;
    }
    if (chosen != m_active.Get()) StartTransition(chosen, current);

    CameraPose pose = chosen->ComputePose();
    if (m_blending) {
        const double elapsed = GetWorld()->Time().time - m_blendStart;
        if (elapsed + END_SLACK_SECONDS >= static_cast<double>(m_blendTime)) {
            m_blending = false;
            m_progress = 1.0f;
        } else {
            m_progress = static_cast<float>(elapsed / static_cast<double>(m_blendTime));
            pose = CameraPose::Lerp(m_blendFrom, pose, m_blendCurve.Evaluate(m_progress));
        }
    }

    driven->SetPosition(pose.position);
    driven->SetRotation(pose.rotation);
    if (output) output->SetFieldOfView(pose.fieldOfView);
    m_lastFieldOfView = pose.fieldOfView;
}

}  // namespace engine
