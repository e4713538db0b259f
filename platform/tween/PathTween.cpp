/*
 * Builds the curve in Begin, because its first point depends on where the target then stands;
 * Apply relies on that curve being there. Read and Write keep both ends of the work in the same
 * space.
 */
#include "platform/tween/PathTween.h"

namespace engine {

PathTween::PathTween(Transform* target, std::vector<Vector3> points, float duration, PathSpace space)
    : TweenState(duration), m_target(target), m_points(std::move(points)), m_space(space) {}

Vector3 PathTween::Read() const {
    return m_space == PathSpace::Local ? m_target->GetLocalPosition() : m_target->GetPosition();
}

void PathTween::Write(Vector3 position) const {
    if (m_space == PathSpace::Local) {
        m_target->SetLocalPosition(position);
    } else {
        m_target->SetPosition(position);
    }
}

void PathTween::Begin() {
    std::vector<Vector3> points;
    points.reserve(m_points.size() + 1);
    const Vector3 start = Read();
    // Repeating the position would add a segment between two equal points.
    if (!(m_points.front() == start)) points.push_back(start);
    points.insert(points.end(), m_points.begin(), m_points.end());
    m_path.emplace(std::move(points));
}

void PathTween::Apply(float eased) {
    Write(m_path->PointAt(eased));
}

void PathTween::ApplyEnd() {
    // Uses the given point itself, free of the curve's rounding.
    Write(m_points.back());
}

}  // namespace engine
