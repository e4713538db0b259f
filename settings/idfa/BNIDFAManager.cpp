/*
 * Supplies the tracking-prompt service where there is no prompt to show.
 */
#include "settings/idfa/BNIDFAManager.h"

#include <memory>

#include "core/boot/BootFactories.h"
#include "core/events/CoreEvents.h"
#include "platform/engine/World.h"

namespace BNCore {

void BNIDFAManager::RegisterWithBoot(engine::World& world) {
    world.Service<BootFactories>().Register<IIDFAManager>([] { return std::make_shared<BNIDFAManager>(); });
}

// Both arguments are ignored; listeners must subscribe before this call to hear the event.
void BNIDFAManager::Initialise(CoreUIInterface*, IDeviceSettingsManager*) {
    CoreEvents::SendOnIDFACompleted();
}

}  // namespace BNCore
