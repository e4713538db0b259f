/*
 * Ties a virtual camera on the same object to the manager's type map, then offers two fixed
 * priorities for the manager to switch between.
 */
#include "game/cameras/GameCamera.h"

#include "game/cameras/CameraManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TypeInfo.h"
#include "platform/vcam/VirtualCamera.h"

void GameCamera::Reflect(engine::TypeInfo<GameCamera>& t) {
    t.Field("m_cameraType", &GameCamera::m_cameraType);
}

void GameCamera::Awake() {
    // Must come first: RegisterCamera may call SetMinPriority, which has no effect until the
    // virtual camera is known.
    m_virtualCamera = GetGameObject()->GetComponent<engine::VirtualCamera>();
    if (CameraManager* manager = CameraManager::Instance()) manager->RegisterCamera(m_cameraType, this);
    // Covers the cases in which RegisterCamera did not lower it: no manager, or a type already
    // registered.
    SetMinPriority();
}

void GameCamera::SetMinPriority() {
    if (engine::VirtualCamera* camera = m_virtualCamera.Get()) camera->SetPriority(MIN_PRIORITY);
}

void GameCamera::SetMaxPriority() {
    if (engine::VirtualCamera* camera = m_virtualCamera.Get()) camera->SetPriority(MAX_PRIORITY);
}
