/*
 * Start launches a coroutine that waits a frame and then begins the fade, and the fade's callback
 * starts the game. If the fade widget is missing, the same function is called directly.
 */
#include "game/screens/StartScreen.h"

#include "framework/fades/FadeWidget.h"
#include "game/flow/GameManager.h"
#include "game/pools/GameManagerSlots.h"
#include "platform/engine/Log.h"
#include "platform/engine/TypeInfo.h"

namespace {
// Free of any screen state, so the fade's callback can call it without capturing the screen.
void StartPlay() {
    if (GameManager* manager = ExistingGameManager())
        manager->StartGame();
    else
        engine::Log::Warning("StartScreen: no game manager to start the game");
}
}  // namespace

void StartScreen::Reflect(engine::TypeInfo<StartScreen>& t) {
    t.Inherit<BNUserInterface::Screen>()
        .Field("m_fadeWidget", &StartScreen::m_fadeWidget)
        .Field("m_fakeWidget", &StartScreen::m_fakeWidget);
}

void StartScreen::Start() {
    StartCoroutine(FadeOutAndStart());
}

engine::Routine StartScreen::FadeOutAndStart() {
    co_await engine::NextFrame{};
    if (BNGameplay::FadeWidget* fade = m_fadeWidget.Get()) {
        fade->Fade(
            BNGameplay::FadeWidget::FadeAction::FADE_OUT, [] { StartPlay(); },
            BNGameplay::BNEase::Type::IN_OUT_SINE, -1);
    } else {
        // Without its fade the screen must still hand over to play.
        engine::Log::Warning("StartScreen: no fade widget; the game starts at once");
        StartPlay();
    }
    // Reached on both paths, and with a fade it does not wait for the fade's callback.
    if (engine::GameObject* fake = m_fakeWidget.Get()) fake->SetActive(false);
}
