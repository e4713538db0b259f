/*
 * Declares the economy records as plain data holders, each with a static AddMappings that ties its
 * members to JSON keys. Records refer to one another by id strings instead of pointers, so none
 * owns another. Numbers and flags have defaults, which keeps a freshly made record in a defined
 * state.
 */
#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "backend/mapping/ServerObjectDocument.h"

namespace BNServer {

// Economy records the backend serves; this game caches them but reads none of them.

class Bank : public ServerRecord<Bank, ServerObjectDocument> {
public:
    static void AddMappings(MappingBuilder<Bank>& m);
    // Look entries up with find or count: operator[] on a missing key would insert it with a
    // balance of 0.
    std::map<std::string, int32_t> balances;
};

class Inventory : public ServerRecord<Inventory, ServerObjectDocument> {
public:
    static void AddMappings(MappingBuilder<Inventory>& m);
    std::map<std::string, int32_t> balances;
    std::string playerID;
};

class Currency : public ServerRecord<Currency, ServerObjectDocument> {
public:
    static void AddMappings(MappingBuilder<Currency>& m);
    std::string name;
    std::string plural;
    std::string code;
    // Starts at 0, so a 0 alone does not show that the backend sent a value.
    int32_t giftedAtRegistration = 0;
    std::string imageUrl;
};

class InventoryItem : public ServerRecord<InventoryItem, ServerObjectDocument> {
public:
    static void AddMappings(MappingBuilder<InventoryItem>& m);
    std::string name;
    std::string description;
    bool consumable = false;
    std::string clientID;
    // This, groupId and itemRarityID are ids to be looked up separately; nothing here checks that
    // a matching record exists.
    std::string categoryID;
    std::string groupId;
    std::string imageURL;
    std::string code;
    // The default 0 cannot be told apart from a 0 sent by the backend, so do not read it as a
    // limit without further evidence.
    int32_t maxQuantity = 0;
    std::string itemRarityID;
};

class InventoryGroup : public ServerRecord<InventoryGroup, ServerObjectDocument> {
public:
    static void AddMappings(MappingBuilder<InventoryGroup>& m);
    std::string name;
    std::string description;
    std::string code;
    std::string imageURL;
};

class InventoryCategory : public ServerRecord<InventoryCategory, ServerObjectDocument> {
public:
    static void AddMappings(MappingBuilder<InventoryCategory>& m);
    std::string name;
    std::string code;
};

class ItemRarity : public ServerRecord<ItemRarity, ServerObjectDocument> {
public:
    static void AddMappings(MappingBuilder<ItemRarity>& m);
    std::string name;
    std::string description;
    std::string code;
    // Nothing here bounds or normalises the value; code that compares weights must allow for zero.
    float weight = 0.0f;
    int32_t payback = 0;
};

class MutationHistoryData : public ServerRecord<MutationHistoryData, ServerObjectDocument> {
public:
    static void AddMappings(MappingBuilder<MutationHistoryData>& m);
    int32_t currentMutationIndex = 0;
};

}  // namespace BNServer
