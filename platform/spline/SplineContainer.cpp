/*
 * Wraps the local-space Spline calls with the object's transform, so callers pass and receive
 * world coordinates while t passes through unchanged. Calls that take an index validate it through
 * GetSpline. The changing calls update the list first and then send Changed, so listeners read the
 * new state.
 */
#include "platform/spline/SplineContainer.h"

#include "platform/engine/Error.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeInfo.h"

namespace engine {

void SplineContainer::Reflect(TypeInfo<SplineContainer>& t) {
    t.Field("m_splines", &SplineContainer::m_splines);
}

// The spline goes in through AddSpline, so its Changed signal is sent before the caller receives
// the container.
SplineContainer* SplineContainer::Create(std::string name, Spline spline, Transform* parent) {
    GameObject* object = GameObject::Create(std::move(name), parent);
    auto* container = object->AddComponent<SplineContainer>();
    container->AddSpline(std::move(spline));
    return container;
}

const Spline& SplineContainer::GetSpline(int index) const {
    if (index < 0 || index >= SplineCount()) {
        throw Error("SplineContainer: no spline " + std::to_string(index) + " on '" + GetName() + "' (" +
                    std::to_string(SplineCount()) + " splines)");
    }
    return m_splines[static_cast<size_t>(index)];
}

void SplineContainer::SetSpline(int index, Spline spline) {
    // Called only for its index check, which throws before the list is touched or a signal is
    // sent.
    GetSpline(index);
    m_splines[static_cast<size_t>(index)] = std::move(spline);
    m_changed.Send();
}

int SplineContainer::AddSpline(Spline spline) {
    m_splines.push_back(std::move(spline));
    m_changed.Send();
    return SplineCount() - 1;
}

void SplineContainer::RemoveSpline(int index) {
    GetSpline(index);
    // Splines after the removed one move down by one, so indices held elsewhere, such as in a
    // SplineAnimate, may then name a different spline.
    m_splines.erase(m_splines.begin() + index);
    m_changed.Send();
}

Vector3 SplineContainer::EvaluatePosition(float t, int index) const {
    return GetTransform()->TransformPoint(GetSpline(index).EvaluatePosition(t));
}

Vector3 SplineContainer::EvaluateTangent(float t, int index) const {
    // Normalized again because the object's transform can change the length of a unit vector.
    return GetTransform()->TransformVector(GetSpline(index).EvaluateTangent(t)).Normalized();
}

// Summed afresh on each call, so it follows changes to the transform, at a cost that grows with
// the sample count. Fewer than two samples give 0.
float SplineContainer::GetLength(int index) const {
    const std::vector<Vector3>& samples = GetSpline(index).SamplePositions();
    const Transform* transform = GetTransform();
    float length = 0.0f;
    for (size_t i = 1; i < samples.size(); ++i) {
        length += Vector3::Distance(transform->TransformPoint(samples[i - 1]),
                                    transform->TransformPoint(samples[i]));
    }
    return length;
}

float SplineContainer::GetNearestPoint(Vector3 worldPoint, Vector3* nearest, int index) const {
    const Spline& spline = GetSpline(index);
    // The search runs in the spline's own frame, so the world point is converted first and the
    // found point is converted back.
    const float t = spline.GetNearestPoint(GetTransform()->InverseTransformPoint(worldPoint));
    if (nearest) *nearest = GetTransform()->TransformPoint(spline.EvaluatePosition(t));
    return t;
}

}  // namespace engine
