#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"

namespace engine {
class Transform;
}

namespace BNGameplay {

// Vector, angle and colour formulas in single precision; angles in degrees unless named otherwise.
struct MathHelper {
    static constexpr float RAD2DEG = 57.29578f;

    static engine::Vector2 Abs(engine::Vector2 v);
    static engine::Vector3 Abs(engine::Vector3 v);
    static engine::Vector4 Abs(engine::Vector4 v);
    static float MapFloatUnclamped(float v, float inMin, float inMax, float outMin, float outMax);
    static float MapFloatClamped(float v, float inMin, float inMax, float outMin, float outMax);
    static float Remap(float v, float from1, float to1, float from2, float to2);
    static float KeyInterpolate(float key, float minKey, float maxKey, float minValue, float maxValue);
    // A multiplied n times; 1 for n <= 0.
    static int64_t LongPower(int64_t a, int n);
    static float AngleBetween(engine::Vector2 vec1, engine::Vector2 vec2);
    static float AngleBetween3D(engine::Vector3 vec1, engine::Vector3 vec2);
    static engine::Vector3 DirectionTo(engine::Vector3 from, engine::Vector3 target);
    static engine::Vector3 PerpendicularVector2D(engine::Vector3 vector, bool left);
    static engine::Vector3 RotateDirectionByAngle(engine::Vector3 direction, float angle);
    static engine::Quaternion LookAt2D(engine::Vector3 from, engine::Vector3 target);
    // Radians.
    static float AngleOnCircle(engine::Vector3 centre, engine::Vector3 point);
    static float AngleOnCircle3D(engine::Vector3 centre, engine::Vector3 point);
    static engine::Vector3 PointOnCircle(engine::Vector3 centre, float angle);
    static engine::Vector3 PointOnCircle3D(engine::Vector3 centre, float angle);
    // One frame (scaled delta time) along a circle from `angleOnCircle` (radians) at `angularVelocity`
    // radians per second; the result lies in the z = 0 plane.
    static engine::Vector3 MoveInCircle(engine::Vector3 centre, float radius, float angleOnCircle,
                                        float angularVelocity, bool clockWise);
    // The unit-circle point in the x-z plane at startAngle + angle (radians).
    static engine::Vector3 MoveInCircleByAngle3D(engine::Vector3 centre, float startAngle, float angle);
    // The unit direction in the x-z plane turned by `angle` radians from the vector's own heading.
    static engine::Vector3 RotateByAngle(engine::Vector3 vector, float angle);
    // The transform nearest the point among those strictly closer than `maxDistance` (the first on a
    // tie); null when none qualifies. Null entries are skipped.
    static engine::Transform* GetClosest(engine::Vector3 point,
                                         const std::vector<engine::Transform*>& transforms,
                                         float maxDistance);
    // The nearest point (the first on a tie); negative infinity everywhere for none.
    static engine::Vector3 GetClosest(engine::Vector3 point, const std::vector<engine::Vector3>& points);
    // In [0, 360).
    static float NormalizeAngle(float angle);
    static float ClampAngle(float angle, float min, float max);
    // The z rotation snapped to the nearer multiple of the precision (the higher on a tie).
    static engine::Quaternion RoundRotation2D(engine::Quaternion rotation, float anglePrecision);
    static engine::Vector3 LimitMagnitude(engine::Vector3 v, float maxMagnitude);
    static engine::Color MakeRandomColour();
    // "RRGGBB" or "RRGGBBAA" without '#'; transparent black when it does not parse.
    static engine::Color HexToColor(const std::string& hexCode);
    // Upper-case RRGGBBAA.
    static std::string ColorToHex(engine::Color colour);
    // Every channel strictly closer than the tolerance (so a tolerance of 0 is never equal).
    static bool AreColoursEqual(engine::Color c1, engine::Color c2, float tolerance);
};

}  // namespace BNGameplay
