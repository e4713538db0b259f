/*
 * Registers the consent data, interface and popup with the type registry; the manager is not in
 * that list because RegisterWithBoot passes it the world for boot instead.
 */
#include "settings/gdpr/GDPRTypes.h"

#include "platform/engine/TypeInfo.h"
#include "platform/engine/TypeRegistry.h"
#include "settings/gdpr/GDPRData.h"
#include "settings/gdpr/GDPRInterface.h"
#include "settings/gdpr/GDPRManager.h"
#include "settings/gdpr/PopUpGDPR.h"

namespace BNGDPR {

void RegisterGDPRTypes() {
    engine::TypeRegistry::Register<GDPRData>();
    engine::TypeRegistry::Register<GDPRInterface>();
    engine::TypeRegistry::Register<PopUpGDPR>();
}

void RegisterWithBoot(engine::World& world) {
    GDPRManager::RegisterWithBoot(world);
}

}  // namespace BNGDPR
