/*
 * Binds the JSON keys of the economy records to their members. Each record adds the base
 * document's keys and then its own to one builder. No key here is flagged as uploadable, so these
 * mappings serve for reading what the backend sends.
 */
#include "backend/records/InventoryRecords.h"

namespace BNServer {

void Bank::AddMappings(MappingBuilder<Bank>& m) {
    // The base keys must be added explicitly in each record, because a static AddMappings does not
    // chain to its base.
    ServerObjectDocument::AddMappings(m);
    m.AddMapping("balances", &Bank::balances);
}

void Inventory::AddMappings(MappingBuilder<Inventory>& m) {
    ServerObjectDocument::AddMappings(m);
    // Shares the "balances" key with Bank but is a separate class with its own mapping, so a
    // change to one does not reach the other.
    m.AddMapping("balances", &Inventory::balances).AddMapping("player_id", &Inventory::playerID);
}

void Currency::AddMappings(MappingBuilder<Currency>& m) {
    ServerObjectDocument::AddMappings(m);
    m.AddMapping("name", &Currency::name)
        .AddMapping("plural", &Currency::plural)
        .AddMapping("code", &Currency::code)
        .AddMapping("gifted_at_registration", &Currency::giftedAtRegistration)
        .AddMapping("image_url", &Currency::imageUrl);
}

void InventoryItem::AddMappings(MappingBuilder<InventoryItem>& m) {
    ServerObjectDocument::AddMappings(m);
    // Category, group and rarity are bound as id texts, so mapping an item does not bring in the
    // records they point to. Note the uneven keys: "item_category_id" fills categoryID, while
    // "inventory_group_id" fills groupId.
    m.AddMapping("name", &InventoryItem::name)
        .AddMapping("description", &InventoryItem::description)
        .AddMapping("consumable", &InventoryItem::consumable)
        .AddMapping("client_id", &InventoryItem::clientID)
        .AddMapping("item_category_id", &InventoryItem::categoryID)
        .AddMapping("inventory_group_id", &InventoryItem::groupId)
        .AddMapping("image_url", &InventoryItem::imageURL)
        .AddMapping("code", &InventoryItem::code)
        .AddMapping("max_quantity", &InventoryItem::maxQuantity)
        .AddMapping("item_rarity_id", &InventoryItem::itemRarityID);
}

void InventoryGroup::AddMappings(MappingBuilder<InventoryGroup>& m) {
    ServerObjectDocument::AddMappings(m);
    m.AddMapping("name", &InventoryGroup::name)
        .AddMapping("description", &InventoryGroup::description)
        .AddMapping("code", &InventoryGroup::code)
        .AddMapping("image_url", &InventoryGroup::imageURL);
}

void InventoryCategory::AddMappings(MappingBuilder<InventoryCategory>& m) {
    ServerObjectDocument::AddMappings(m);
    // Unlike InventoryGroup, a category has no description or image key; such keys in an answer
    // would have no member here to land in.
    m.AddMapping("name", &InventoryCategory::name).AddMapping("code", &InventoryCategory::code);
}

void ItemRarity::AddMappings(MappingBuilder<ItemRarity>& m) {
    ServerObjectDocument::AddMappings(m);
    // The weight is a float and payback a whole number, so the two are mapped through members of
    // different types.
    m.AddMapping("name", &ItemRarity::name)
        .AddMapping("description", &ItemRarity::description)
        .AddMapping("code", &ItemRarity::code)
        .AddMapping("weight", &ItemRarity::weight)
        .AddMapping("payback", &ItemRarity::payback);
}

void MutationHistoryData::AddMappings(MappingBuilder<MutationHistoryData>& m) {
    ServerObjectDocument::AddMappings(m);
    m.AddMapping("current_mutation_index", &MutationHistoryData::currentMutationIndex);
}

}  // namespace BNServer
