/*
 * Turns a knot list into positions, directions and distances. Editing calls change the knots and
 * mark the sample table stale; the next query that needs the table rebuilds it through
 * EnsureTable, so a run of edits costs one rebuild. EvaluatePosition and EvaluateTangent use
 * Locate to turn a fraction of the length into a curve and its parameter, then apply the cubic
 * formulas. EvaluateCurve, CurveDerivative and Locate do no checks of their own and rely on the
 * caller for valid input.
 */
#include "platform/spline/Spline.h"

#include <algorithm>
#include <string>

#include "platform/engine/Error.h"
#include "platform/engine/TypeInfo.h"
#include "platform/math/Mathf.h"

namespace engine {

Spline::Spline(std::vector<BezierKnot> knots, bool closed) : m_knots(std::move(knots)), m_closed(closed) {}

void Spline::Reflect(TypeInfo<Spline>& t) {
    t.Field("m_knots", &Spline::m_knots).Field("m_closed", &Spline::m_closed);
}

// `limit` is one past the highest index allowed. The editing calls check before they touch
// m_knots, so a refused edit leaves the spline and its table as they were.
void Spline::CheckIndex(int index, int limit, const char* what) const {
    if (index < 0 || index >= limit) {
        throw Error(std::string("Spline::") + what + ": index " + std::to_string(index) + " out of range (" +
                    std::to_string(Count()) + " knots)");
    }
}

void Spline::CheckNotEmpty(const char* what) const {
    if (m_knots.empty()) throw Error(std::string("Spline::") + what + ": the spline has no knots");
}

const BezierKnot& Spline::GetKnot(int index) const {
    CheckIndex(index, Count(), "GetKnot");
    return m_knots[static_cast<size_t>(index)];
}

void Spline::Add(const BezierKnot& knot) {
    m_knots.push_back(knot);
    Edited();
}

void Spline::Insert(int index, const BezierKnot& knot) {
    // Count() + 1 lets the index equal Count(), which appends: with 3 knots, 0 to 3 are accepted.
    CheckIndex(index, Count() + 1, "Insert");
    m_knots.insert(m_knots.begin() + index, knot);
    Edited();
}

void Spline::SetKnot(int index, const BezierKnot& knot) {
    CheckIndex(index, Count(), "SetKnot");
    m_knots[static_cast<size_t>(index)] = knot;
    Edited();
}

void Spline::RemoveAt(int index) {
    CheckIndex(index, Count(), "RemoveAt");
    m_knots.erase(m_knots.begin() + index);
    Edited();
}

void Spline::Clear() {
    m_knots.clear();
    Edited();
}

void Spline::SetClosed(bool closed) {
    m_closed = closed;
    Edited();
}

// Closing adds the curve from the last knot back to the first, so 3 knots give 2 curves when open
// and 3 when closed. A lone knot gives 0 even when closed.
int Spline::CurveCount() const {
    if (m_knots.size() < 2) return 0;
    return m_closed ? Count() : Count() - 1;
}

Vector3 Spline::EvaluateCurve(int curve, float u) const {
    const BezierKnot& a = m_knots[static_cast<size_t>(curve)];
    // The modulo serves the closing curve: with 3 knots, curve 2 runs from knot 2 to knot (2 + 1)
    // % 3 = 0.
    const BezierKnot& b = m_knots[static_cast<size_t>((curve + 1) % Count())];
    const Vector3 p0 = a.position;
    const Vector3 p1 = a.position + a.tangentOut;
    const Vector3 p2 = b.position + b.tangentIn;
    const Vector3 p3 = b.position;
    const float v = 1.0f - u;
    return p0 * (v * v * v) + p1 * (3.0f * v * v * u) + p2 * (3.0f * v * u * u) + p3 * (u * u * u);
}

// A near-zero derivative is replaced by a chord, so the result is reliable as a direction but not
// as a speed; EvaluateTangent normalizes it.
Vector3 Spline::CurveDerivative(int curve, float u) const {
    const BezierKnot& a = m_knots[static_cast<size_t>(curve)];
    const BezierKnot& b = m_knots[static_cast<size_t>((curve + 1) % Count())];
    const Vector3 p0 = a.position;
    const Vector3 p1 = a.position + a.tangentOut;
    const Vector3 p2 = b.position + b.tangentIn;
    const Vector3 p3 = b.position;
    const float v = 1.0f - u;
    const Vector3 d = (p1 - p0) * (3.0f * v * v) + (p2 - p1) * (6.0f * v * u) + (p3 - p2) * (3.0f * u * u);
    if (d.SqrMagnitude() > 1e-12f) return d;
    // A zero handle flattens the derivative at an end; the curve still leaves toward the next
    // control point that differs.
    Vector3 chord = u < 0.5f ? p2 - p0 : p3 - p1;
    // The chosen control points can coincide too. The span between the knots is the last resort,
    // and it is zero when they share a position.
    if (chord.SqrMagnitude() <= 1e-12f) chord = p3 - p0;
    return chord;
}

void Spline::EnsureTable() const {
    if (m_tableValid) return;
    m_samples.clear();
    m_distances.clear();
    const int curves = CurveCount();
    if (!m_knots.empty()) {
        m_samples.push_back(m_knots.front().position);
        m_distances.push_back(0.0f);
    }
    for (int curve = 0; curve < curves; ++curve) {
        // Starts at 1 because a curve's u = 0 point is the previous curve's end, already stored.
        // Two curves thus give 65 samples, and Locate depends on this layout.
        for (int i = 1; i <= SAMPLES_PER_CURVE; ++i) {
            const Vector3 sample = EvaluateCurve(curve, static_cast<float>(i) / SAMPLES_PER_CURVE);
            m_distances.push_back(m_distances.back() + Vector3::Distance(m_samples.back(), sample));
            m_samples.push_back(sample);
        }
    }
    m_tableValid = true;
}

const std::vector<Vector3>& Spline::SamplePositions() const {
    EnsureTable();
    return m_samples;
}

float Spline::GetLength() const {
    EnsureTable();
    return m_distances.empty() ? 0.0f : m_distances.back();
}

// Needs at least one curve, since an empty table has no last distance to read; both callers return
// early when CurveCount() is 0.
void Spline::Locate(float t, int& curve, float& u) const {
    EnsureTable();
    const int pieces = static_cast<int>(m_distances.size()) - 1;
    const float length = m_distances.back();
    const float fraction = Mathf::Clamp01(t);
    if (length <= 0.0f) {
        // No length to measure by: spread t evenly over the curves.
        const float at = fraction * static_cast<float>(CurveCount());
        // At t = 1, `at` equals CurveCount(), one past the last curve; the min keeps the last
        // curve and u becomes 1.
        curve = std::min(static_cast<int>(at), CurveCount() - 1);
        u = at - static_cast<float>(curve);
        return;
    }
    const float distance = fraction * length;
    // Finds the first sample beyond the distance; the sample before it starts the piece. At t = 1
    // none lies beyond, and the clamp falls back to the last piece.
    const auto it = std::upper_bound(m_distances.begin(), m_distances.end(), distance);
    const int k = std::clamp(static_cast<int>(it - m_distances.begin()) - 1, 0, pieces - 1);
    const float span = m_distances[k + 1] - m_distances[k];
    const float within = span > 0.0f ? Mathf::Clamp01((distance - m_distances[k]) / span) : 0.0f;
    // Piece 40 belongs to curve 40 / 32 = 1, as its piece 8; halfway through it, u = 8.5 / 32,
    // about 0.266.
    curve = k / SAMPLES_PER_CURVE;
    u = (static_cast<float>(k % SAMPLES_PER_CURVE) + within) / SAMPLES_PER_CURVE;
}

Vector3 Spline::EvaluatePosition(float t) const {
    CheckNotEmpty("EvaluatePosition");
    if (CurveCount() == 0) return m_knots.front().position;
    int curve = 0;
    float u = 0.0f;
    Locate(t, curve, u);
    return EvaluateCurve(curve, u);
}

Vector3 Spline::EvaluateTangent(float t) const {
    CheckNotEmpty("EvaluateTangent");
    if (CurveCount() == 0) return Vector3::zero;
    int curve = 0;
    float u = 0.0f;
    Locate(t, curve, u);
    return CurveDerivative(curve, u).Normalized();
}

float Spline::GetNearestPoint(Vector3 point, Vector3* nearest) const {
    CheckNotEmpty("GetNearestPoint");
    const float length = GetLength();
    if (CurveCount() == 0 || length <= 0.0f) {
        if (nearest) *nearest = m_knots.front().position;
        return 0.0f;
    }
    // The nearest sample, then a ternary search between its neighbours.
    size_t best = 0;
    float bestDistance = Mathf::Infinity;
    for (size_t i = 0; i < m_samples.size(); ++i) {
        const float d = (m_samples[i] - point).SqrMagnitude();
        // The strict comparison keeps the earliest of equally near samples.
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    // The bracket covers the pieces on both sides of the best sample, as fractions of the length,
    // and stops at the table's ends.
    float lo = m_distances[best > 0 ? best - 1 : 0] / length;
    float hi = m_distances[std::min(best + 1, m_distances.size() - 1)] / length;
    // Each round drops an outer third: between 0.3 and 0.6 the probes are 0.4 and 0.5, and if 0.4
    // is at least as near, 0.5 becomes the new upper end. Forty rounds shrink the bracket to about
    // 1e-7 of its width.
    for (int i = 0; i < 40; ++i) {
        const float a = lo + (hi - lo) / 3.0f;
        const float b = hi - (hi - lo) / 3.0f;
        if ((EvaluatePosition(a) - point).SqrMagnitude() <= (EvaluatePosition(b) - point).SqrMagnitude()) {
            hi = b;
        } else {
            lo = a;
        }
    }
    const float t = (lo + hi) / 2.0f;
    if (nearest) *nearest = EvaluatePosition(t);
    return t;
}

}  // namespace engine
