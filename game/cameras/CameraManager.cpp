/*
 * Keeps one camera per type and selects between them purely by priority, leaving the blend to the
 * camera brain. Cameras enter through RegisterCamera, ActivateCamera lowers them all and raises
 * one, and an optional coroutine polls the brain until the blend is over. Each generated level
 * brings the view back to FOLLOW_CAMP.
 */
#include "game/cameras/CameraManager.h"

#include <utility>

#include "game/cameras/GameCamera.h"
#include "game/events/GameplayEvents.h"
#include "platform/engine/TypeInfo.h"
#include "platform/engine/World.h"
#include "platform/render/Camera.h"
#include "platform/vcam/CameraBrain.h"

void CameraManager::Reflect(engine::TypeInfo<CameraManager>& t) {
    t.Field("m_brain", &CameraManager::m_brain).Field("m_indicatorCamera", &CameraManager::m_indicatorCamera);
}

void CameraManager::Init() {
    m_levelGenerated = GameplayEvents::LevelGeneratedEvent.Subscribe(
        [this] { ActivateCamera(GameEnums::CameraType::FOLLOW_CAMP); });
}

void CameraManager::RegisterCamera(GameEnums::CameraType type, GameCamera* camera) {
    if (!camera) return;
    auto found = m_cameraDictionary.find(type);
    if (found != m_cameraDictionary.end()) {
        // Only the map entry changes here; GameCamera::Awake lowers the newcomer's priority itself
        // after registering.
        found->second = camera;
        return;
    }
    camera->SetMinPriority();
    m_cameraDictionary.emplace(type, camera);
}

void CameraManager::UnregisterCamera(GameEnums::CameraType type) {
    m_cameraDictionary.erase(type);
}

bool CameraManager::ContainsCamera(GameEnums::CameraType type) const {
    return m_cameraDictionary.count(type) > 0;
}

GameCamera* CameraManager::TryGetCamera(GameEnums::CameraType type) const {
    auto found = m_cameraDictionary.find(type);
    // An entry whose camera has been destroyed yields null too, although ContainsCamera still
    // counts it.
    return found == m_cameraDictionary.end() ? nullptr : found->second.Get();
}

void CameraManager::ActivateCamera(GameEnums::CameraType type, BlendEndAction onBlendEnd) {
    GameCamera* chosen = TryGetCamera(type);
    // Leaving before the loop keeps the present view and m_currentCamera when the requested camera
    // is missing.
    if (!chosen) return;
    for (auto& [registeredType, camera] : m_cameraDictionary) {
        if (GameCamera* live = camera.Get()) live->SetMinPriority();
    }
    // The chosen camera is in the map as well, so raising it must come after the loop that lowers
    // them all.
    chosen->SetMaxPriority();
    m_currentCamera = type;
    // The action is moved into the coroutine, which keeps it alive until the blend ends.
    if (onBlendEnd) StartCoroutine(WaitForBlendEnd(std::move(onBlendEnd)));
}

bool CameraManager::IsBrainBlending() const {
    if (const engine::CameraBrain* brain = m_brain.Get()) return brain->IsBlending();
    // Without an authored brain, the scene's brain decides.
    const engine::CameraBrain* found = engine::World::Require().FindObjectOfType<engine::CameraBrain>();
    return found && found->IsBlending();
}

engine::Routine CameraManager::WaitForBlendEnd(BlendEndAction onBlendEnd) {
    // The brain sees the new priorities only in its next LateUpdate, so the blend it starts there is
    // looked for from the second frame on.
    co_await engine::NextFrame{};
    co_await engine::NextFrame{};
    while (IsBrainBlending()) co_await engine::NextFrame{};
    onBlendEnd();
}
