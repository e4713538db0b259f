/*
 * Gathers type registration for the whole game module behind one call. RegisterGameTypes runs
 * through the areas in turn, each with its own register function, and finally gives the bank hook
 * the address of the GameStarted event, so the bank can listen without depending on the game's
 * headers.
 */
#include "game/GameTypes.h"

#include "economy/bank/BankGameplayHook.h"
#include "game/cameras/CameraTypes.h"
#include "game/car/CarTypes.h"
#include "game/data/GameVocabularyTypes.h"
#include "game/events/GameplayEvents.h"
#include "game/flow/FlowTypes.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelController.h"
#include "game/flow/LevelManager.h"
#include "game/gates/GateTypes.h"
#include "game/heads/HeadsTypes.h"
#include "game/hud/HudTypes.h"
#include "game/indicators/IndicatorsTypes.h"
#include "game/rewards/RewardsTypes.h"
#include "game/screens/ScreenTypes.h"
#include "game/widgets/WidgetsTypes.h"
#include "game/zombies/CrowdTypes.h"
#include "platform/engine/TypeRegistry.h"

namespace {

// Gate types are registered from here, which is why RegisterGameTypes does not list them itself.
void RegisterFlowTypes() {
    engine::TypeRegistry::Register<GameManager>();
    engine::TypeRegistry::Register<LevelManager>();
    engine::TypeRegistry::Register<LevelController>();
    RegisterFlowExtraTypes();
    RegisterGateTypes();
}

}  // namespace

void RegisterGameTypes() {
    RegisterGameVocabularyTypes();
    RegisterCrowdTypes();
    RegisterFlowTypes();
    RegisterCameraTypes();
    RegisterCarTypes();
    RegisterHeadsAndStationsTypes();
    RegisterIndicatorsTypes();
    RegisterWidgetsTypes();
    RegisterRewardsTypes();
    RegisterScreenTypes();
    RegisterHudTypes();
    // The bank sits below the game and learns of game starts through the game's hub.
    BankGameplayHook::SetGameStartedEvent(&GameplayEvents::GameStarted);
}
