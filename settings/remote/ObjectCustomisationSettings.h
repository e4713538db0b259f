/*
 * Models a tree of three levels: the settings hold categories, and a category holds its items,
 * with shared pointers at both steps. The lists are optional, so a list that was never set can be
 * told apart from one that is present but empty.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/mapping/MappingBuilder.h"
#include "backend/mapping/ServerRecord.h"
#include "settings/remote/GameSettings.h"

namespace BNGameSettings {

// One item of a customisation category.
class GameSettings::ObjectCustomisationItemServerData
    : public BNServer::ServerRecord<GameSettings::ObjectCustomisationItemServerData> {
public:
    static void AddMappings(BNServer::MappingBuilder<ObjectCustomisationItemServerData>& m);

    std::string clientID;
    int32_t price = 0;
    // The three flags are independent: the record lets several be true at once, so a reader has to
    // settle which one wins.
    bool isRewardVideo = false;
    bool isDefault = false;
    bool isRandomUnlock = false;
};

// One customisation category.
class GameSettings::ObjectCustomisationServerCategoryData
    : public BNServer::ServerRecord<GameSettings::ObjectCustomisationServerCategoryData> {
public:
    static void AddMappings(BNServer::MappingBuilder<ObjectCustomisationServerCategoryData>& m);

    std::string clientID;
    // Test the optional before iterating and each pointer before following it, since both levels
    // can be without a value.
    std::optional<std::vector<std::shared_ptr<ObjectCustomisationItemServerData>>> itemData;
    std::optional<std::vector<int32_t>> randomUnlockPrices;
};

// Object customisation ("objectCustomisationSettings" of the gameplay settings).
class GameSettings::ObjectCustomisationSettings
    : public BNServer::ServerRecord<GameSettings::ObjectCustomisationSettings> {
public:
    static void AddMappings(BNServer::MappingBuilder<ObjectCustomisationSettings>& m);

    std::optional<std::vector<std::shared_ptr<ObjectCustomisationServerCategoryData>>> categoryData;
    std::optional<std::vector<std::string>> progressRewardList;
};

}  // namespace BNGameSettings
