/*
 * Gathers the splash's start-up registrations in two calls: one gives the type registry its four
 * component types, the other passes the world to the load manager.
 */
#include "core/splash/SplashTypes.h"

#include "core/splash/BNLoadGameSettings.h"
#include "core/splash/BNLoadManager.h"
#include "core/splash/BNLoadScreen.h"
#include "core/splash/SplashScreen.h"
#include "core/splash/SplashScreenUI.h"
#include "platform/engine/TypeRegistry.h"

namespace BNCore {

void RegisterSplashTypes() {
    engine::TypeRegistry::Register<SplashScreen>();
    engine::TypeRegistry::Register<SplashScreenUI>();
    engine::TypeRegistry::Register<BNGameCore::BNLoadScreen>();
    engine::TypeRegistry::Register<BNGameCore::BNLoadGameSettings>();
}

void RegisterSplashWithBoot(engine::World& world) {
    BNGameCore::BNLoadManager::RegisterWithBoot(world);
}

}  // namespace BNCore
