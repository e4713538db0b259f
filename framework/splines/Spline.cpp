/*
 * Evaluates and edits a chain of Bezier curves kept in one point list, where neighbouring curves
 * share a joint: joints sit at multiples of 3 and the points beside them are their handles. A
 * lookup turns a 0..1 parameter into a curve and a position within it. It can first correct the
 * parameter with stored length shares, so that a curve takes up a stretch in proportion to its
 * length. Those shares are measured on waking, along the uncorrected parameter. Moving a joint
 * carries its handles along, and then the joint's mode is enforced on them.
 */
#include "framework/splines/Spline.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "framework/splines/BezierMath.h"
#include "platform/engine/Error.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeInfo.h"
#include "platform/math/Mathf.h"

namespace BNGameplay {

using engine::Vector3;
using Mode = Spline::BezierControlPointMode;

namespace {

constexpr engine::EnumName<Mode> MODE_NAMES[] = {
    {Mode::Free, "Free"},
    {Mode::Aligned, "Aligned"},
    {Mode::Mirrored, "Mirrored"},
};

}  // namespace

std::span<const engine::EnumName<Mode>> EnumNames(Mode) {
    return MODE_NAMES;
}

void Spline::Reflect(engine::TypeInfo<Spline>& t) {
    t.Field("m_points", &Spline::m_points)
        .Field("m_modes", &Spline::m_modes)
        .Field("m_loop", &Spline::m_loop)
        .Field("m_distributedEvaluation", &Spline::m_distributedEvaluation)
        .Field("m_isInWorldSpace", &Spline::m_isInWorldSpace)
        .Field("m_showDirection", &Spline::m_showDirection)
        .Field("m_renderWhenNotSelected", &Spline::m_renderWhenNotSelected)
        .Field("m_directionColour", &Spline::m_directionColour)
        .Field("m_stepsPerCurve", &Spline::m_stepsPerCurve)
        .Field("m_directionScale", &Spline::m_directionScale)
        .Field("m_segmentDistribution", &Spline::m_segmentDistribution);
}

void Spline::Awake() {
    CalculateDistribution();
}

int Spline::CurveCount() const {
    // The first curve takes 4 points and a further one adds 3, so 4 points give 1 curve and 7 give
    // 2.
    return m_points.size() < 4 ? 0 : (ControlPointCount() - 1) / 3;
}

// Needs at least one curve, since it divides by their number. With two curves of shares 0.75 and
// 0.25, t = 0.375 is halfway through the first share and gives 0.25, halfway through the first
// curve's plain range of 0 to 0.5.
float Spline::DistributedToParameter(float t) const {
    const int curves = CurveCount();
    // Shares that no longer match the curves (points edited since) give the plain parameter.
    if (static_cast<int>(m_segmentDistribution.size()) != curves) return t;
    const float s = 1.0f / static_cast<float>(curves);
    float before = 0.0f;
    for (int i = 0; i < curves; ++i) {
        const float share = m_segmentDistribution[static_cast<size_t>(i)];
        // The last curve takes whatever remains, in case rounding leaves the sum of the shares
        // just below t.
        if (before + share >= t || i == curves - 1) {
            // A curve with no length has no share to divide by, so its start is returned.
            if (!(share > 0.0f)) return s * static_cast<float>(i);
            return s * static_cast<float>(i) + s * ((t - before) / share);
        }
        before += share;
    }
    return t;
}

// Callers must make sure there is a curve first, or the point index would be negative. With 7
// points and t = 0.75, undistributed, the scaled value is 1.5: curve 1, local 0.5, first point 3.
void Spline::Locate(float t, bool distributed, int& firstPoint, float& local) const {
    const int curves = CurveCount();
    // The end is handled apart so that it lands exactly on the last point, whatever the shares
    // are.
    if (t >= 1.0f) {
        local = 1.0f;
        firstPoint = ControlPointCount() - 4;
        return;
    }
    if (distributed) t = DistributedToParameter(t);
    t = engine::Mathf::Clamp01(t) * static_cast<float>(curves);
    int curve = static_cast<int>(t);
    // A corrected parameter can still round up to 1, which would select a curve past the last;
    // this keeps it on the last one with local 1.
    if (curve >= curves) curve = curves - 1;
    local = t - static_cast<float>(curve);
    firstPoint = curve * 3;
}

// Works on the points as stored, without the transform, so lengths built on it leave out the
// object's scale.
Vector3 Spline::LocalPoint(float t) const {
    if (CurveCount() == 0) return m_points.empty() ? Vector3::zero : m_points.front();
    int i = 0;
    float local = 0.0f;
    // Lengths are measured along the plain parameter.
    Locate(t, false, i, local);
    const auto at = [this, i](int k) { return m_points[static_cast<size_t>(i + k)]; };
    return BezierMath::GetPoint(at(0), at(1), at(2), at(3), local);
}

Vector3 Spline::GetPoint(float t) const {
    Vector3 point;
    if (CurveCount() == 0) {
        // Returned directly because this is already a world position and must not go through the
        // transform below.
        if (m_points.empty()) return GetTransform()->GetPosition();
        point = m_points.front();
    } else {
        int i = 0;
        float local = 0.0f;
        Locate(t, m_distributedEvaluation, i, local);
        const auto at = [this, i](int k) { return m_points[static_cast<size_t>(i + k)]; };
        point = BezierMath::GetPoint(at(0), at(1), at(2), at(3), local);
    }
    return m_isInWorldSpace ? point : GetTransform()->TransformPoint(point);
}

Vector3 Spline::GetVelocityGlobal(float t) const {
    if (CurveCount() == 0) return Vector3::zero;
    int i = 0;
    float local = 0.0f;
    // The same lookup as GetPoint, so the tangent belongs to the point found for the same t.
    Locate(t, m_distributedEvaluation, i, local);
    const auto at = [this, i](int k) { return m_points[static_cast<size_t>(i + k)]; };
    return BezierMath::GetFirstDerivative(at(0), at(1), at(2), at(3), local);
}

Vector3 Spline::GetVelocity(float t) const {
    return GetVelocityGlobal(t) - GetTransform()->GetLocalPosition();
}

// Guards the accessors that take an index from outside; the raw setter and the mode enforcement
// index the list unchecked.
void Spline::CheckIndex(int index) const {
    if (index < 0 || index >= ControlPointCount())
        throw engine::Error("Spline: control point " + std::to_string(index) + " is outside " +
                            std::to_string(ControlPointCount()) + " points");
}

Vector3 Spline::GetControlPoint(int index) const {
    CheckIndex(index);
    return m_points[static_cast<size_t>(index)];
}

void Spline::SetControlPoint(int index, Vector3 point) {
    CheckIndex(index);
    const engine::Transform* transform = GetTransform();
    if (m_isInWorldSpace) {
        point = transform->InverseTransformPoint(point);
    } else {
        const Vector3 position = transform->GetPosition();
        point = transform->InverseTransformPoint(point + position) - position;
    }
    SetControlPointRaw(index, point);
}

void Spline::SetControlPointRaw(int index, Vector3 point) {
    const int count = ControlPointCount();
    auto p = [this](int k) -> Vector3& { return m_points[static_cast<size_t>(k)]; };
    // A joint takes its handles along by the same offset, which keeps the shape of its tangents.
    // The offset has to be taken before the joint itself is overwritten.
    if (index % 3 == 0) {
        const Vector3 delta = point - p(index);
        if (m_loop && count >= 4) {
            // In a loop the first and last points are one joint, so moving either one moves its
            // twin and the handles on both sides of the seam: points 1 and count - 2.
            if (index == 0) {
                p(1) += delta;
                p(count - 2) += delta;
                p(count - 1) = point;
            } else if (index == count - 1) {
                p(0) = point;
                p(1) += delta;
                p(index - 1) += delta;
            } else {
                p(index - 1) += delta;
                p(index + 1) += delta;
            }
        } else {
            if (index > 0) p(index - 1) += delta;
            if (index + 1 < count) p(index + 1) += delta;
        }
    }
    p(index) = point;
    EnforceMode(index);
}

// A joint without a stored mode counts as Free, so a short mode list is valid.
Mode Spline::ModeAt(int joint) const {
    return joint >= 0 && joint < static_cast<int>(m_modes.size()) ? m_modes[static_cast<size_t>(joint)]
                                                                  : Mode::Free;
}

Mode Spline::GetControlPointMode(int index) const {
    CheckIndex(index);
    return ModeAt((index + 1) / 3);
}

void Spline::SetControlPointMode(int index, Mode mode) {
    CheckIndex(index);
    // A joint shares its mode with the handles on both sides: points 2, 3 and 4 all map to joint
    // 1.
    const int joint = (index + 1) / 3;
    if (static_cast<int>(m_modes.size()) <= joint) m_modes.resize(static_cast<size_t>(joint) + 1, Mode::Free);
    m_modes[static_cast<size_t>(joint)] = mode;
    // The two ends of a loop are the same joint and must carry the same mode.
    if (m_loop) {
        if (joint == 0)
            m_modes.back() = mode;
        else if (joint == static_cast<int>(m_modes.size()) - 1)
            m_modes.front() = mode;
    }
    EnforceMode(index);
}

// Keeps the handle on the edited side and recomputes the opposite one. Free joints are left alone,
// and so are the ends of an open spline, which have a handle on one side only.
void Spline::EnforceMode(int index) {
    const int count = ControlPointCount();
    const int joint = (index + 1) / 3;
    const Mode mode = ModeAt(joint);
    const int lastJoint = static_cast<int>(m_modes.size()) - 1;
    if (mode == Mode::Free || count < 4 || (!m_loop && (joint == 0 || joint >= lastJoint))) return;
    const int middle = joint * 3;
    if (middle >= count) return;
    int fixedIndex = 0;
    int enforcedIndex = 0;
    // Editing the joint itself keeps the handle before it. Wrapping past either end skips the
    // duplicated joint: with 7 points, joint 0 has point 5 before it and joint 6 has point 1 after
    // it.
    if (index <= middle) {
        fixedIndex = middle - 1;
        if (fixedIndex < 0) fixedIndex = count - 2;
        enforcedIndex = middle + 1;
        if (enforcedIndex >= count) enforcedIndex = 1;
    } else {
        fixedIndex = middle + 1;
        if (fixedIndex >= count) fixedIndex = 1;
        enforcedIndex = middle - 1;
        if (enforcedIndex < 0) enforcedIndex = count - 2;
    }
    const Vector3 middlePoint = m_points[static_cast<size_t>(middle)];
    // Mirrored uses this tangent as it is: a joint at x = 3 with a fixed handle at 2 puts the
    // other at 4. Aligned keeps only the direction and retains the other handle's own distance
    // from the joint.
    Vector3 enforcedTangent = middlePoint - m_points[static_cast<size_t>(fixedIndex)];
    if (mode == Mode::Aligned)
        enforcedTangent = enforcedTangent.Normalized() *
                          Vector3::Distance(middlePoint, m_points[static_cast<size_t>(enforcedIndex)]);
    m_points[static_cast<size_t>(enforcedIndex)] = middlePoint + enforcedTangent;
}

void Spline::SetLoop(bool loop) {
    m_loop = loop;
    if (loop && !m_modes.empty() && !m_points.empty()) {
        m_modes.back() = m_modes.front();
        // Setting the first point to its own value moves nothing there, but it copies that point
        // onto the last and enforces the seam's mode.
        SetControlPointRaw(0, m_points.front());
    }
}

void Spline::AddPointAtIndex(int point) {
    const int count = ControlPointCount();
    // Joint `point` must exist (3 * point is its index) and have a joint before it.
    if (point <= 0 || 3 * point >= count) return;
    const Vector3 m =
        (m_points[static_cast<size_t>(3 * point - 3)] + m_points[static_cast<size_t>(3 * point)]) * 0.5f;
    const Vector3 side{1.0f, 0.0f, 0.0f};
    const Vector3 inserted[] = {m - side, m, m + side};
    // Inserted between the two handles of the split curve. For joint 1 of a 4-point spline the new
    // points take indices 2, 3 and 4, the old handle moves from 2 to 5 and the old joint from 3 to
    // 6.
    m_points.insert(m_points.begin() + (3 * point - 1), std::begin(inserted), std::end(inserted));
    m_modes.push_back(m_modes.empty() ? Mode::Free : m_modes.back());
    EnforceMode(ControlPointCount() - 1);
    // Closes the seam again: the ends must share position and mode before the mode is enforced
    // across them.
    if (m_loop) {
        m_points.back() = m_points.front();
        m_modes.back() = m_modes.front();
        EnforceMode(0);
    }
}

// Four points in a row make one curve with two joints, hence two modes.
void Spline::Reset() {
    m_points = {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}};
    m_modes = {Mode::Free, Mode::Free};
}

