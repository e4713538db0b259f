#pragma once
#include <cstdint>
#include <string>

#include "settings/analytics/OpenSchema.h"

namespace BNAnalytics {

// "game_over_stats" (open): the statistics of a finished stage, filled while the stage runs. All
// such events of a run share one join key, the class's full name.
class GameOverStatsSchema : public OpenSchema {
public:
    static constexpr const char* JOIN_KEY = "BNAnalytics.GameOverStatsSchema";

    // Only the name (the form the manager makes when joining).
    GameOverStatsSchema();
    GameOverStatsSchema(std::string levelId, int32_t levelValue, std::string stageId, int32_t stageValue);

    void SetLevelContext(std::string value);           // "game_level_context"
    void SetLevelType(std::string value);              // "game_level_type"
    void SetStageBalance(int32_t value);               // "game_stage_balance"
    void SetStageContext(std::string value);           // "game_stage_context"
    void SetStageCount(int32_t value);                 // "game_stage_count"
    void SetStageDistance(float value);                // "game_stage_distance"
    void SetStageDuration(float value);                // "game_stage_duration"
    void SetStageEnvObjectCount(int32_t value);        // "game_stage_env_object_count"
    void SetStageEnvObjectDamage(int32_t value);       // "game_stage_env_object_damage"
    void SetStageEnvObjectHealth(int32_t value);       // "game_stage_env_object_health"
    void SetStageEnvObjectId(std::string value);       // "game_stage_env_object_id"
    void SetStageEnvObjectType(std::string value);     // "game_stage_env_object_type"
    void SetStageItem(std::string value);              // "game_stage_item"
    void SetStageOutcome(std::string value);           // "game_stage_outcome"
    void SetStagePlayerObjectCount(int32_t value);     // "game_stage_player_object_count"
    void SetStagePlayerObjectDamage(int32_t value);    // "game_stage_player_object_damage"
    void SetStagePlayerObjectHealth(int32_t value);    // "game_stage_player_object_health"
    void SetStagePlayerObjectId(std::string value);    // "game_stage_player_object_id"
    void SetStagePlayerObjectType(std::string value);  // "game_stage_player_object_type"
    void SetStagePosition(int32_t value);              // "game_stage_position"
    void SetStageProgression(float value);             // "game_stage_progression"
    void SetStageRewardId(std::string value);          // "game_stage_reward_id"
    void SetStageRewardType(std::string value);        // "game_stage_reward_type"
    void SetStageRewardUsed(bool value);               // "game_stage_reward_used"
    void SetStageScore(int32_t value);                 // "game_stage_score"
    void SetStageType(std::string value);              // "game_stage_type"

    std::string GetUniqueKeyForJoin() const override { return JOIN_KEY; }
};

}  // namespace BNAnalytics
