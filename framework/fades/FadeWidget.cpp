/*
 * Runs a panel's fade as up to two coroutines, one for the background colour and one for the
 * canvas group's alpha. Fade picks the curve and time, activates the object, stops the tweens it
 * replaces and starts new ones. Only the alpha tween carries the completion step, so it decides
 * when a fade is over. Start applies the authored action, and OnDestroy stops whatever is still
 * running.
 */
#include "framework/fades/FadeWidget.h"

#include <array>
#include <utility>

#include "framework/routines/CoroutineUtils.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/TypeInfo.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

namespace BNGameplay {

namespace {
constexpr std::array<engine::EnumName<FadeWidget::FadeAction>, 3> FADE_ACTION_NAMES = {{
    {FadeWidget::FadeAction::NOTHING, "NOTHING"},
    {FadeWidget::FadeAction::FADE_IN, "FADE_IN"},
    {FadeWidget::FadeAction::FADE_OUT, "FADE_OUT"},
}};
}  // namespace

std::span<const engine::EnumName<FadeWidget::FadeAction>> EnumNames(FadeWidget::FadeAction) {
    return FADE_ACTION_NAMES;
}

void FadeWidget::Reflect(engine::TypeInfo<FadeWidget>& t) {
    t.Field("m_opaqueColor", &FadeWidget::m_opaqueColor)
        .Field("m_transparentColor", &FadeWidget::m_transparentColor)
        .Field("m_backgroundImage", &FadeWidget::m_backgroundImage)
        .Field("m_fadeTimeMs", &FadeWidget::m_fadeTimeMs)
        .Field("m_fadeType", &FadeWidget::m_fadeType)
        .Field("m_fadeActionOnStart", &FadeWidget::m_fadeActionOnStart);
}

void FadeWidget::Start() {
    m_canvasGroup = GetGameObject()->GetComponent<engine::CanvasGroup>();
    Fade(m_fadeActionOnStart, {}, BNEase::Type::NONE, -1);
}

void FadeWidget::OnDestroy() {
    StopTweens();
}

engine::CanvasGroup* FadeWidget::Group() {
    // A fade asked for before the widget started still needs its group.
    if (!m_canvasGroup) m_canvasGroup = GetGameObject()->GetComponent<engine::CanvasGroup>();
    return m_canvasGroup.Get();
}

void FadeWidget::StopTweens() {
    if (m_canvasFadeCoroutine.IsValid()) StopCoroutine(m_canvasFadeCoroutine);
    if (m_imageColorCoroutine.IsValid()) StopCoroutine(m_imageColorCoroutine);
    // Cleared so that a later call finds no valid handle to stop.
    m_canvasFadeCoroutine = {};
    m_imageColorCoroutine = {};
}

void FadeWidget::Hide() {
    GetGameObject()->SetActive(false);
    // Leaves the group transparent, so the panel does not appear at its old alpha when the object
    // is next activated.
    if (engine::CanvasGroup* group = Group()) group->SetAlpha(0.0f);
}

void FadeWidget::Fade(FadeAction fadeAction, Callback fadeCompleteCallback, BNEase::Type easeType,
                      int timeOverrideMs) {
    if (fadeAction == FadeAction::NOTHING) {
        Hide();
        return;
    }
    // A value outside the enum changes nothing, not even the panel's visibility.
    if (fadeAction != FadeAction::FADE_IN && fadeAction != FadeAction::FADE_OUT) return;

    const BNEase::Type curve = easeType == BNEase::Type::NONE ? m_fadeType : easeType;
    // Milliseconds become seconds, so the default 500 gives 0.5. Only negative overrides fall back
    // to the widget's time; 0 stays a zero duration.
    const float duration = static_cast<float>(timeOverrideMs < 0 ? m_fadeTimeMs : timeOverrideMs) / 1000.0f;
    const bool fadeIn = fadeAction == FadeAction::FADE_IN;
    // Hide leaves the object inactive, so it is activated again before the tweens start on it.
    GetGameObject()->SetActive(true);

    if (engine::Image* image = m_backgroundImage.Get()) {
        // Stopped first so that two routines do not write the image's colour at once.
        if (m_imageColorCoroutine.IsValid()) StopCoroutine(m_imageColorCoroutine);
        const engine::Color from = fadeIn ? m_transparentColor : m_opaqueColor;
        const engine::Color to = fadeIn ? m_opaqueColor : m_transparentColor;
        m_imageColorCoroutine = StartCoroutine(
            CoroutineUtils::LerpGraphicColour(image, from, to, duration, curve, {}, {}, true, false));
    }

    if (m_canvasFadeCoroutine.IsValid()) StopCoroutine(m_canvasFadeCoroutine);
    // Cleared before the group check, so the early return below leaves no handle to a stopped
    // routine.
    m_canvasFadeCoroutine = {};
    engine::CanvasGroup* group = Group();
    if (!group) {
        // Nothing to fade: the end state is reached at once so the caller's flow still goes on.
        engine::Log::Error("FadeWidget: '" + GetGameObject()->GetName() + "' has no canvas group");
        if (!fadeIn) Hide();
        if (fadeCompleteCallback) fadeCompleteCallback();
        return;
    }
    // The completion step holds a Ref instead of a bare this, so it can tell that the widget is
    // gone and then skips the callback too.
    engine::Ref<FadeWidget> self(this);
    Callback finished = [self, fadeIn, callback = std::move(fadeCompleteCallback)] {
        FadeWidget* widget = self.Get();
        if (!widget) return;
        // The handle and the hiding are dealt with before the callback, which may itself call
        // Fade: done afterwards, they would wipe the new fade's handle and hide its panel.
        widget->m_canvasFadeCoroutine = {};
        if (!fadeIn) widget->Hide();
        if (callback) callback();
    };
    m_canvasFadeCoroutine =
        StartCoroutine(CoroutineUtils::LerpAlpha(group, fadeIn ? 0.0f : 1.0f, fadeIn ? 1.0f : 0.0f, duration,
                                                 curve, {}, std::move(finished), true, false));
}

}  // namespace BNGameplay
