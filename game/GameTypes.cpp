#include "game/GameTypes.h"

#include "economy/bank/BankGameplayHook.h"
#include "game/cameras/CameraTypes.h"
#include "game/car/CarTypes.h"
#include "game/data/GameVocabularyTypes.h"
#include "game/events/GameplayEvents.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelController.h"
#include "game/flow/LevelManager.h"
#include "game/heads/HeadsTypes.h"
#include "game/zombies/CrowdTypes.h"
#include "platform/engine/TypeRegistry.h"

namespace {

void RegisterFlowTypes() {
    engine::TypeRegistry::Register<GameManager>();
    engine::TypeRegistry::Register<LevelManager>();
    engine::TypeRegistry::Register<LevelController>();
}

}  // namespace

void RegisterGameTypes() {
    RegisterGameVocabularyTypes();
    RegisterCrowdTypes();
    RegisterFlowTypes();
    RegisterCameraTypes();
    RegisterCarTypes();
    RegisterHeadsAndStationsTypes();
    // The bank sits below the game and learns of game starts through the game's hub.
    BankGameplayHook::SetGameStartedEvent(&GameplayEvents::GameStarted);
}
