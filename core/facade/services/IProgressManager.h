#pragma once

namespace BNCore {

// The player's saved level and stage.
class IProgressManager {
public:
    virtual ~IProgressManager() = default;
    virtual int GetCurrentLevel() const = 0;
    virtual int GetCurrentStage() const = 0;
    virtual void StartStage(int stageNumber) = 0;
    // Whether the completed stage also completed its level.
    virtual bool CompleteStage(int levelSize, int score, int stageNumber) = 0;
    virtual void FailStage(int score, int stageNumber) = 0;
    virtual void OverrideLevel(int level) = 0;
    virtual void OverrideStage(int stage) = 0;
};

}  // namespace BNCore
