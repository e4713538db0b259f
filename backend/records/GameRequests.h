#pragma once
#include <optional>
#include <string>
#include <vector>

#include "backend/mapping/ServerObjectDocument.h"

namespace BNServer {

// The records of the remote level source ("rotharvester_level", "level_order").
class GameRequests {
public:
    class Level : public ServerRecord<Level, ServerObjectDocument> {
    public:
        static void AddMappings(MappingBuilder<Level>& m);
        std::string category;
        std::string levelType;
        std::string clientID;
        // Older answers name the list "minigame_ids"; "stage_ids", declared later, wins when both
        // are present.
        std::optional<std::vector<std::string>> stageIDs;
    };

    class LevelOrder : public ServerRecord<LevelOrder, ServerObjectDocument> {
    public:
        static void AddMappings(MappingBuilder<LevelOrder>& m);
        std::optional<std::vector<std::string>> orderedLevelIDs;
    };
};

}  // namespace BNServer
