#pragma once
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/spline/SplineContainer.h"

namespace engine {
class GameObject;
template <class T>
class TypeInfo;
}  // namespace engine

// An authoring tool that dresses a spline: a start piece at its beginning, an end piece at its end
// and middle pieces every `m_spacing` along it, set `m_splineSeparation` to one side (with a
// mirrored twin on the other side when the separation is not 0), each dropped onto the ground.
// Pieces are chosen at random from their template lists; earlier pieces are reused in order.
class SplinePopulator : public engine::Behaviour {
public:
    static void Reflect(engine::TypeInfo<SplinePopulator>& t);

    // Finds the spline and root when missing, listens once for the spline's changes (which
    // repopulate without destroying), then populates, first destroying every piece when asked.
    void UpdatePopulation(bool destroyInstances);
    void DestroyAllInstances();

    void SetSpline(engine::SplineContainer* spline) { m_spline = spline; }
    void SetTemplates(std::vector<engine::Ref<engine::GameObject>> start,
                      std::vector<engine::Ref<engine::GameObject>> middle,
                      std::vector<engine::Ref<engine::GameObject>> end);
    void SetSpacing(float spacing, float separation) {
        m_spacing = spacing;
        m_splineSeparation = separation;
    }
    void SetGroundLayers(int mask) { m_groundCollisionLayer = mask; }
    const std::vector<engine::Ref<engine::GameObject>>& Instances() const { return m_instances; }
    int InstanceCount() const { return m_instanceCount; }

private:
    void Populate();
    void Place(const std::vector<engine::Ref<engine::GameObject>>& templates, engine::Vector3 position,
               engine::Quaternion rotation);

    engine::Ref<engine::SplineContainer> m_spline;
    engine::Ref<engine::Transform> m_populateRoot;
    float m_splineSeparation = 1.0f;
    float m_spacing = 1.0f;
    int m_groundCollisionLayer = -1;
    std::vector<engine::Ref<engine::GameObject>> m_startTemplates;
    std::vector<engine::Ref<engine::GameObject>> m_endTemplates;
    std::vector<engine::Ref<engine::GameObject>> m_middleTemplates;
    std::vector<engine::Ref<engine::GameObject>> m_instances;
    int m_instanceCount = 0;
    engine::Subscription m_splineChanged;
};
