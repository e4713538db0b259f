/*
 * Declares the player record and the acquisition record nested in it, both plain data with a
 * static AddMappings that receives a MappingBuilder for their own type. Player is based on
 * ServerObjectDocument, while Acquisition is based on the plainer ServerObjectBase and is held
 * inside a player.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/mapping/ServerObjectDocument.h"

namespace BNServer {

// The backend's player ("player").
class Player : public ServerRecord<Player, ServerObjectDocument> {
public:
    // How the player was acquired (not a document).
    class Acquisition : public ServerRecord<Acquisition, ServerObjectBase> {
    public:
        static void AddMappings(MappingBuilder<Acquisition>& m);
        std::string status;
        std::string source;
        std::string sourceHash;
        std::string campaign;
        std::string campaignHash;
    };

    static void AddMappings(MappingBuilder<Player>& m);

    std::string country;
    std::string pushNotificationToken;
    std::string status;
    int64_t lastActive = 0;
    std::string playerType;
    // No value and an empty list are different states, so test the optional before walking it.
    std::optional<std::vector<std::shared_ptr<Acquisition>>> acquisition;
    bool recordAnalytics = false;
    std::string advertisingID;
    std::string vendorID;
    bool pristinePlayer = false;
    std::string facebookBusinessToken;
    std::string adjustID;
};

}  // namespace BNServer
