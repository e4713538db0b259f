#pragma once
#include "core/ui/PopUpBase.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/TypeOf.h"
#include "platform/math/AnimationCurve.h"
#include "platform/ui/Image.h"

namespace BNCore {

// The splash popup: its logo fades in along an authored curve over the splash length, then the
// popup closes itself.
class SplashScreenUI : public PopUpBase {
public:
    static void Reflect(engine::TypeInfo<SplashScreenUI>& t);

    // Starts the logo fade (`length` in scaled seconds).
    void InitSplash(float length);
    // Each frame: the logo's alpha from the curve at t / length, then t grows by the frame step; the
    // first frame t passes `length` the popup closes. A length of 0 or less closes at once.
    engine::Routine LerpLogoColour(float length);
    // Removes the popup's object at once.
    void DestroySplash();

private:
    void SetLogoAlpha(float alpha);

    engine::Ref<engine::Image> m_logo;
    engine::AnimationCurve m_curve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
};

}  // namespace BNCore
