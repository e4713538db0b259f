/*
 * Builds a table of running distances along the curve once, at construction, then answers position
 * queries by searching that table and evaluating the curve at the parameter found. The points and
 * the table must stay matched, with ten table entries for each segment after the initial zero.
 */
#include "platform/tween/CatmullRomPath.h"

#include <algorithm>

#include "platform/engine/Error.h"
#include "platform/math/Mathf.h"

namespace engine {

CatmullRomPath::CatmullRomPath(std::vector<Vector3> points) : m_points(std::move(points)) {
    if (m_points.empty()) throw Error("a path needs at least one point");
    m_distances.push_back(0.0f);
    const int segments = static_cast<int>(m_points.size()) - 1;
    Vector3 previous = m_points.front();
    for (int segment = 0; segment < segments; ++segment) {
        for (int i = 1; i <= SAMPLES_PER_SEGMENT; ++i) {
            const Vector3 sample = Evaluate(segment, static_cast<float>(i) / SAMPLES_PER_SEGMENT);
            m_distances.push_back(m_distances.back() + Vector3::Distance(previous, sample));
            previous = sample;
        }
    }
}

Vector3 CatmullRomPath::Evaluate(int segment, float u) const {
    const int last = static_cast<int>(m_points.size()) - 1;
    // Clamping the indices doubles the end points: with three points, segment 1 uses points 0, 1,
    // 2 and 2.
    const Vector3 p0 = m_points[std::max(segment - 1, 0)];
    const Vector3 p1 = m_points[segment];
    const Vector3 p2 = m_points[std::min(segment + 1, last)];
    const Vector3 p3 = m_points[std::min(segment + 2, last)];
    const float u2 = u * u;
    const float u3 = u2 * u;
    return 0.5f * (2.0f * p1 + (p2 - p0) * u + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * u2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * u3);
}

Vector3 CatmullRomPath::PointAt(float fraction) const {
    const float length = Length();
    // A single point, or points that all coincide, leave no length to divide.
    if (m_points.size() < 2 || length <= 0.0f) return m_points.front();
    const float distance = Mathf::Clamp01(fraction) * length;
    // The sample piece [k, k + 1] that holds the distance.
    const auto it = std::upper_bound(m_distances.begin(), m_distances.end(), distance);
    const int pieces = static_cast<int>(m_distances.size()) - 1;
    // At fraction 1 the search runs off the table, so k is clamped back to the last piece.
    const int k = std::clamp(static_cast<int>(it - m_distances.begin()) - 1, 0, pieces - 1);
    const float span = m_distances[k + 1] - m_distances[k];
    const float within = span > 0.0f ? (distance - m_distances[k]) / span : 0.0f;
    const int segment = k / SAMPLES_PER_SEGMENT;
    // For example, k = 13 and within = 0.5 give segment 1 and u = 0.35.
    const float u = (static_cast<float>(k % SAMPLES_PER_SEGMENT) + within) / SAMPLES_PER_SEGMENT;
    return Evaluate(segment, u);
}

}  // namespace engine
