/*
 * Forwards the static draws to the one generator held in Source, so callers share a sequence and
 * adding or reordering draws changes what later callers get from the same seed.
 */
#include "platform/math/Random.h"

#include "platform/math/Mathf.h"

namespace engine {

RandomSource& Random::Source() {
    // Function-local so that draws made while other files initialise their statics still work.
    static RandomSource s_source{0};
    return s_source;
}

void Random::InitState(int seed) {
    // Widening through the signed type sign-extends the seed, so -1 becomes a value with all 64
    // bits set.
    Source().Seed(static_cast<std::uint64_t>(static_cast<std::int64_t>(seed)));
}

float Random::Range(float min, float max) {
    return Source().NextFloat(min, max);
}

int Random::Range(int min, int max) {
    // An empty range such as (5, 5) returns min without drawing, so the sequence does not move.
    return Source().NextInt(min, max);
}

float Random::Value() {
    return Source().NextFloat01Inclusive();
}

Vector3 Random::InsideUnitSphere() {
    return Source().InsideUnitSphere();
}

Vector2 Random::InsideUnitCircle() {
    return Source().InsideUnitCircle();
}

Vector3 Random::OnUnitSphere() {
    return Source().OnUnitSphere();
}

Quaternion Random::RotationUniform() {
    return Source().RotationUniform();
}

Color Random::ColorHSV(float hueMin, float hueMax, float saturationMin, float saturationMax, float valueMin,
                       float valueMax, float alphaMin, float alphaMax) {
    // Separate statements fix the draw order; alpha draws even when its range is one value, so a
    // call takes four draws.
    const float hue = Mathf::Lerp(hueMin, hueMax, Value());
    const float saturation = Mathf::Lerp(saturationMin, saturationMax, Value());
    const float value = Mathf::Lerp(valueMin, valueMax, Value());
    Color color = Color::HSVToRGB(hue, saturation, value, true);
    color.a = Mathf::Lerp(alphaMin, alphaMax, Value());
    return color;
}

}  // namespace engine
