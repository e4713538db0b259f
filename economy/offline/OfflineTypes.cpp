/*
 * Enters the components in the engine's type registry, each of them a type whose static Reflect
 * describes its fields. Nothing is registered until RegisterOfflineTypes is called.
 */
#include "economy/offline/OfflineTypes.h"

#include "economy/offline/AndroidAdIcon.h"
#include "economy/offline/InGameRVOfferedAnalyticsButton.h"
#include "economy/offline/OfflineEarningsManager.h"
#include "economy/offline/OfflineEarningsPopUp.h"
#include "platform/engine/TypeRegistry.h"

void RegisterOfflineTypes() {
    engine::TypeRegistry::Register<AndroidAdIcon>();
    engine::TypeRegistry::Register<InGameRVOfferedAnalyticsButton>();
    engine::TypeRegistry::Register<OfflineEarningsManager>();
    engine::TypeRegistry::Register<OfflineEarningsPopUp>();
}
