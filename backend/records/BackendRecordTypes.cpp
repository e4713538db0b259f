/*
 * Ties type names used by the backend to C++ record classes in ServerObjectFactory. The built-in
 * records and the game's level records are registered by separate functions. Since the first
 * registration of a name wins, the order in which the two run settles any name they might share.
 */
#include "backend/records/BackendRecordTypes.h"

#include "backend/mapping/ServerObjectFactory.h"
#include "backend/records/CrossPromotionRecords.h"
#include "backend/records/GDPRConsentRecord.h"
#include "backend/records/GameRequests.h"
#include "backend/records/InventoryRecords.h"
#include "backend/records/Player.h"

namespace BNServer {

void RegisterBuiltInRecordTypes(const std::function<void()>& registerGameSettings) {
    ServerObjectFactory::RegisterType<Player>("player");
    // Calling an empty std::function throws std::bad_function_call, so this test is what makes the
    // argument optional.
    if (registerGameSettings) registerGameSettings();
    ServerObjectFactory::RegisterType<Bank>("bank");
    ServerObjectFactory::RegisterType<Currency>("currency");
    ServerObjectFactory::RegisterType<InventoryItem>("inventory_item");
    // The registered name is the backend's and need not follow the class: Inventory answers to
    // "base_inventory", not "inventory".
    ServerObjectFactory::RegisterType<Inventory>("base_inventory");
    ServerObjectFactory::RegisterType<InventoryGroup>("inventory_group");
    ServerObjectFactory::RegisterType<InventoryCategory>("inventory_item_category");
    ServerObjectFactory::RegisterType<ItemRarity>("item_rarity");
    ServerObjectFactory::RegisterType<MutationHistoryData>("mutation_history_data");
    ServerObjectFactory::RegisterType<CrossPromotionAd>("cross_promotion_ad");
    ServerObjectFactory::RegisterType<CrossPromotionLocationInfo>("cross_promotion_location");
    // XPromoCampaign, Stage and Timer have no entry of their own; they arrive nested inside this
    // record and the next.
    ServerObjectFactory::RegisterType<XPromoStruct>("xpromo_struct");
    ServerObjectFactory::RegisterType<XPromoCreative>("xpromo_creative");
    ServerObjectFactory::RegisterType<GDPRConsentRecord>("gdpr_consent_record");
}

void RegisterGameRequestTypes() {
    ServerObjectFactory::RegisterType<GameRequests::Level>("rotharvester_level");
    ServerObjectFactory::RegisterType<GameRequests::LevelOrder>("level_order");
}

}  // namespace BNServer
