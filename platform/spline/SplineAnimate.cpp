/*
 * Advances a fraction along a spline each frame and writes the matching world position, and
 * optionally rotation, to the object's transform. Update and SetNormalizedPosition both ask Target
 * for a usable spline first and leave the transform alone without one. The fraction is the only
 * travel state, so changing the speed, direction or container takes effect from the current place.
 */
#include "platform/spline/SplineAnimate.h"

#include <cmath>

#include "platform/engine/Error.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeInfo.h"
#include "platform/math/Mathf.h"

namespace engine {

void SplineAnimate::Reflect(TypeInfo<SplineAnimate>& t) {
    t.Field("m_container", &SplineAnimate::m_container)
        .Field("m_splineIndex", &SplineAnimate::m_splineIndex)
        .Field("m_speed", &SplineAnimate::m_speed)
        .Field("m_direction", &SplineAnimate::m_direction)
        .Field("m_normalizedPosition", &SplineAnimate::m_normalizedPosition)
        .Field("m_loop", &SplineAnimate::m_loop)
        .Field("m_alignToPath", &SplineAnimate::m_alignToPath)
        .Field("m_onEndReached", &SplineAnimate::m_onEndReached);
}

// Only a negative index is refused here. Target compares the index with the spline count at each
// use, so the spline may be added to the container later.
void SplineAnimate::SetContainer(SplineContainer* container, int splineIndex) {
    if (splineIndex < 0) throw Error("SplineAnimate::SetContainer: negative spline index");
    m_container = container;
    m_splineIndex = splineIndex;
}

void SplineAnimate::SetSpeed(float unitsPerSecond) {
    if (!std::isfinite(unitsPerSecond)) throw Error("SplineAnimate::SetSpeed: the speed is not finite");
    m_speed = unitsPerSecond;
}

void SplineAnimate::SetNormalizedPosition(float t) {
    if (!std::isfinite(t)) throw Error("SplineAnimate::SetNormalizedPosition: not a number");
    m_normalizedPosition = Mathf::Clamp01(t);
    if (const SplineContainer* container = Target()) Place(*container);
}

SplineContainer* SplineAnimate::Target() const {
    SplineContainer* container = m_container.Get();
    if (!container || m_splineIndex >= container->SplineCount()) return nullptr;
    // An empty spline counts as no target, because evaluating it in Place would throw.
    if (container->GetSpline(m_splineIndex).Count() == 0) return nullptr;
    return container;
}

void SplineAnimate::Place(const SplineContainer& container) const {
    Transform* transform = GetTransform();
    transform->SetPosition(container.EvaluatePosition(m_normalizedPosition, m_splineIndex));
    if (!m_alignToPath) return;
    Vector3 forward = container.EvaluateTangent(m_normalizedPosition, m_splineIndex);
    if (m_direction == SplineDirection::Backward) forward = -forward;
    // A zero tangent gives no direction to face, so the rotation stays as it was.
    if (forward.SqrMagnitude() > 0.0f) transform->SetRotation(Quaternion::LookRotation(forward, Vector3::up));
}

void SplineAnimate::Update() {
    const SplineContainer* container = Target();
    // At zero speed the object is not placed either, so a transform moved by other code is not
    // pulled back to the path.
    if (!container || m_speed == 0.0f) return;
    const float length = container->GetLength(m_splineIndex);
    const float sign = m_direction == SplineDirection::Forward ? 1.0f : -1.0f;
    // The step below is a fraction of the world length: speed 10 for 0.02 s on a length of 50
    // gives 0.2 / 50 = 0.004.
    const float before = m_normalizedPosition;
    // A spline without length is crossed at once.
    const float step =
        length > 0.0f ? m_speed * Time::deltaTime() / length * sign : (m_speed > 0.0f ? sign : -sign);
    int arrivals = 0;
    if (m_loop) {
        // Each whole number passed is one lap: forward counts (before, t], backward [t, before).
        const float t = before + step;
        // From 0.9, a step of 0.3 reaches 1.2: one lap, and the place wraps to 0.2. A step of 2.5
        // from 0 counts two laps.
        arrivals = static_cast<int>(step > 0.0f ? std::floor(t) - std::floor(before)
                                                : std::ceil(before) - std::ceil(t));
        m_normalizedPosition = Mathf::Clamp01(t - std::floor(t));
    } else {
        m_normalizedPosition = Mathf::Clamp01(before + step);
        // Testing `before` as well makes this a crossing: an object already resting at the end
        // raises nothing on later frames.
        if ((step > 0.0f && before < 1.0f && m_normalizedPosition >= 1.0f) ||
            (step < 0.0f && before > 0.0f && m_normalizedPosition <= 0.0f)) {
            arrivals = 1;
        }
    }
    // Placed before the events go out, so listeners find the object at its new position, and a
    // position they set is not overwritten by this update.
    Place(*container);
    for (int i = 0; i < arrivals; ++i) {
        m_onEndReached.Invoke();
        m_endReached.Send();
    }
}

}  // namespace engine
