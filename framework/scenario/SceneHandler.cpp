/*
 * Keeps a running end point and direction that each waking root reads, places itself by and then
 * replaces through RegisterRoot, so the stages form a chain. LoadScenario sets where the chain
 * continues and under which key the coming roots are filed, then asks the engine for the scenes.
 * Names and roots are held in two maps under the same key, and unloading works through both.
 * Callbacks go through a one-frame coroutine, which after a load also turns the chain's direction
 * back to +z.
 */
#include "framework/scenario/SceneHandler.h"

#include "framework/scenario/SceneRoot.h"
#include "platform/engine/Error.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/TypeInfo.h"

namespace BNGameplay {

void SceneHandler::Reflect(engine::TypeInfo<SceneHandler>& t) {
    t.Field("m_sceneStartOffset", &SceneHandler::m_sceneStartOffset)
        .Field("m_useOrientation", &SceneHandler::m_useOrientation);
}

void SceneHandler::LoadScenario(const std::string& key, const std::vector<std::string>& scenes,
                                Callback scenarioLoaded, bool resetPosition, bool keepSamePos) {
    // A root does not know its own key, so RegisterRoot files it under the one remembered here. It
    // has to be set before the scenes are requested, since they may open at once.
    m_currentLoadingStage = key;
    if (keepSamePos) {
        // The remembered start is the position before the offset was added, so a replay lands on
        // the same spot. With a start of z = 10 and an offset of 2, the first load begins at 12,
        // and a load with keepSamePos goes back to 10 and again begins at 12. This flag wins over
        // resetPosition.
        m_nextRootPosition = m_lastScenarioStartPosition;
    } else if (resetPosition) {
        m_nextRootPosition = {};
        m_lastScenarioStartPosition = {};
    } else {
        m_lastScenarioStartPosition = m_nextRootPosition;
    }
    m_nextRootPosition = m_nextRootPosition + m_sceneStartOffset;
    // Loading under a key already in use appends to its list, so one unload of the key covers both
    // loads.
    std::vector<std::string>& names = m_loadedSceneNames[key];
    for (const std::string& scene : scenes) {
        names.push_back(scene);
        // Opened by the engine before the next frame: at the end of this one, or at once between
        // frames; the roots register as they wake.
        if (!engine::SceneManager::LoadScene(scene, engine::LoadSceneMode::Additive))
            engine::Log::Error("SceneHandler: scenario '" + key + "' cannot load scene '" + scene + "'");
    }
    StartCoroutine(CallNextFrame(std::move(scenarioLoaded), true));
}

void SceneHandler::LoadScenario(const std::string& key, const std::string& scene, Callback sceneLoaded,
                                bool resetPosition, bool keepSamePos) {
    LoadScenario(key, std::vector<std::string>{scene}, std::move(sceneLoaded), resetPosition, keepSamePos);
}

void SceneHandler::UnloadKey(const std::string& key) {
    if (auto roots = m_loadedSceneRoots.find(key); roots != m_loadedSceneRoots.end()) {
        for (const engine::Ref<SceneRoot>& root : roots->second) {
            // A root may have been destroyed already, for instance along with its scene, and its
            // reference then tests false.
            if (root) engine::Object::Destroy(root->GetGameObject());
        }
        m_loadedSceneRoots.erase(roots);
    }
    // The scenes go even when no root registered under the key: the key is the only way back to them.
    if (auto names = m_loadedSceneNames.find(key); names != m_loadedSceneNames.end()) {
        for (const std::string& name : names->second) engine::SceneManager::UnloadSceneAsync(name);
        m_loadedSceneNames.erase(names);
    }
}

void SceneHandler::UnloadScenario(const std::string& key, Callback callback) {
    UnloadKey(key);
    StartCoroutine(CallNextFrame(std::move(callback), false));
}

void SceneHandler::UnloadAll(Callback callback) {
    // The keys are copied first because UnloadKey erases from both maps, which would invalidate an
    // iterator over them. The second loop adds keys that have roots but no scene names, without
    // listing a key twice.
    std::vector<std::string> keys;
    for (const auto& entry : m_loadedSceneNames) keys.push_back(entry.first);
    for (const auto& entry : m_loadedSceneRoots) {
        if (!m_loadedSceneNames.count(entry.first)) keys.push_back(entry.first);
    }
    for (const std::string& key : keys) UnloadKey(key);
    m_loadedSceneNames.clear();
    m_loadedSceneRoots.clear();
    StartCoroutine(CallNextFrame(std::move(callback), false));
}

// A scenario whose roots have not woken yet, or are all destroyed, gives an empty list; the error
// is kept for a key found in neither map. The pointers are not owned by the caller.
std::vector<SceneRoot*> SceneHandler::GetAllRootsForScenario(const std::string& scenarioId) const {
    if (!m_loadedSceneNames.count(scenarioId) && !m_loadedSceneRoots.count(scenarioId))
        throw engine::Error("SceneHandler: scenario '" + scenarioId + "' is not loaded");
    std::vector<SceneRoot*> out;
    if (auto roots = m_loadedSceneRoots.find(scenarioId); roots != m_loadedSceneRoots.end()) {
        for (const engine::Ref<SceneRoot>& root : roots->second) {
            if (root) out.push_back(root.Get());
        }
    }
    return out;
}

void SceneHandler::RegisterRoot(SceneRoot* newSceneRoot) {
    if (!newSceneRoot) throw engine::Error("SceneHandler: RegisterRoot of no root");
    m_nextRootForward = newSceneRoot->EndPointForward().Normalized();
    // The root must already stand in its final place, as the end point is taken from its current
    // position and rotation. A root at z = 5 with an end offset of 5 makes the next one start at z
    // = 10.
    m_nextRootPosition = newSceneRoot->GetTransform()->GetPosition() + newSceneRoot->EndPoint();
    m_loadedSceneRoots[m_currentLoadingStage].emplace_back(newSceneRoot);
}

// The callback is taken by value so that the suspended coroutine owns it. It runs before the
// direction is reset, so it can still read the direction left by the last root.
engine::Routine SceneHandler::CallNextFrame(Callback callback, bool resetForward) {
    co_await engine::NextFrame{};
    if (callback) callback();
    if (resetForward) m_nextRootForward = {0.0f, 0.0f, 1.0f};
}

}  // namespace BNGameplay
