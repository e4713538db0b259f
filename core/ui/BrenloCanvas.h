#pragma once
#include <memory>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace engine {
class Sprite;
}

namespace BNCore {

// The root canvas of a scene: optionally registers itself as the root canvas, shows its
// background, and keeps its rectangle inside the device's safe area (again whenever the canvas's
// children change).
class BrenloCanvas : public engine::Behaviour {
public:
    static void Reflect(engine::TypeInfo<BrenloCanvas>& t);

    // The offsets that keep a rectangle of `rectHeight` inside `safeArea` of a screen
    // `screenHeight` pixels high: x = lower offset, y = upper offset; 0 where no offset applies.
    static engine::Vector2 SafeAreaOffsets(engine::Rect safeArea, float screenHeight, float rectHeight);
    void ApplySafeArea();

protected:
    void Start() override;
    void OnTransformChildrenChanged() override;

private:
    engine::Ref<engine::Canvas> m_canvas;
    engine::Ref<engine::Image> m_backgroundImage;
    std::shared_ptr<engine::Sprite> m_bgSprite;
    bool m_useTopSafeArea = true;
    bool m_useBottomSafeArea = true;
    bool m_simulateIphoneX = false;
    bool m_overrideCanvas = false;
    engine::Ref<engine::RectTransform> m_rect;
};

}  // namespace BNCore
