#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/singletons/MonoSingleton.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/math/Vector3.h"

namespace engine {
template <class T>
class TypeInfo;
}

namespace BNGameplay {

class SceneRoot;

// Loads scenarios - sets of scenes opened beside the open ones under a key - and chains their roots
// end to end: each root's start point lands where the previous root ended (plus the start offset
// at the beginning of every scenario). The scenes load additively through the engine, so their
// roots register when the engine opens them at the end of the frame; the callback runs one frame
// after the request. A key is unloaded as a whole: its roots destroyed and its scenes unloaded,
// the earliest open copy of each name.
class SceneHandler : public BNCore::MonoSingleton<SceneHandler> {
public:
    using Callback = std::function<void()>;

    static void Reflect(engine::TypeInfo<SceneHandler>& t);

    void LoadScenario(const std::string& key, const std::vector<std::string>& scenes,
                      Callback scenarioLoaded = {}, bool resetPosition = false, bool keepSamePos = false);
    void LoadScenario(const std::string& key, const std::string& scene, Callback sceneLoaded = {},
                      bool resetPosition = false, bool keepSamePos = false);
    // A key that is not loaded only gets the delayed callback.
    void UnloadScenario(const std::string& key, Callback callback = {});
    void UnloadAll(Callback callback = {});
    // Throws engine::Error for a key that is not loaded. Roots already destroyed are left out.
    std::vector<SceneRoot*> GetAllRootsForScenario(const std::string& scenarioId) const;
    // Throws engine::Error for a null root.
    void RegisterRoot(SceneRoot* newSceneRoot);

    engine::Vector3 OrientationForNextRoot() const { return m_nextRootForward; }
    engine::Vector3 PositionForNextRoot() const { return m_nextRootPosition; }
    engine::Vector3 LastScenarioStartlPosition() const { return m_lastScenarioStartPosition; }
    bool IsUsingOrientation() const { return m_useOrientation; }
    bool IsScenarioLoaded(const std::string& key) const { return m_loadedSceneNames.count(key) > 0; }

    engine::Vector3 m_sceneStartOffset;
    bool m_useOrientation = false;

protected:
    void Init() override {}

private:
    void UnloadKey(const std::string& key);
    engine::Routine CallNextFrame(Callback callback, bool resetForward);

    engine::Vector3 m_nextRootForward{0.0f, 0.0f, 1.0f};
    engine::Vector3 m_nextRootPosition;
    engine::Vector3 m_lastScenarioStartPosition;
    std::map<std::string, std::vector<std::string>> m_loadedSceneNames;
    std::map<std::string, std::vector<engine::Ref<SceneRoot>>> m_loadedSceneRoots;
    std::string m_currentLoadingStage;
};

}  // namespace BNGameplay
