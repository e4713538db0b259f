/*
 * Maps the game's remote level records and their ordering list to JSON keys.
 */
#include "backend/records/GameRequests.h"

namespace BNServer {

void GameRequests::Level::AddMappings(MappingBuilder<Level>& m) {
    ServerObjectDocument::AddMappings(m);
    // Two keys at the end feed stageIDs, so their order matters: with "minigame_ids" ["a"] and
    // "stage_ids" ["b"], the result is ["b"].
    m.AddMapping("category_id", &Level::category)
        .AddMapping("level_type", &Level::levelType)
        .AddMapping("client_id", &Level::clientID)
        .AddMapping("minigame_ids", &Level::stageIDs)
        .AddMapping("stage_ids", &Level::stageIDs);
}

void GameRequests::LevelOrder::AddMappings(MappingBuilder<LevelOrder>& m) {
    ServerObjectDocument::AddMappings(m);
    m.AddMapping("ordered_level_ids", &LevelOrder::orderedLevelIDs);
}

}  // namespace BNServer
