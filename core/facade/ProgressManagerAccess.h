#pragma once
#include "core/facade/ServiceRef.h"
#include "core/facade/services/IProgressManager.h"

namespace BNCore {

// The level and stage the player is at; level and stage 0, and nothing done, without a progress
// manager.
class ProgressManagerAccess {
public:
    explicit ProgressManagerAccess(ServiceRef<IProgressManager> progressManager);

    int GetCurrentLevel() const;
    int GetCurrentStage() const;
    void StartStage(int stageNumber = -1);
    // Whether the stage also completed its level.
    bool CompleteStage(int levelSize = 1, int score = -1, int stageNumber = -1);
    void FailStage(int score = -1, int stageNumber = -1);
    void OverrideLevel(int level);
    void OverrideStage(int stage);
    IProgressManager* GetProgressManager() const { return m_progressManager.Get(); }

private:
    ServiceRef<IProgressManager> m_progressManager;
};

}  // namespace BNCore
