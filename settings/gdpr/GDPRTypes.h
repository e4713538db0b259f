#pragma once

namespace engine {
class World;
}

namespace BNGDPR {

// The consent module's authored types: GDPRData, GDPRConsentInterface, PopUpGDPR.
void RegisterGDPRTypes();
// Lets the boot make the consent manager.
void RegisterWithBoot(engine::World& world);

}  // namespace BNGDPR
