#pragma once

namespace engine {
class World;
}

namespace BNCore {

// The splash, the loading screen and the settings wait as scene types ("SplashScreen",
// "SplashScreenUI", "BNLoadScreen", "BNLoadGameSettings").
void RegisterSplashTypes();
// Lets the boot make the load manager (boot step "InitGameCore").
void RegisterSplashWithBoot(engine::World& world);

}  // namespace BNCore
