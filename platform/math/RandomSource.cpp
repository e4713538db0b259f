#include "platform/math/RandomSource.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Mathf.h"

namespace engine {

namespace {

// PCG32 (O'Neill): a 64-bit LCG with a permuted 32-bit output, on one fixed stream.
constexpr std::uint64_t MULTIPLIER = 6364136223846793005ULL;
constexpr std::uint64_t INCREMENT = 1442695040888963407ULL;

}  // namespace

void RandomSource::Seed(std::uint64_t seed) {
    m_state = 0;
    NextUInt32();
    m_state += seed;
    NextUInt32();
}

std::uint32_t RandomSource::NextUInt32() {
    const std::uint64_t old = m_state;
    m_state = old * MULTIPLIER + INCREMENT;
    const auto xorShifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rotation = static_cast<std::uint32_t>(old >> 59u);
    return (xorShifted >> rotation) | (xorShifted << ((32u - rotation) & 31u));
}

int RandomSource::NextInt(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    const auto range = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - min);
    // Lemire's multiply-and-reject: unbiased for every range.
    std::uint64_t product = std::uint64_t{NextUInt32()} * range;
    auto low = static_cast<std::uint32_t>(product);
    if (low < range) {
        const std::uint32_t threshold = (0u - range) % range;
        while (low < threshold) {
            product = std::uint64_t{NextUInt32()} * range;
            low = static_cast<std::uint32_t>(product);
        }
    }
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(product >> 32));
}

float RandomSource::NextFloat01() {
    return static_cast<float>(NextUInt32() >> 8) * 0x1p-24f;
}

float RandomSource::NextFloat01Inclusive() {
    return static_cast<float>(NextUInt32() >> 8) / 16777215.0f;
}

float RandomSource::NextFloat(float min, float max) {
    const float value = min + (max - min) * NextFloat01Inclusive();
    // Rounding in the line above could step just outside the range at its ends.
    return std::clamp(value, std::min(min, max), std::max(min, max));
}

Vector3 RandomSource::InsideUnitSphere() {
    // Rejection from the cube keeps the density uniform; about half the draws are kept.
    for (;;) {
        const Vector3 p{NextFloat(-1.0f, 1.0f), NextFloat(-1.0f, 1.0f), NextFloat(-1.0f, 1.0f)};
        if (p.SqrMagnitude() <= 1.0f) return p;
    }
}

Vector2 RandomSource::InsideUnitCircle() {
    for (;;) {
        const Vector2 p{NextFloat(-1.0f, 1.0f), NextFloat(-1.0f, 1.0f)};
        if (p.SqrMagnitude() <= 1.0f) return p;
    }
}

Vector3 RandomSource::OnUnitSphere() {
    // Uniform height and longitude give a uniform point on the sphere (Archimedes).
    const float z = NextFloat(-1.0f, 1.0f);
    const float longitude = NextFloat01() * 2.0f * Mathf::PI;
    const float radius = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {radius * std::cos(longitude), radius * std::sin(longitude), z};
}

Quaternion RandomSource::RotationUniform() {
    // Shoemake's method: uniform over the rotation group.
    const float u1 = NextFloat01();
    const float u2 = NextFloat01() * 2.0f * Mathf::PI;
    const float u3 = NextFloat01() * 2.0f * Mathf::PI;
    const float a = std::sqrt(1.0f - u1);
    const float b = std::sqrt(u1);
    return Quaternion(a * std::sin(u2), a * std::cos(u2), b * std::sin(u3), b * std::cos(u3)).Normalized();
}

}  // namespace engine
