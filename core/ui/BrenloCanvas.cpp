/*
 * Stretches the canvas rect over its parent and pulls its top and bottom in to the screen's safe
 * area. Start finds the canvas, stores its rect, may hand the canvas to the core and sets up the
 * background; after that a change of children lays the rect out again. SafeAreaOffsets keeps the
 * arithmetic apart from the engine state.
 */
#include "core/ui/BrenloCanvas.h"

#include <cmath>

#include "core/facade/Umbrella.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TypeInfo.h"
#include "platform/input/Screen.h"
#include "platform/render/Sprite.h"

namespace BNCore {

void BrenloCanvas::Reflect(engine::TypeInfo<BrenloCanvas>& t) {
    t.Field("m_canvas", &BrenloCanvas::m_canvas)
        .Field("m_backgroundImage", &BrenloCanvas::m_backgroundImage)
        .Field("m_bgSprite", &BrenloCanvas::m_bgSprite)
        .Field("m_useTopSafeArea", &BrenloCanvas::m_useTopSafeArea)
        .Field("m_useBottomSafeArea", &BrenloCanvas::m_useBottomSafeArea)
        .Field("m_simulateIphoneX", &BrenloCanvas::m_simulateIphoneX)
        .Field("m_overrideCanvas", &BrenloCanvas::m_overrideCanvas);
}

void BrenloCanvas::Start() {
    if (!m_canvas) m_canvas = GetGameObject()->GetComponent<engine::Canvas>();
    if (engine::Canvas* canvas = m_canvas.Get()) m_rect = &canvas->GetRectTransform();
    if (m_overrideCanvas) {
        if (CoreAccess* core = Umbrella::Instance().Core()) core->SetCanvas(m_canvas.Get());
    }
    if (engine::Image* background = m_backgroundImage.Get()) {
        if (m_bgSprite) {
            background->SetSprite(m_bgSprite);
        } else {
            // Without a sprite the whole background object is switched off, not just its image.
            background->GetGameObject()->SetActive(false);
        }
    }
    ApplySafeArea();
}

void BrenloCanvas::OnTransformChildrenChanged() {
    ApplySafeArea();
}

engine::Vector2 BrenloCanvas::SafeAreaOffsets(engine::Rect safeArea, float screenHeight, float rectHeight) {
    if (screenHeight == 0.0f) return {};
    const float bottom = std::isnan(safeArea.y) ? 0.0f : safeArea.y;
    const float top = std::isnan(safeArea.yMax()) ? 0.0f : safeArea.yMax();
    const float bottomOffset = bottom == 0.0f ? 0.0f : bottom / screenHeight * rectHeight;
    // Scales screen pixels to rect units. With a screen height of 2000, a rect height of 1000 and
    // a safe area from 100 to 1900, bottom is 50 and top is 950 - 1000 = -50. A top of 0 gives no
    // inset, where the formula would give -1000 and collapse the rect.
    const float topOffset = top == 0.0f ? 0.0f : top / screenHeight * rectHeight - rectHeight;
    return {bottomOffset, topOffset};
}

void BrenloCanvas::ApplySafeArea() {
    engine::RectTransform* rect = m_rect.Get();
    // Children can change before Start has stored the rect; there is nothing to lay out then.
    if (!rect) return;
    rect->SetAnchorMin(engine::Vector2(0, 0));
    rect->SetAnchorMax(engine::Vector2(1, 1));
    const float screenHeight = static_cast<float>(engine::Screen::height());
    if (screenHeight == 0.0f) return;
    const engine::Vector2 offsets =
        SafeAreaOffsets(engine::Screen::safeArea(), screenHeight, rect->GetRect().height);
    if (offsets.x != 0.0f && m_useBottomSafeArea) rect->SetOffsetMin(engine::Vector2(0, offsets.x));
    if (offsets.y != 0.0f && m_useTopSafeArea) rect->SetOffsetMax(engine::Vector2(0, offsets.y));
}

}  // namespace BNCore