void Spline::InitSpline() {
    // Points that already exist are kept.
    if (m_points.empty()) Reset();
}

// The shares describe the points at the time of the call; moving a point later does not update
// them.
void Spline::CalculateDistribution() {
    const int curves = CurveCount();
    m_segmentDistribution.assign(static_cast<size_t>(curves), 0.0f);
    if (curves == 0) return;
    // The whole spline is sampled with as many steps as a single curve below, so the shares may
    // not add up to exactly 1.
    const float total = GetLengthApproximately(0.0f, 1.0f, LENGTH_ACCURACY);
    const float s = 1.0f / static_cast<float>(curves);
    for (int i = 0; i < curves; ++i) {
        // A spline of no length shares it out evenly.
        m_segmentDistribution[static_cast<size_t>(i)] =
            total > 0.0f ? GetLengthApproximately(s * static_cast<float>(i), s * static_cast<float>(i + 1),
                                                  LENGTH_ACCURACY) /
                               total
                         : s;
    }
}

float Spline::AccuracyToStepSize(float accuracy) {
    // Written as a negated comparison so that NaN gets the coarsest step too.
    if (!(accuracy > 0.0f)) return 0.2f;
    // An accuracy of 100 gives steps of 0.01, while 2 would give 0.5 and is held to 0.2.
    return engine::Mathf::Clamp(1.0f / accuracy, 0.001f, 0.2f);
}

