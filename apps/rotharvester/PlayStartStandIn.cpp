#include "apps/rotharvester/PlayStartStandIn.h"

#include <utility>

#include "core/events/CoreEvents.h"
#include "game/events/GameplayEvents.h"
#include "game/flow/GameManager.h"
#include "platform/engine/SceneSystem.h"
#include "platform/engine/World.h"

namespace {
constexpr const char* MAIN_SCENE = "MainScene";
}

PlayStartStandIn::PlayStartStandIn(engine::World& world) {
    m_splashCompleted = BNCore::CoreEvents::OnSplashScreenCompleted.Subscribe([this, &world](bool) {
        if (std::exchange(m_mainSceneRequested, true)) return;
        // Made while the boot scene loads, the request runs at the end of the first frame.
        world.Scenes().LoadScene(MAIN_SCENE, engine::LoadSceneMode::Single);
    });
    m_levelGenerated = GameplayEvents::LevelGeneratedEvent.Subscribe([this] {
        if (std::exchange(m_gameStarted, true)) return;
        if (GameManager* game = GameManager::Instance()) game->StartGame();
    });
}
