/*
 * Keeps a UI element placed over a moving world object. Start settles which canvas to use and
 * places the element, then Update repeats the placement; both go through Place, which turns the
 * target's world position into canvas coordinates and writes the result as a local position.
 */
#include "game/hud/UIFollowWorldSpaceObject.h"

#include "core/ui/ScreenManager.h"
#include "framework/extensions/CanvasPositioningExtensions.h"
#include "platform/engine/Error.h"
#include "platform/engine/Log.h"
#include "platform/engine/TypeInfo.h"
#include "platform/ui/Canvas.h"

// m_follow and m_offset have no setter, so this registration is their way to values other than the
// defaults.
void UIFollowWorldSpaceObject::Reflect(engine::TypeInfo<UIFollowWorldSpaceObject>& t) {
    t.Field("m_followTarget", &UIFollowWorldSpaceObject::m_followTarget)
        .Field("m_canvas", &UIFollowWorldSpaceObject::m_canvas)
        .Field("m_follow", &UIFollowWorldSpaceObject::m_follow)
        .Field("m_offset", &UIFollowWorldSpaceObject::m_offset);
}

void UIFollowWorldSpaceObject::SetCanvas(engine::Canvas* canvas) {
    m_canvas = canvas;
}

void UIFollowWorldSpaceObject::Start() {
    // A canvas set earlier, by field or by SetCanvas, wins over the screen manager's.
    if (!m_canvas) m_canvas = BNUserInterface::ScreenManager::Instance()->GetCanvas();
    Place();
}

void UIFollowWorldSpaceObject::Update() {
    Place();
}

void UIFollowWorldSpaceObject::Place() {
    engine::Transform* target = m_followTarget.Get();
    engine::Canvas* canvas = m_canvas.Get();
    // With any of these lacking, the element keeps its last position and is not hidden.
    if (!target || !canvas || !m_follow) return;
    engine::Vector3 position;
    try {
        position =
            BNGameplay::CanvasPositioningExtensions::WorldToCanvasPosition(canvas, target->GetPosition());
    } catch (const engine::Error&) {
        return;  // no camera this frame: the element stays where it is
    }
    // The offset is in canvas units: a point at (100, 40) with an offset of (0, 20) gives (100,
    // 60, 0).
    GetTransform()->SetLocalPosition({position.x + m_offset.x, position.y + m_offset.y, 0.0f});
}
