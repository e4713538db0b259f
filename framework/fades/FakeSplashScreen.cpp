/*
 * Shows an opaque cover on Awake and destroys its object when the event held by SplashCoverHook
 * fires. The event is looked up only once, so the hook must be set before this component wakes.
 */
#include "framework/fades/FakeSplashScreen.h"

#include "framework/fades/SplashCoverHook.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/TypeInfo.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

namespace BNGameplay {

void FakeSplashScreen::Reflect(engine::TypeInfo<FakeSplashScreen>& t) {
    t.Field("m_loadingText", &FakeSplashScreen::m_loadingText)
        .Field("m_canvasGroup", &FakeSplashScreen::m_canvasGroup);
}

void FakeSplashScreen::Awake() {
    if (engine::CanvasGroup* group = m_canvasGroup.Get()) group->SetAlpha(1.0f);
    engine::Event<>* generated = SplashCoverHook::GetLevelGeneratedEvent();
    if (!generated) {
        engine::Log::Warning("FakeSplashScreen: no level-generated event is wired; the cover stays");
        return;
    }
    m_levelGenerated = generated->Subscribe(GetLifeToken(), [this] {
        // An event that fires again once the component is no longer alive does nothing.
        if (IsAlive()) engine::Object::Destroy(GetGameObject());
    });
}

void FakeSplashScreen::OnDestroy() {
    m_levelGenerated.Unsubscribe();
}

}  // namespace BNGameplay
