/*
 * Passes the static scene calls of game code on to the SceneSystem of the current world and keeps
 * no state of its own.
 */
#include "platform/engine/SceneManager.h"

#include "platform/engine/SceneSystem.h"
#include "platform/engine/World.h"

namespace engine {

namespace {
// Looked up again on each call, so nothing here holds on to the scene system of a world that has
// been replaced.
SceneSystem& Scenes() {
    return World::Require().Scenes();
}
}  // namespace

bool SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    return Scenes().LoadScene(name, mode);
}
bool SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    return Scenes().LoadScene(buildIndex, mode);
}
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    return Scenes().LoadSceneAsync(name, mode);
}
std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const std::string& name) {
    return Scenes().UnloadSceneAsync(name);
}
// Reloads by name, so the active scene needs a scene file: for the empty "Untitled" scene this
// returns false unless a file of that name exists.
bool SceneManager::ReloadActiveScene() {
    const std::string name = Scenes().GetActiveScene().GetName();
    return Scenes().LoadScene(name, LoadSceneMode::Single);
}
Scene SceneManager::GetActiveScene() {
    return Scenes().GetActiveScene();
}
bool SceneManager::SetActiveScene(Scene scene) {
    return Scenes().SetActiveScene(scene);
}
int SceneManager::sceneCount() {
    return Scenes().SceneCount();
}
Scene SceneManager::GetSceneAt(int index) {
    return Scenes().GetSceneAt(index);
}
Scene SceneManager::GetSceneByName(const std::string& name) {
    return Scenes().GetSceneByName(name);
}
Event<Scene, LoadSceneMode>& SceneManager::sceneLoaded() {
    return Scenes().SceneLoaded();
}

}  // namespace engine
