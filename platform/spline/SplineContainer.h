#pragma once
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/spline/Spline.h"

namespace engine {

class Transform;

// Holds one or more splines in its object's frame and answers in world space. A spline is named
// and destroyed through its object (Create makes one; Object::Destroy of the object removes it).
// Under a non-uniform scale, t stays the fraction of the length measured in the local frame.
class SplineContainer : public Component {
public:
    // A new object named `name` (under `parent`, else in the active scene) holding `spline`.
    static SplineContainer* Create(std::string name, Spline spline, Transform* parent = nullptr);

    int SplineCount() const { return static_cast<int>(m_splines.size()); }
    // Checked: a bad index is an engine::Error (also for the calls below that take one).
    const Spline& GetSpline(int index = 0) const;
    const std::vector<Spline>& Splines() const { return m_splines; }
    void SetSpline(int index, Spline spline);
    // Returns the new spline's index.
    int AddSpline(Spline spline);
    void RemoveSpline(int index);

    Vector3 EvaluatePosition(float t, int index = 0) const;
    // The unit direction of travel in world space.
    Vector3 EvaluateTangent(float t, int index = 0) const;
    // Measured through the world positions of the spline's samples.
    float GetLength(int index = 0) const;
    // The t of the point nearest to `worldPoint`, and that point in `nearest`.
    float GetNearestPoint(Vector3 worldPoint, Vector3* nearest = nullptr, int index = 0) const;

    // Sent after each change made through SetSpline, AddSpline and RemoveSpline.
    Event<>& Changed() { return m_changed; }

    static void Reflect(TypeInfo<SplineContainer>& t);

private:
    std::vector<Spline> m_splines;
    Event<> m_changed;
};

}  // namespace engine
