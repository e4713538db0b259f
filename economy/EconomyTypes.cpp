#include "economy/EconomyTypes.h"

#include "economy/bank/CurrencyData.h"
#include "economy/bank/LocalBank.h"
#include "economy/upgrades/UpgradeData.h"
#include "economy/upgrades/UpgradeManager.h"
#include "economy/upgrades/VisualUpgradeData.h"
#include "economy/upgrades/VisualUpgradeMesh.h"
#include "economy/widgets/CoinWidget.h"
#include "platform/engine/TypeRegistry.h"

void RegisterEconomyTypes() {
    engine::TypeRegistry::Register<CurrencyData>();
    engine::TypeRegistry::Register<LocalBank>();
    engine::TypeRegistry::Register<UpgradeData>();
    engine::TypeRegistry::Register<UpgradeManager>();
    engine::TypeRegistry::Register<VisualUpgradeData>();
    engine::TypeRegistry::Register<VisualUpgradeMesh>();
    engine::TypeRegistry::Register<CoinWidget>();
}
