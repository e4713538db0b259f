/*
 * Keeps a two-point line stretched between two transforms. Config sets the ends and switches
 * following on; from then on Update places both points again each frame. When PlacePoints reports
 * a missing end, Update destroys the line's object.
 */
#include "game/ftue/FTUEDashLine.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeInfo.h"
#include "platform/render/LineRenderer.h"

void FTUEDashLine::Reflect(engine::TypeInfo<FTUEDashLine>& t) {
    t.Field("m_lineRenderer", &FTUEDashLine::m_lineRenderer);
}

void FTUEDashLine::Config(engine::Transform* from, engine::Transform* to, bool show) {
    m_fromTarget = from;
    m_toTarget = to;
    ToggleActive(show);
    if (engine::LineRenderer* line = m_lineRenderer.Get()) {
        line->SetUseWorldSpace(true);
        line->SetPositionCount(2);
    }
    // The result is ignored: a missing end is left to the next Update, so the line is not
    // destroyed inside Config.
    PlacePoints();
    m_canUpdate = true;
}

void FTUEDashLine::SetTarget(engine::Transform* target) {
    m_toTarget = target;
}

void FTUEDashLine::ToggleActive(bool active) {
    engine::LineRenderer* line = m_lineRenderer.Get();
    if (!line) return;
    // The follower must keep running while hidden, so only the drawn part is switched off.
    if (line->GetGameObject() == GetGameObject()) {
        line->SetEnabled(active);
    } else {
        line->GetGameObject()->SetActive(active);
    }
}

bool FTUEDashLine::IsShown() const {
    const engine::LineRenderer* line = m_lineRenderer.Get();
    // Covers both ways ToggleActive can hide the line: the renderer's own switch and its object's
    // active state.
    return line && line->IsEnabled() && line->GetGameObject()->IsActiveInHierarchy();
}

void FTUEDashLine::Destroy() {
    // Keeps a further Update from placing points or asking for destruction again.
    m_canUpdate = false;
    engine::Object::Destroy(GetGameObject());
}

void FTUEDashLine::Update() {
    if (!m_canUpdate) return;
    if (!PlacePoints()) Destroy();
}

bool FTUEDashLine::PlacePoints() {
    const engine::Transform* from = m_fromTarget.Get();
    const engine::Transform* to = m_toTarget.Get();
    if (!from || !to) return false;
    engine::LineRenderer* line = m_lineRenderer.Get();
    // A missing renderer is not a missing end, so the follower stays alive.
    if (!line) return true;
    if (line->GetPositionCount() < 2) line->SetPositionCount(2);
    const engine::Vector3 a = from->GetPosition();
    const engine::Vector3 b = to->GetPosition();
    // The ends' own z is dropped, which keeps the line flat whatever their heights: an end at (3,
    // 4, -1) gives the point (3, 4, -0.02).
    line->SetPosition(0, {a.x, a.y, -POSITION_OFFSET_Z});
    line->SetPosition(1, {b.x, b.y, -POSITION_OFFSET_Z});
    return true;
}
