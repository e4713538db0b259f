/*
 * Evaluates the curves directly from their polynomial weights, keeping no state; the overload is
 * chosen by the number of control points.
 */
#include "framework/splines/BezierMath.h"

#include "platform/math/Mathf.h"

namespace BNGameplay {

using engine::Vector3;

Vector3 BezierMath::GetPoint(Vector3 p0, Vector3 p1, Vector3 p2, float t) {
    t = engine::Mathf::Clamp01(t);
    const float u = 1.0f - t;
    // The weights add up to 1, so the curve starts at p0 and ends at p2. At t = 0.5 they are 0.25,
    // 0.5 and 0.25.
    return u * u * p0 + 2.0f * u * t * p1 + t * t * p2;
}

Vector3 BezierMath::GetFirstDerivative(Vector3 p0, Vector3 p1, Vector3 p2, float t) {
    return 2.0f * (1.0f - t) * (p1 - p0) + 2.0f * t * (p2 - p1);
}

Vector3 BezierMath::GetPoint(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    t = engine::Mathf::Clamp01(t);
    const float u = 1.0f - t;
    return u * u * u * p0 + 3.0f * u * u * t * p1 + 3.0f * u * t * t * p2 + t * t * t * p3;
}

Vector3 BezierMath::GetFirstDerivative(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    t = engine::Mathf::Clamp01(t);
    const float u = 1.0f - t;
    // The result is not normalized: at t = 0 it is three times p1 - p0, and it is zero there if
    // those points coincide.
    return 3.0f * u * u * (p1 - p0) + 6.0f * u * t * (p2 - p1) + 3.0f * t * t * (p3 - p2);
}

}  // namespace BNGameplay
