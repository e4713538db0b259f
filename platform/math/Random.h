#pragma once
#include <type_traits>

#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/math/RandomSource.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace engine {

// The global random sequence game code draws from. It starts from seed 0 and is reseeded by
// InitState; Reset puts it back to seed 0 (a fresh world does this). Not thread-safe: call it
// from the game thread only. Code that needs its own sequence uses a RandomSource.
class Random {
public:
    static void InitState(int seed);
    static void Reset() { InitState(0); }

    // Uniform in [min, max], both ends reachable.
    static float Range(float min, float max);
    // Uniform in [min, max); min when max <= min.
    static int Range(int min, int max);
    // Mixed argument types: integers only stay in int, anything else draws a float.
    template <typename A, typename B>
    requires(std::is_arithmetic_v<A>&& std::is_arithmetic_v<B>) static auto Range(A min, B max) {
        if constexpr (std::is_integral_v<A> && std::is_integral_v<B>) {
            return Range(static_cast<int>(min), static_cast<int>(max));
        } else {
            return Range(static_cast<float>(min), static_cast<float>(max));
        }
    }
    // Uniform in [0, 1], both ends reachable.
    static float Value();
    static Vector3 InsideUnitSphere();
    static Vector2 InsideUnitCircle();
    static Vector3 OnUnitSphere();
    static Quaternion RotationUniform();
    // A colour whose hue, saturation, value and alpha are drawn uniformly from the given ranges
    // (all in [0, 1]).
    static Color ColorHSV(float hueMin = 0.0f, float hueMax = 1.0f, float saturationMin = 0.0f,
                          float saturationMax = 1.0f, float valueMin = 0.0f, float valueMax = 1.0f,
                          float alphaMin = 1.0f, float alphaMax = 1.0f);

    // The generator itself, for callers that want the raw draws.
    static RandomSource& Source();
};

}  // namespace engine
