/*
 * Formulas for remapping values, measuring and clamping angles, moving on circles, finding the
 * nearest point and converting colours; no state is kept between calls. The circle functions and
 * RotateByAngle take or return radians, while the other angle functions use degrees. The 2D circle
 * functions work in x-y and set z to 0, their 3D counterparts work in x-z and set y to 0. Results
 * of AngleOnCircle can be fed straight into PointOnCircle or MoveInCircle.
 */
#include "framework/extensions/MathHelper.h"

#include <cmath>
#include <cstddef>

#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/math/ColorUtility.h"
#include "platform/math/Mathf.h"
#include "platform/math/Random.h"

namespace BNGameplay {

engine::Vector2 MathHelper::Abs(engine::Vector2 v) {
    return {std::fabs(v.x), std::fabs(v.y)};
}

engine::Vector3 MathHelper::Abs(engine::Vector3 v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}

engine::Vector4 MathHelper::Abs(engine::Vector4 v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z), std::fabs(v.w)};
}

// Maps linearly, also beyond the input range: 5 from 0..10 onto 100..200 gives 5 * 100 / 10 + 100
// = 150. inMin and inMax must differ, since their difference is the divisor.
float MathHelper::MapFloatUnclamped(float v, float inMin, float inMax, float outMin, float outMax) {
    return (v - inMin) * (outMax - outMin) / (inMax - inMin) + outMin;
}

float MathHelper::MapFloatClamped(float v, float inMin, float inMax, float outMin, float outMax) {
    // outMin and outMax serve as lower and upper bound, so the output range has to ascend.
    return engine::Mathf::Clamp(MapFloatUnclamped(v, inMin, inMax, outMin, outMax), outMin, outMax);
}

// The same mapping as MapFloatUnclamped, but dividing before multiplying, so the last bits may
// differ.
float MathHelper::Remap(float v, float from1, float to1, float from2, float to2) {
    return (v - from1) / (to1 - from1) * (to2 - from2) + from2;
}

// Clamps the fraction rather than the result, so a descending value range works too: key 12 on
// 0..10 gives fraction 1 and therefore maxValue.
float MathHelper::KeyInterpolate(float key, float minKey, float maxKey, float minValue, float maxValue) {
    return engine::Mathf::Lerp(minValue, maxValue,
                               engine::Mathf::Clamp01((key - minKey) / (maxKey - minKey)));
}

// The product must fit in 64 bits, as signed overflow is undefined: 10 to the power 18 fits, 19
// does not.
int64_t MathHelper::LongPower(int64_t a, int n) {
    int64_t result = 1;
    for (int i = 0; i < n; ++i) result *= a;
    return result;
}

// The heading from vec1 to vec2 against the +x axis, from -180 to 180. acos only yields 0 to 180,
// so the sign comes from whether vec2 lies lower: (0, 0) to (0, -1) gives acos(0) = 90, returned
// as -90.
float MathHelper::AngleBetween(engine::Vector2 vec1, engine::Vector2 vec2) {
    const engine::Vector2 d{vec2.x - vec1.x, vec2.y - vec1.y};
    const float length = std::sqrt(d.SqrMagnitude());
    // Coincident points have no heading and would divide by zero below.
    if (length < 1e-15f) return 0.0f;
    // Rounding can push the ratio just past 1, where acos returns NaN; the clamp prevents that.
    const float angle = std::acos(engine::Mathf::Clamp(d.x / length, -1.0f, 1.0f)) * RAD2DEG;
    return vec2.y < vec1.y ? -angle : angle;
}

float MathHelper::AngleBetween3D(engine::Vector3 vec1, engine::Vector3 vec2) {
    const engine::Vector3 d = vec2 - vec1;
    const float angle = engine::Vector3::Angle({1.0f, 0.0f, 0.0f}, {d.x, d.y, 0.0f});
    return vec2.z < vec1.z ? -angle : angle;
}

engine::Vector3 MathHelper::DirectionTo(engine::Vector3 from, engine::Vector3 target) {
    const engine::Vector3 d = target - from;
    const float length = d.Magnitude();
    return {d.x / length, d.y / length, d.z / length};
}

engine::Vector3 MathHelper::PerpendicularVector2D(engine::Vector3 vector, bool left) {
    return left ? engine::Vector3{vector.y, -vector.x, 0.0f} : engine::Vector3{-vector.y, vector.x, 0.0f};
}

engine::Vector3 MathHelper::RotateDirectionByAngle(engine::Vector3 direction, float angle) {
    return engine::Quaternion::Euler(0.0f, 0.0f, angle) * direction;
}

// Turns the local -y axis towards the target: from (0, 0) to (0, -1) the angle is atan2(1, 0) =
// 90, less 90, so no rotation.
engine::Quaternion MathHelper::LookAt2D(engine::Vector3 from, engine::Vector3 target) {
    const float angle = std::atan2(from.y - target.y, from.x - target.x) * RAD2DEG - 90.0f;
    return engine::Quaternion::AngleAxis(angle, {0.0f, 0.0f, 1.0f});
}

float MathHelper::AngleOnCircle(engine::Vector3 centre, engine::Vector3 point) {
    return std::atan2(point.y - centre.y, point.x - centre.x);
}

float MathHelper::AngleOnCircle3D(engine::Vector3 centre, engine::Vector3 point) {
    return std::atan2(point.z - centre.z, point.x - centre.x);
}

// The radius is fixed at 1.
engine::Vector3 MathHelper::PointOnCircle(engine::Vector3 centre, float angle) {
    return {centre.x + std::cos(angle), centre.y + std::sin(angle), 0.0f};
}

