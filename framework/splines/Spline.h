#pragma once
#include <span>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/EnumNames.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

namespace engine {
template <class T>
class TypeInfo;
}

namespace BNGameplay {

// A chain of cubic Bezier curves edited in a scene. Point 3k is joint k; points 3k+1 and 3k+2 are
// the handles of curve k, which runs from joint k to joint k+1. Each joint has a handle mode that
// edits keep. Positions along it are a parameter t in 0..1, or, with distributed evaluation, the
// fraction of its length. Points are local to the object unless the spline is in world space.
class Spline : public engine::Behaviour {
public:
    enum class BezierControlPointMode { Free = 0, Aligned = 1, Mirrored = 2 };

    static constexpr int LENGTH_ACCURACY = 100;

    static void Reflect(engine::TypeInfo<Spline>& t);

    int ControlPointCount() const { return static_cast<int>(m_points.size()); }
    // 0 below four points.
    int CurveCount() const;

    // World position (the points as they are when the spline is in world space). A spline without
    // a whole curve answers its first point, or its object's position when it has none.
    engine::Vector3 GetPoint(float t) const;
    // The derivative from the points as they stand.
    engine::Vector3 GetVelocityGlobal(float t) const;
    // That derivative less the object's local position.
    engine::Vector3 GetVelocity(float t) const;

    // Checked: a bad index throws engine::Error (also for the other indexed calls).
    engine::Vector3 GetControlPoint(int index) const;
    // `point` is converted into the spline's space first. Moving a joint moves its handles with it;
    // the handle modes are then enforced.
    void SetControlPoint(int index, engine::Vector3 point);
    BezierControlPointMode GetControlPointMode(int index) const;
    void SetControlPointMode(int index, BezierControlPointMode mode);
    bool Loop() const { return m_loop; }
    void SetLoop(bool loop);
    const std::vector<engine::Vector3>& Points() const { return m_points; }
    const std::vector<BezierControlPointMode>& Modes() const { return m_modes; }
    // Splits the curve that ends at joint `point` at the middle of its joints.
    void AddPointAtIndex(int point);
    void InitSpline();
    void Reset();

    bool IsDistributed() const { return m_distributedEvaluation; }
    void SetDistributedEvaluation(bool distributed) { m_distributedEvaluation = distributed; }
    bool IsInWorldSpace() const { return m_isInWorldSpace; }
    void SetInWorldSpace(bool world) { m_isInWorldSpace = world; }
    // Each curve's share of the whole length.
    void CalculateDistribution();
    const std::vector<float>& SegmentDistribution() const { return m_segmentDistribution; }
    // Along the local points between the two parameters (ordered and clamped to 0..1).
    float GetLengthApproximately(float startNormalizedT, float endNormalizedT, float accuracy = 50) const;
    // The sampled point nearest to `worldPos` (t = 0, step, 2 step, ... below 1), its t in `normalizedT`.
    engine::Vector3 FindClosestPoint(engine::Vector3 worldPos, float& normalizedT,
                                     float accuracy = 100) const;
    static float AccuracyToStepSize(float accuracy);
    // How many samples k * step lie below `span` (at least one).
    static int StepsBelow(float span, float step);

    bool ShowDirection() const { return m_showDirection; }
    bool RenderWhenNotSelected() const { return m_renderWhenNotSelected; }
    engine::Color GetDirectionColour() const { return m_directionColour; }
    float GetDirectionScale() const { return m_directionScale; }
    int GetDirectionStepSize() const { return m_stepsPerCurve; }

protected:
    void Awake() override;

private:
    // The curve (as its first point's index) and the local parameter at t.
    void Locate(float t, bool distributed, int& firstPoint, float& local) const;
    float DistributedToParameter(float t) const;
    engine::Vector3 LocalPoint(float t) const;
    void SetControlPointRaw(int index, engine::Vector3 point);
    void EnforceMode(int index);
    BezierControlPointMode ModeAt(int joint) const;
    void CheckIndex(int index) const;

    std::vector<engine::Vector3> m_points{{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}};
    std::vector<BezierControlPointMode> m_modes{BezierControlPointMode::Free, BezierControlPointMode::Free};
    bool m_loop = false;
    bool m_distributedEvaluation = false;
    bool m_isInWorldSpace = false;
    bool m_showDirection = false;
    bool m_renderWhenNotSelected = false;
    engine::Color m_directionColour{0.0f, 1.0f, 0.0f, 1.0f};
    int m_stepsPerCurve = 10;
    float m_directionScale = 0.5f;
    std::vector<float> m_segmentDistribution;
};

std::span<const engine::EnumName<Spline::BezierControlPointMode>> EnumNames(Spline::BezierControlPointMode);

}  // namespace BNGameplay
