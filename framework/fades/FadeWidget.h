#pragma once
#include <cstdint>
#include <functional>
#include <span>

#include "framework/ease/BNEase.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/EnumNames.h"
#include "platform/engine/Ref.h"
#include "platform/engine/RoutineHandle.h"
#include "platform/math/Color.h"

namespace engine {
class CanvasGroup;
class Image;
template <class T>
class TypeInfo;
}  // namespace engine

namespace BNGameplay {

// Fades a UI panel in or out through its canvas group's alpha and, when it has one, the colour of
// its background image. A fade that replaces one in progress drops the earlier fade's callback.
class FadeWidget : public engine::Behaviour {
public:
    using Callback = std::function<void()>;
    enum class FadeAction : int32_t { NOTHING = 0, FADE_IN = 1, FADE_OUT = 2 };

    static void Reflect(engine::TypeInfo<FadeWidget>& t);

    // `easeType` NONE takes the widget's own curve; a negative `timeOverrideMs` its own time.
    // FADE_IN shows the panel and calls back when the alpha reaches 1; FADE_OUT shows it, fades it
    // to 0, hides it, then calls back; NOTHING hides it at once without a callback.
    void Fade(FadeAction fadeAction, Callback fadeCompleteCallback = {},
              BNEase::Type easeType = BNEase::Type::NONE, int timeOverrideMs = -1);
    // Deactivates the panel and clears its alpha.
    void Hide();

    int32_t GetFadeTimeMs() const { return m_fadeTimeMs; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void StopTweens();
    engine::CanvasGroup* Group();

    engine::Color m_opaqueColor{0.0f, 0.0f, 0.0f, 1.0f};
    engine::Color m_transparentColor{0.0f, 0.0f, 0.0f, 0.0f};
    engine::Ref<engine::Image> m_backgroundImage;
    int32_t m_fadeTimeMs = 500;
    BNEase::Type m_fadeType = BNEase::Type::LINEAR;
    FadeAction m_fadeActionOnStart = FadeAction::NOTHING;

    engine::Ref<engine::CanvasGroup> m_canvasGroup;
    engine::RoutineHandle m_canvasFadeCoroutine;
    engine::RoutineHandle m_imageColorCoroutine;
};

// Authored files name fade actions ("FADE_OUT").
std::span<const engine::EnumName<FadeWidget::FadeAction>> EnumNames(FadeWidget::FadeAction);

}  // namespace BNGameplay