engine::Vector3 MathHelper::PointOnCircle3D(engine::Vector3 centre, float angle) {
    return {centre.x + std::cos(angle), 0.0f, centre.z + std::sin(angle)};
}

engine::Vector3 MathHelper::MoveInCircle(engine::Vector3 centre, float radius, float angleOnCircle,
                                         float angularVelocity, bool clockWise) {
    const float sign = clockWise ? -1.0f : 1.0f;
    // The advanced angle is not returned, so the caller has to carry it forward for the next
    // frame, or recover it from the result with AngleOnCircle.
    const float a = angleOnCircle + sign * angularVelocity * engine::Time::deltaTime();
    return {centre.x + std::cos(a) * radius, centre.y + std::sin(a) * radius, 0.0f};
}

engine::Vector3 MathHelper::MoveInCircleByAngle3D(engine::Vector3 centre, float startAngle, float angle) {
    const float a = startAngle + angle;
    return {centre.x + std::cos(a), 0.0f, centre.z + std::sin(a)};
}

// Drops the vector's length and height: (3, 5, 0) turned by 0 gives (1, 0, 0).
engine::Vector3 MathHelper::RotateByAngle(engine::Vector3 vector, float angle) {
    const float a = std::atan2(vector.z, vector.x) + angle;
    return {std::cos(a), 0.0f, std::sin(a)};
}

engine::Transform* MathHelper::GetClosest(engine::Vector3 point,
                                          const std::vector<engine::Transform*>& transforms,
                                          float maxDistance) {
    engine::Transform* best = nullptr;
    // Starting from the limit lets one strict comparison serve as both the range test and the
    // nearest test.
    float bestDistance = maxDistance;
    for (engine::Transform* candidate : transforms) {
        if (!candidate) continue;
        const float distance = (candidate->GetPosition() - point).Magnitude();
        if (distance < bestDistance) {
            bestDistance = distance;
            best = candidate;
        }
    }
    return best;
}

engine::Vector3 MathHelper::GetClosest(engine::Vector3 point, const std::vector<engine::Vector3>& points) {
    const float inf = engine::Mathf::NegativeInfinity;
    engine::Vector3 best{inf, inf, inf};
    float bestDistance = engine::Mathf::Infinity;
    for (const engine::Vector3& candidate : points) {
        // Squared distances rank the points as true distances would, without a square root.
        const float distance = (candidate - point).SqrMagnitude();
        if (distance < bestDistance) {
            bestDistance = distance;
            best = candidate;
        }
    }
    return best;
}

float MathHelper::NormalizeAngle(float angle) {
    // fmod keeps the sign of its input, so -90 stays -90 and needs the extra turn to become 270.
    const float a = std::fmod(angle, 360.0f);
    return a < 0.0f ? a + 360.0f : a;
}

float MathHelper::ClampAngle(float angle, float min, float max) {
    // k shifts the limits by whole turns to the copy centred nearest the angle, so the result
    // stays in the input's turn. For 300 with limits -30..30, floor(480 / 360) = 1 gives k = 360,
    // and clamping to 330..390 returns 330.
    const float k = std::floor((angle - ((min + max) * 0.5f - 180.0f)) / 360.0f) * 360.0f;
    return engine::Mathf::Clamp(angle, k + min, k + max);
}

// Keeps only the z angle; x and y rotation are discarded. With precision 45, z = 50 lies between
// 45 and 90 and snaps to 45. The precision must not be zero.
engine::Quaternion MathHelper::RoundRotation2D(engine::Quaternion rotation, float anglePrecision) {
    const float z = rotation.EulerAngles().z;
    const float lo = std::floor(z / anglePrecision) * anglePrecision;
    const float hi = std::ceil(z / anglePrecision) * anglePrecision;
    const float snapped = (z - lo) < (hi - z) ? lo : hi;
    return engine::Quaternion::Euler(0.0f, 0.0f, snapped);
}

engine::Vector3 MathHelper::LimitMagnitude(engine::Vector3 v, float maxMagnitude) {
    // Vectors within the limit return unchanged. (3, 4, 0) limited to 2 has 25 > 4 and becomes
    // (1.2, 1.6, 0).
    if (v.SqrMagnitude() <= maxMagnitude * maxMagnitude) return v;
    const engine::Vector3 n = v.Normalized();
    return {n.x * maxMagnitude, n.y * maxMagnitude, n.z * maxMagnitude};
}

engine::Color MathHelper::MakeRandomColour() {
    return engine::Random::ColorHSV(0.0f, 0.8f, 0.5f, 0.8f, 0.8f, 1.0f);
}

engine::Color MathHelper::HexToColor(const std::string& hexCode) {
    engine::Color colour{0.0f, 0.0f, 0.0f, 0.0f};
    // Parsing into a separate variable keeps a failed attempt from altering the fallback colour.
    engine::Color parsed;
    if (engine::ColorUtility::TryParseHtmlString("#" + hexCode, parsed)) colour = parsed;
    return colour;
}

std::string MathHelper::ColorToHex(engine::Color colour) {
    return engine::ColorUtility::ToHtmlStringRGBA(colour);
}

bool MathHelper::AreColoursEqual(engine::Color c1, engine::Color c2, float tolerance) {
    return std::fabs(c1.r - c2.r) < tolerance && std::fabs(c1.g - c2.g) < tolerance &&
           std::fabs(c1.b - c2.b) < tolerance && std::fabs(c1.a - c2.a) < tolerance;
}

}  // namespace BNGameplay
