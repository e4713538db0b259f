/*
 * Fills an open event with stage statistics, one setter per parameter. The constructors set only
 * the name, or the name with the level and stage identity; the other parameters are written here
 * only when their setter is called. The setters do not depend on each other, so callers may use
 * them in whatever order the results become known. Values are passed on without range checks or
 * cross-checks in this class.
 */
#include "settings/analytics/GameOverStatsSchema.h"

#include <utility>

namespace BNAnalytics {

using P = AnalyticParameterTypes;

// Takes no level or stage, so an event made this way has none of the four identity parameters set
// by this class.
GameOverStatsSchema::GameOverStatsSchema() {
    m_eventName = "game_over_stats";
}

// Delegates to the default constructor first, so the event name is set in one place for both
// forms.
GameOverStatsSchema::GameOverStatsSchema(std::string levelId, int32_t levelValue, std::string stageId,
                                         int32_t stageValue)
    : GameOverStatsSchema() {
    SetDictValue<P::GameLevelId>(std::move(levelId));
    SetDictValue<P::GameLevelValue>(levelValue);
    SetDictValue<P::GameStageId>(std::move(stageId));
    SetDictValue<P::GameStageValue>(stageValue);
}

void GameOverStatsSchema::SetLevelContext(std::string value) {
    SetDictValue<P::GameLevelContext>(std::move(value));
}

void GameOverStatsSchema::SetLevelType(std::string value) {
    SetDictValue<P::GameLevelType>(std::move(value));
}

void GameOverStatsSchema::SetStageBalance(int32_t value) {
    SetDictValue<P::GameStageBalance>(value);
}

// Writes the same parameter that GameLevelProgressSchema fills with "start", "complete" or "fail",
// but here the text is free.
void GameOverStatsSchema::SetStageContext(std::string value) {
    SetDictValue<P::GameStageContext>(std::move(value));
}

void GameOverStatsSchema::SetStageCount(int32_t value) {
    SetDictValue<P::GameStageCount>(value);
}

void GameOverStatsSchema::SetStageDistance(float value) {
    SetDictValue<P::GameStageDistance>(value);
}

void GameOverStatsSchema::SetStageDuration(float value) {
    SetDictValue<P::GameStageDuration>(value);
}

// The five setters from here describe the environment object: count, damage, health, id and type.
// The player object has its own matching five, so the two sets do not overwrite each other.
void GameOverStatsSchema::SetStageEnvObjectCount(int32_t value) {
    SetDictValue<P::GameStageEnvObjectCount>(value);
}

void GameOverStatsSchema::SetStageEnvObjectDamage(int32_t value) {
    SetDictValue<P::GameStageEnvObjectDamage>(value);
}

void GameOverStatsSchema::SetStageEnvObjectHealth(int32_t value) {
    SetDictValue<P::GameStageEnvObjectHealth>(value);
}

void GameOverStatsSchema::SetStageEnvObjectId(std::string value) {
    SetDictValue<P::GameStageEnvObjectId>(std::move(value));
}

void GameOverStatsSchema::SetStageEnvObjectType(std::string value) {
    SetDictValue<P::GameStageEnvObjectType>(std::move(value));
}

void GameOverStatsSchema::SetStageItem(std::string value) {
    SetDictValue<P::GameStageItem>(std::move(value));
}

void GameOverStatsSchema::SetStageOutcome(std::string value) {
    SetDictValue<P::GameStageOutcome>(std::move(value));
}

void GameOverStatsSchema::SetStagePlayerObjectCount(int32_t value) {
    SetDictValue<P::GameStagePlayerObjectCount>(value);
}

void GameOverStatsSchema::SetStagePlayerObjectDamage(int32_t value) {
    SetDictValue<P::GameStagePlayerObjectDamage>(value);
}

void GameOverStatsSchema::SetStagePlayerObjectHealth(int32_t value) {
    SetDictValue<P::GameStagePlayerObjectHealth>(value);
}

void GameOverStatsSchema::SetStagePlayerObjectId(std::string value) {
    SetDictValue<P::GameStagePlayerObjectId>(std::move(value));
}

void GameOverStatsSchema::SetStagePlayerObjectType(std::string value) {
    SetDictValue<P::GameStagePlayerObjectType>(std::move(value));
}

void GameOverStatsSchema::SetStagePosition(int32_t value) {
    SetDictValue<P::GameStagePosition>(value);
}

// No scale is enforced, so 0.5 and 50 are both accepted; callers have to agree on one.
void GameOverStatsSchema::SetStageProgression(float value) {
    SetDictValue<P::GameStageProgression>(value);
}

void GameOverStatsSchema::SetStageRewardId(std::string value) {
    SetDictValue<P::GameStageRewardId>(std::move(value));
}

void GameOverStatsSchema::SetStageRewardType(std::string value) {
    SetDictValue<P::GameStageRewardType>(std::move(value));
}

// A bool parameter also accepts numbers: every non-zero argument becomes true.
void GameOverStatsSchema::SetStageRewardUsed(bool value) {
    SetDictValue<P::GameStageRewardUsed>(value);
}

void GameOverStatsSchema::SetStageScore(int32_t value) {
    SetDictValue<P::GameStageScore>(value);
}

void GameOverStatsSchema::SetStageType(std::string value) {
    SetDictValue<P::GameStageType>(std::move(value));
}

}  // namespace BNAnalytics