int Spline::StepsBelow(float span, float step) {
    if (!(span > 0.0f) || !(step > 0.0f)) return 1;
    // Counted, not accumulated, so rounding never adds or drops the sample at the end.
    return std::max(1, static_cast<int>(std::ceil(static_cast<double>(span) / step - 1e-4)));
}

// Sums straight chords between samples, so sharp bends come out a little short. The arguments may
// be given in either order.
float Spline::GetLengthApproximately(float startNormalizedT, float endNormalizedT, float accuracy) const {
    float start = engine::Mathf::Clamp01(std::min(startNormalizedT, endNormalizedT));
    float end = engine::Mathf::Clamp01(std::max(startNormalizedT, endNormalizedT));
    const float span = end - start;
    if (!(span > 0.0f)) return 0.0f;
    // The step scales with the span, so accuracy sets the number of chords: 100 gives 100 chords
    // for a quarter of the spline as well as for all of it.
    const float step = span * AccuracyToStepSize(accuracy);
    const int steps = StepsBelow(span, step);
    float length = 0.0f;
    Vector3 previous = LocalPoint(start);
    for (int k = 1; k < steps; ++k) {
        const Vector3 next = LocalPoint(start + step * static_cast<float>(k));
        length += Vector3::Distance(previous, next);
        previous = next;
    }
    // The last chord goes to the exact end, not to a multiple of the step.
    return length + Vector3::Distance(previous, LocalPoint(end));
}

// Tests samples at a fixed step without refining between them, so accuracy bounds how near the
// result is. The returned parameter is the one GetPoint takes and gives back the returned point.
Vector3 Spline::FindClosestPoint(Vector3 worldPos, float& normalizedT, float accuracy) const {
    const float step = AccuracyToStepSize(accuracy);
    const int samples = StepsBelow(1.0f, step);
    float best = std::numeric_limits<float>::infinity();
    Vector3 closest = GetPoint(0.0f);
    normalizedT = 0.0f;
    for (int k = 0; k < samples; ++k) {
        const float t = step * static_cast<float>(k);
        const Vector3 point = GetPoint(t);
        const float squared = (point - worldPos).SqrMagnitude();
        // Squared distances order the same as plain ones, and the strict comparison keeps the
        // earliest sample on a tie.
        if (squared < best) {
            best = squared;
            closest = point;
            normalizedT = t;
        }
    }
    return closest;
}

}  // namespace BNGameplay
