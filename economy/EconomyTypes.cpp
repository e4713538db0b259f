/*
 * Gathers the economy's type registrations behind one call. Seven classes are registered here
 * directly, and the other features each bring a function that registers their own types.
 */
#include "economy/EconomyTypes.h"

#include "economy/bank/CurrencyData.h"
#include "economy/bank/LocalBank.h"
#include "economy/cosmetics/CosmeticsTypes.h"
#include "economy/customisation/CustomisationTypes.h"
#include "economy/customisationscreen/CustomisationScreenTypes.h"
#include "economy/experience/ExperienceTypes.h"
#include "economy/offline/OfflineTypes.h"
#include "economy/prizebox/PrizeBoxTypes.h"
#include "economy/progressrewards/ProgressRewardsTypes.h"
#include "economy/resources/ResourcesTypes.h"
#include "economy/upgrades/UpgradeButtonTypes.h"
#include "economy/upgrades/UpgradeData.h"
#include "economy/upgrades/UpgradeManager.h"
#include "economy/upgrades/VisualUpgradeData.h"
#include "economy/upgrades/VisualUpgradeMesh.h"
#include "economy/widgets/CoinWidget.h"
#include "platform/engine/TypeRegistry.h"

void RegisterEconomyTypes() {
    engine::TypeRegistry::Register<CurrencyData>();
    // The concrete bank is what gets registered: BaseBank has pure virtual methods and cannot be
    // created, and LocalBank's Reflect takes in its reflection through Inherit.
    engine::TypeRegistry::Register<LocalBank>();
    engine::TypeRegistry::Register<UpgradeData>();
    engine::TypeRegistry::Register<UpgradeManager>();
    engine::TypeRegistry::Register<VisualUpgradeData>();
    engine::TypeRegistry::Register<VisualUpgradeMesh>();
    engine::TypeRegistry::Register<CoinWidget>();
    // From here on the features own their lists, so a new type of theirs belongs in their function
    // and needs no change here.
    RegisterUpgradeButtonTypes();
    RegisterResourcesTypes();
    RegisterOfflineTypes();
    RegisterCustomisationTypes();
    RegisterCosmeticsTypes();
    RegisterProgressRewardsTypes();
    RegisterCustomisationScreenTypes();
    RegisterPrizeBoxTypes();
    RegisterExperienceTypes();
}
