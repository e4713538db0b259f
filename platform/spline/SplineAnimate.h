#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/EventBinding.h"
#include "platform/engine/Ref.h"
#include "platform/spline/SplineContainer.h"
#include "platform/spline/SplineDirection.h"

namespace engine {

// Moves its object along a spline in Update while enabled: `speed` world units per second of
// scaled time, forward or backward, its place kept as the fraction of the length (0..1). With
// align on, the object faces its direction of travel (world up kept up). Arriving at the end it
// travels toward raises the end-reached event once and stops there; looping, it wraps around
// and raises the event at every wrap.
class SplineAnimate : public Behaviour {
public:
    // The spline to follow; keeps the position fraction (null: nothing moves).
    void SetContainer(SplineContainer* container, int splineIndex = 0);
    SplineContainer* GetContainer() const { return m_container.Get(); }
    int GetSplineIndex() const { return m_splineIndex; }
    float GetSpeed() const { return m_speed; }
    void SetSpeed(float unitsPerSecond);
    SplineDirection GetDirection() const { return m_direction; }
    void SetDirection(SplineDirection direction) { m_direction = direction; }
    float GetNormalizedPosition() const { return m_normalizedPosition; }
    // Clamped to 0..1; places the object there at once when there is a spline.
    void SetNormalizedPosition(float t);
    bool IsLooping() const { return m_loop; }
    void SetLooping(bool loop) { m_loop = loop; }
    bool GetAlignToPath() const { return m_alignToPath; }
    void SetAlignToPath(bool align) { m_alignToPath = align; }

    // Raised after the authored bindings of m_onEndReached.
    Event<>& EndReached() { return m_endReached; }

    static void Reflect(TypeInfo<SplineAnimate>& t);

protected:
    void Update() override;

private:
    // The container when it exists and holds the chosen spline.
    SplineContainer* Target() const;
    void Place(const SplineContainer& container) const;

    Ref<SplineContainer> m_container;
    int m_splineIndex = 0;
    float m_speed = 10.0f;
    SplineDirection m_direction = SplineDirection::Forward;
    float m_normalizedPosition = 0.0f;
    bool m_loop = false;
    bool m_alignToPath = true;
    EventBinding m_onEndReached;
    Event<> m_endReached;
};

}  // namespace engine
