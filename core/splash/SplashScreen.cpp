/*
 * Drives the splash through two independent gates, settings and popup, plus the load's progress.
 * Initialise subscribes and shows the popup; the first settings update or time-out starts the held
 * background load, the popup's close sets m_splashHasFinished, and Update polls until both flags
 * and the progress allow activation. SendCompletedEvent ends the flow by unregistering this object
 * and raising the completion event. m_sceneIsLoading, m_activationAllowed and m_completed are each
 * set before the work they guard, so that work runs once.
 */
#include "core/splash/SplashScreen.h"

#include "core/events/CoreEvents.h"
#include "core/facade/CoreAccess.h"
#include "core/facade/GameCoreAccess.h"
#include "core/facade/Umbrella.h"
#include "core/splash/BNLoadGameSettings.h"
#include "core/splash/GameSettingsEvents.h"
#include "core/splash/SplashScreenUI.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/TypeInfo.h"

namespace BNCore {

void SplashScreen::Reflect(engine::TypeInfo<SplashScreen>& t) {
    t.Field("m_mainSceneName", &SplashScreen::m_mainSceneName)
        .Field("m_splashLength", &SplashScreen::m_splashLength)
        .Field("m_splashScreenPrefab", &SplashScreen::m_splashScreenPrefab)
        .Field("m_waitForCanvasOverride", &SplashScreen::m_waitForCanvasOverride);
}

void SplashScreen::Initialise() {
    if (CoreAccess* core = Umbrella::Instance().Core()) core->SetCanvasDontDestroy();
    const engine::LifeToken life = GetLifeToken();
    m_timerRunOut =
        BNGameCore::BNLoadGameSettings::OnTimerRunOut.Subscribe(life, [this] { OnGameSettingsReceived(); });
    m_settingsUpdated = BNGameSettings::GameSettingsEvents::GameSettingsUpdated.Subscribe(
        life, [this] { OnGameSettingsReceived(); });

    // The callback holds a Ref and checks it instead of capturing this, because the popup may
    // close after this component has gone.
    const engine::Ref<SplashScreen> self(this);
    SplashScreenUI* popup = PopUpBase::ShowPopup<SplashScreenUI>(m_splashScreenPrefab.Get(), [self] {
        if (SplashScreen* splash = self.Get()) splash->DisableSplash();
    });
    if (popup) popup->InitSplash(m_splashLength);
    if (GameCoreAccess* gameCore = Umbrella::Instance().GameCore()) gameCore->RegisterObject(this);
    // A popup that cannot be shown never closes: count it as closed, so the scene still activates.
    if (!popup) DisableSplash();
}

void SplashScreen::OnGameSettingsReceived() {
    // The time-out and the settings update both land here, in either order; whichever comes second
    // finds the load already begun and only sets the flag again.
    if (!m_sceneIsLoading) {
        m_sceneIsLoading = true;
        LoadMainScene();
    }
    m_hasGameSettings = true;
}

void SplashScreen::DisableSplash() {
    m_splashHasFinished = true;
    if (m_hasGameSettings && !m_sceneIsLoading) {
        m_sceneIsLoading = true;
        LoadMainScene();
    }
}

void SplashScreen::LoadScene() {
    if (m_sceneIsLoading) return;
    m_sceneIsLoading = true;
    LoadMainScene();
}

void SplashScreen::LoadMainScene() {
    if (m_waitForCanvasOverride) {
        // Only the main scene's canvas counts: one registering before activation is an older scene's.
        m_canvasChanged = CoreEvents::OnCanvasChanged.Subscribe(GetLifeToken(), [this] {
            if (m_activationAllowed) SendCompletedEvent();
        });
    }
    m_asyncOperation = engine::SceneManager::LoadSceneAsync(m_mainSceneName, engine::LoadSceneMode::Single);
    if (!m_asyncOperation) {
        engine::Log::Error("SplashScreen: the main scene '" + m_mainSceneName + "' cannot be loaded");
        return;
    }
    m_asyncOperation->SetAllowSceneActivation(false);
}

void SplashScreen::Update() {
    if (!m_asyncOperation || m_activationAllowed) return;
    if (m_hasGameSettings && m_splashHasFinished && m_asyncOperation->GetProgress() >= SPLASH_LOAD_VALUE)
        OnSceneLoadFinished();
}

void SplashScreen::OnSceneLoadFinished() {
    // Raised before activation is allowed: the canvas callback ignores registrations while this is
    // false, so a canvas that registers during activation would otherwise be missed.
    m_activationAllowed = true;
    m_asyncOperation->SetAllowSceneActivation(true);
    if (!m_waitForCanvasOverride) SendCompletedEvent();
}

void SplashScreen::SendCompletedEvent() {
    // A further canvas change after completion must not unregister or announce again.
    if (m_completed) return;
    m_completed = true;
    if (GameCoreAccess* gameCore = Umbrella::Instance().GameCore()) gameCore->UnregisterObject(this);
    CoreEvents::SendOnSplashScreenCompleted(true);
    m_canvasChanged = {};
}

}  // namespace BNCore
