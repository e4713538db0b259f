#pragma once
#include <memory>
#include <string>

#include "core/boot/SplashScreenInterface.h"
#include "platform/engine/AsyncOperation.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeOf.h"

namespace BNCore {

// The splash on the boot object: shows the splash popup, waits for the remote settings (or the
// settings wait's time-out), loads the main scene in the background with activation held, and
// activates it once the popup has closed and the load has reached SPLASH_LOAD_VALUE. It then
// raises CoreEvents::OnSplashScreenCompleted(true): when the new scene's root canvas registers, or
// at activation when it is set not to wait for the canvas.
//
// A splash popup that cannot be shown (no root canvas, no template) counts as closed at once.
class SplashScreen : public SplashScreenInterface {
public:
    static constexpr float SPLASH_LOAD_VALUE = 0.9f;

    static void Reflect(engine::TypeInfo<SplashScreen>& t);

    void Initialise() override;
    // Starts the background load once (nothing calls it but the flow below).
    void LoadScene();
    engine::GameObject* GetSplashPrefab() const { return m_splashScreenPrefab.Get(); }

    bool HasGameSettings() const { return m_hasGameSettings; }
    bool SplashHasFinished() const { return m_splashHasFinished; }
    bool SceneIsLoading() const { return m_sceneIsLoading; }

protected:
    void Update() override;

private:
    void OnGameSettingsReceived();
    void DisableSplash();
    void LoadMainScene();
    void OnSceneLoadFinished();
    void SendCompletedEvent();

    // --- editor-set ---
    std::string m_mainSceneName = "MainScene";
    float m_splashLength = 2.0f;
    engine::Ref<engine::GameObject> m_splashScreenPrefab;
    bool m_waitForCanvasOverride = true;

    // --- state ---
    bool m_hasGameSettings = false;
    bool m_splashHasFinished = false;
    bool m_sceneIsLoading = false;
    bool m_activationAllowed = false;
    bool m_completed = false;
    std::shared_ptr<engine::AsyncOperation> m_asyncOperation;
    engine::Subscription m_timerRunOut;
    engine::Subscription m_settingsUpdated;
    engine::Subscription m_canvasChanged;
};

}  // namespace BNCore
