/*
 * UpdatePopulation makes sure there is a spline, a root and a subscription, then Populate walks
 * the spline from start to end and calls Place for each piece. m_instanceCount is the cursor of
 * that walk: entries of m_instances before it are placed in this pass, and those from it on are
 * free for reuse. What still lies past the cursor at the end is destroyed.
 */
#include "game/widgets/SplinePopulator.h"

#include <limits>
#include <utility>

#include "framework/extensions/ListExtensions.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeInfo.h"
#include "platform/physics/Physics.h"
#include "platform/spline/SplineContainer.h"

void SplinePopulator::Reflect(engine::TypeInfo<SplinePopulator>& t) {
    t.Field("m_spline", &SplinePopulator::m_spline)
        .Field("m_populateRoot", &SplinePopulator::m_populateRoot)
        .Field("m_splineSeparation", &SplinePopulator::m_splineSeparation)
        .Field("m_spacing", &SplinePopulator::m_spacing)
        .Field("m_groundCollisionLayer", &SplinePopulator::m_groundCollisionLayer)
        .Field("m_startTemplates", &SplinePopulator::m_startTemplates)
        .Field("m_endTemplates", &SplinePopulator::m_endTemplates)
        .Field("m_middleTemplates", &SplinePopulator::m_middleTemplates)
        .Field("m_instances", &SplinePopulator::m_instances);
}

void SplinePopulator::SetTemplates(std::vector<engine::Ref<engine::GameObject>> start,
                                   std::vector<engine::Ref<engine::GameObject>> middle,
                                   std::vector<engine::Ref<engine::GameObject>> end) {
    m_startTemplates = std::move(start);
    m_middleTemplates = std::move(middle);
    m_endTemplates = std::move(end);
}

void SplinePopulator::UpdatePopulation(bool destroyInstances) {
    if (!m_spline) m_spline = GetComponentInChildren<engine::SplineContainer>(true);
    if (!m_populateRoot) m_populateRoot = GetTransform();
    // Populate uses the spline without a check, so a missing one must stop here.
    if (!m_spline) return;
    // The handler calls this same method, so without the check each change would add another
    // subscription.
    if (!m_splineChanged.Connected())
        // Guarded by m_splineChanged, which this component owns.
        m_splineChanged = m_spline->Changed().Subscribe([this] { UpdatePopulation(false); });
    // Destroying first empties the list, so the pass that follows creates every piece anew from
    // the templates.
    if (destroyInstances) DestroyAllInstances();
    Populate();
}

void SplinePopulator::DestroyAllInstances() {
    BNGameplay::ListExtensions::DestroyAllAndClear(m_instances);
    m_instanceCount = 0;
}

void SplinePopulator::Place(const std::vector<engine::Ref<engine::GameObject>>& templates,
                            engine::Vector3 position, engine::Quaternion rotation) {
    const engine::Ref<engine::GameObject> chosen = BNGameplay::ListExtensions::GetRandom(templates);
    // Without a template nothing is placed and the cursor stays, leaving the next free piece for
    // the next call.
    if (!chosen) return;
    engine::RaycastHit hit;
    // The ray starts at the given point and goes straight down, past triggers. With no hit the
    // piece stays at the height of the spline.
    if (engine::Physics::Raycast(position, engine::Vector3::down, hit, std::numeric_limits<float>::infinity(),
                                 m_groundCollisionLayer, engine::QueryTriggerInteraction::Ignore))
        position = hit.point;
    engine::GameObject* instance = nullptr;
    // Reused in order while earlier pieces remain; a piece destroyed meanwhile is replaced.
    while (m_instanceCount < static_cast<int>(m_instances.size()) && !instance) {
        instance = m_instances[static_cast<size_t>(m_instanceCount)].Get();
        // Erasing moves the next entry into the same index, so the loop looks there again without
        // advancing the cursor.
        if (!instance) m_instances.erase(m_instances.begin() + m_instanceCount);
    }
    // A reused piece is just moved: the template chosen above matters when a new one has to be
    // created.
    if (instance) {
        instance->GetTransform()->SetPosition(position);
        instance->GetTransform()->SetRotation(rotation);
    } else {
        instance = engine::Instantiate(chosen.Get(), position, rotation, m_populateRoot.Get());
        if (!instance) return;
        // This is reached with the cursor at the end of the list, so the new piece lands exactly
        // at the cursor's index and the order holds.
        m_instances.emplace_back(instance);
    }
    ++m_instanceCount;
}

void SplinePopulator::Populate() {
    const engine::SplineContainer* spline = m_spline.Get();
    // Rewinding the cursor offers every existing piece for reuse.
    m_instanceCount = 0;
    const float length = spline->GetLength();
    const auto along = [&](float distance, engine::Vector3& position, engine::Vector3& tangent) {
        // Turns a distance into the fraction the spline is evaluated at; a spline without length
        // stays at 0 instead of dividing by zero.
        const float t = length > 0.0f ? distance / length : 0.0f;
        position = spline->EvaluatePosition(t);
        tangent = spline->EvaluateTangent(t);
    };
    const auto facing = [](engine::Vector3 direction) {
        // A zero tangent has no direction to look along, so the piece keeps the identity rotation.
        return direction == engine::Vector3::zero ? engine::Quaternion::identity
                                                  : engine::Quaternion::LookRotation(direction);
    };
    engine::Vector3 position;
    engine::Vector3 tangent;
    along(0.0f, position, tangent);
    Place(m_startTemplates, position, facing(tangent));
    // No spacing would place middle pieces without end.
    if (m_spacing > 0.0f) {
        // The strict bound leaves the end point to the end piece: length 10 with spacing 2.5 gives
        // stops at 2.5, 5 and 7.5. Multiplying by k avoids the rounding error that repeated adding
        // would build up.
        for (int k = 1; static_cast<float>(k) * m_spacing < length; ++k) {
            along(static_cast<float>(k) * m_spacing, position, tangent);
            // Horizontal and at right angles to the path: a tangent of (0, 0, 1) gives (1, 0, 0).
            // With separation 1 the pair stands at +1 and -1 on that axis, the twin facing back
            // along the path.
            const engine::Vector3 side = engine::Vector3::Cross(engine::Vector3::up, tangent).Normalized();
            Place(m_middleTemplates, position + side * m_splineSeparation, facing(tangent));
            if (m_splineSeparation != 0.0f)
                Place(m_middleTemplates, position - side * m_splineSeparation, facing(-tangent));
        }
    }
    along(length, position, tangent);
    Place(m_endTemplates, position, facing(tangent));
    // Pieces left over from a longer dressing go.
    while (static_cast<int>(m_instances.size()) > m_instanceCount) {
        engine::Ref<engine::GameObject> surplus = m_instances.back();
        m_instances.pop_back();
        if (engine::GameObject* object = surplus.Get()) engine::Object::Destroy(object);
    }
}
