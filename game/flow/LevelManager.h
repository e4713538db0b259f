#pragma once
#include <functional>
#include <string>

#include "core/singletons/MonoSingleton.h"

namespace engine {
template <class T>
class TypeInfo;
}

// Decides which scenario of scenes is the stage to load: the progress manager's current stage at
// start-up, the stage after it once the kill target is reached (the current one stays loaded), and
// unloads a finished stage by its scenario key. Scene names and keys come from the level order
// manager; the scenes load additively through the scene handler.
class LevelManager : public BNCore::MonoSingleton<LevelManager> {
public:
    using Callback = std::function<void()>;

    static void Reflect(engine::TypeInfo<LevelManager>& t);

    void LoadCurrentStage(Callback callback = {});
    void LoadNextStage(Callback callback = {});
    // True when the current stage is the last of its level, or past it (a stage list shortened
    // since the index was saved).
    bool IsLastStage();
    // The stage count of the current level.
    int CurrentLevelSize();
    // An empty key does nothing and the callback is not called; a key that is not loaded unloads
    // nothing and the callback still runs one frame later.
    void UnloadStage(const std::string& key, Callback callback = {});
    void UnloadLastStage(Callback callback = {});

    // The scenario key of the stage loaded last.
    const std::string& LastStageKey() const { return m_loadedScenarioKey; }

protected:
    void Init() override {}

private:
    void LoadStage(int level, int stage, Callback callback);
    // The saved stage, brought back into the level's stage list (and stored so) when it lies outside.
    int ValidCurrentStage(int level);

    std::string m_loadedScenarioKey;
};
