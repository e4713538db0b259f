#pragma once
#include <vector>

#include "platform/math/Vector3.h"

namespace engine {

// A Catmull-Rom curve through every point (the end points doubled as control points), measured
// through 10 samples per segment so that it can be travelled at constant speed.
class CatmullRomPath {
public:
    static constexpr int SAMPLES_PER_SEGMENT = 10;

    // At least one point; engine::Error for none.
    explicit CatmullRomPath(std::vector<Vector3> points);

    // The point at `fraction` (0..1, clamped) of the sampled length: the curve is evaluated at the
    // parameter where the length table reaches that distance.
    Vector3 PointAt(float fraction) const;
    float Length() const { return m_distances.back(); }
    const std::vector<Vector3>& Points() const { return m_points; }
    // The curve of segment `segment` (from point segment to segment + 1) at u in 0..1.
    Vector3 Evaluate(int segment, float u) const;

private:
    std::vector<Vector3> m_points;
    std::vector<float> m_distances;  // from the start to each sample
};

}  // namespace engine
