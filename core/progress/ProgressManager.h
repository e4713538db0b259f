#pragma once
#include <cstdint>

#include "core/facade/services/IProgressManager.h"
#include "core/progress/LevelProgressEvents.h"

namespace BNGameCore {

// The player's position in the game: the current level and the stage within it, both saved in the
// game-core bucket. Every stage start, completion and failure is reported as a level-progress
// analytics event. Reads the saved indices when made, so the boot makes it once the save buckets are
// in place. Indices are stored as given (no validation); they reach disk with the next save.
class ProgressManager final : public BNCore::IProgressManager {
public:
    ProgressManager();

    int GetCurrentLevel() const override { return m_currentLevel; }
    int GetCurrentStage() const override { return m_currentStage; }
    // A negative stage number reports the current stage.
    void StartStage(int stageNumber = -1) override;
    // Advances the stage; past the last stage of a level (levelSize >= 1) moves to stage 0 of the next
    // level, raises GameCoreEvents.LevelCompleted and answers true. The completion of the stage is
    // reported after that. A levelSize below 1 never completes a level. `score` is not used.
    bool CompleteStage(int levelSize = 1, int score = -1, int stageNumber = -1) override;
    void FailStage(int score = -1, int stageNumber = -1) override;
    void OverrideLevel(int level) override;
    void OverrideStage(int stage) override;

private:
    void Report(int32_t level, int32_t stage, LevelProgressState state) const;

    int32_t m_currentLevel = 0;
    int32_t m_currentStage = 0;
};

}  // namespace BNGameCore
