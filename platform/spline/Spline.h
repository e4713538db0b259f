#pragma once
#include <vector>

#include "platform/math/Vector3.h"
#include "platform/spline/BezierKnot.h"

namespace engine {

// A chain of cubic Bezier curves through its knots (closed: the last knot joins the first), in
// the frame of whatever holds it. Positions along it are given as t, the fraction (0..1) of its
// length from the first knot, so equal steps of t are equal distances. Lengths are measured
// through 32 samples per curve, rebuilt after each edit.
class Spline {
public:
    static constexpr int SAMPLES_PER_CURVE = 32;

    Spline() = default;
    explicit Spline(std::vector<BezierKnot> knots, bool closed = false);

    int Count() const { return static_cast<int>(m_knots.size()); }
    // Checked: a bad index is an engine::Error (also for the editing calls).
    const BezierKnot& GetKnot(int index) const;
    const std::vector<BezierKnot>& Knots() const { return m_knots; }
    void Add(const BezierKnot& knot);
    void Insert(int index, const BezierKnot& knot);
    void SetKnot(int index, const BezierKnot& knot);
    void RemoveAt(int index);
    void Clear();
    bool IsClosed() const { return m_closed; }
    void SetClosed(bool closed);

    // Curves between neighbouring knots: Count() - 1 when open, Count() when closed (0 below 2).
    int CurveCount() const;
    // Curve `curve` at its own parameter u (0..1), and its derivative there.
    Vector3 EvaluateCurve(int curve, float u) const;
    Vector3 CurveDerivative(int curve, float u) const;

    // The point at fraction t (clamped to 0..1) of the length. A single knot gives its position;
    // an empty spline is an engine::Error.
    Vector3 EvaluatePosition(float t) const;
    // The unit direction of travel at t (zero when the spline has no length).
    Vector3 EvaluateTangent(float t) const;
    float GetLength() const;
    // The t of the point of the spline nearest to `point`, and that point in `nearest`.
    // An empty spline is an engine::Error.
    float GetNearestPoint(Vector3 point, Vector3* nearest = nullptr) const;
    // The points the length was measured through, in order from the first knot.
    const std::vector<Vector3>& SamplePositions() const;

    // Authored as {"m_knots": [...], "m_closed": false}.
    static void Reflect(TypeInfo<Spline>& t);

private:
    void Edited() { m_tableValid = false; }
    void EnsureTable() const;
    // The curve and its parameter at fraction t of the length.
    void Locate(float t, int& curve, float& u) const;
    void CheckIndex(int index, int limit, const char* what) const;
    void CheckNotEmpty(const char* what) const;

    std::vector<BezierKnot> m_knots;
    bool m_closed = false;
    mutable bool m_tableValid = false;
    mutable std::vector<Vector3> m_samples;
    mutable std::vector<float> m_distances;  // from the first knot to each sample
};

}  // namespace engine
