#pragma once
#include <cstdint>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace engine {

// A small seeded pseudo-random generator (PCG32) for code that wants its own sequence. The
// sequence for a seed is fixed: the same on every platform, compiler and run.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed = 0) { Seed(seed); }

    void Seed(std::uint64_t seed);

    std::uint32_t NextUInt32();
    // Uniform in [min, maxExclusive); min when maxExclusive <= min.
    int NextInt(int min, int maxExclusive);
    // Uniform in [0, 1).
    float NextFloat01();
    // Uniform in [0, 1], both ends reachable.
    float NextFloat01Inclusive();
    // Uniform between min and max, both ends reachable (either order).
    float NextFloat(float min, float max);
    Vector3 InsideUnitSphere();
    Vector2 InsideUnitCircle();
    Vector3 OnUnitSphere();
    Quaternion RotationUniform();

private:
    std::uint64_t m_state = 0;
};

}  // namespace engine
