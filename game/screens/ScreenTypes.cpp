#include "game/screens/ScreenTypes.h"

#include "framework/fades/SplashCoverHook.h"
#include "game/events/GameplayEvents.h"
#include "game/screens/GameScreen.h"
#include "game/screens/PlainScreens.h"
#include "game/screens/StartScreen.h"
#include "platform/engine/TypeRegistry.h"

void RegisterScreenTypes() {
    engine::TypeRegistry::Register<StartScreen>();
    engine::TypeRegistry::Register<GameScreen>();
    engine::TypeRegistry::Register<GameOverScreen>();
    engine::TypeRegistry::Register<LevelCompleteScreen>();
    engine::TypeRegistry::Register<StageCompleteScreen>();
    engine::TypeRegistry::Register<LevelSelectScreen>();
    // The framework's splash cover sits below the game and learns of the first stage through it.
    BNGameplay::SplashCoverHook::SetLevelGeneratedEvent(&GameplayEvents::LevelGeneratedEvent);
}
