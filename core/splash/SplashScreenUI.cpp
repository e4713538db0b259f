/*
 * Fades the logo in with a per-frame coroutine, which InitSplash starts, and closes the popup at
 * the end.
 */
#include "core/splash/SplashScreenUI.h"

#include "platform/engine/Time.h"
#include "platform/engine/TypeInfo.h"
#include "platform/math/Mathf.h"

namespace BNCore {

void SplashScreenUI::Reflect(engine::TypeInfo<SplashScreenUI>& t) {
    t.Inherit<PopUpBase>()
        .Field("m_logo", &SplashScreenUI::m_logo)
        .Field("m_curve", &SplashScreenUI::m_curve);
}

void SplashScreenUI::InitSplash(float length) {
    StartCoroutine(LerpLogoColour(length));
}

void SplashScreenUI::SetLogoAlpha(float alpha) {
    engine::Image* logo = m_logo.Get();
    if (!logo) return;
    // Reads the current colour first so that only alpha changes.
    engine::Color color = logo->GetColor();
    color.a = alpha;
    logo->SetColor(color);
}

engine::Routine SplashScreenUI::LerpLogoColour(float length) {
    float t = 0.0f;
    for (;;) {
        if (length <= 0.0f) break;
        SetLogoAlpha(engine::Mathf::Lerp(0.0f, 1.0f, m_curve.Evaluate(t / length)));
        t += engine::Time::deltaTime();
        // Strictly greater, so t equal to length still gets a frame. With length 2 and steps of
        // 0.8 the curve is read at 0, 0.4 and 0.8, then t = 2.4 ends the fade.
        if (t > length) break;
        co_await engine::NextFrame{};
    }
    Close();
}

void SplashScreenUI::DestroySplash() {
    engine::Object::DestroyImmediate(GetGameObject());
}

}  // namespace BNCore
