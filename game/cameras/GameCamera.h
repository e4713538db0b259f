/*
 * Declares a camera set-up that is chosen by priority alone: the manager looks it up by type and
 * calls the two setters.
 */
#pragma once
#include "game/data/GameEnums.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace engine {
class VirtualCamera;
template <class T>
class TypeInfo;
}  // namespace engine

// One authored camera set-up: the virtual camera on its object, registered under its type.
class GameCamera : public engine::Behaviour {
public:
    static constexpr int MIN_PRIORITY = 0;
    // Needs to stay above MIN_PRIORITY, or the activated camera would not stand out from the rest.
    static constexpr int MAX_PRIORITY = 10;

    static void Reflect(engine::TypeInfo<GameCamera>& t);

    GameEnums::CameraType GetCameraType() const { return m_cameraType; }
    engine::VirtualCamera* GetVirtualCamera() const { return m_virtualCamera.Get(); }
    void SetMinPriority();
    void SetMaxPriority();

    // Awake registers under this value, so a later change does not move the camera to another
    // type.
    GameEnums::CameraType m_cameraType = GameEnums::CameraType::FOLLOW_ENEMIES;

protected:
    void Awake() override;

private:
    // Empty until Awake, and the setters do nothing while it is.
    engine::Ref<engine::VirtualCamera> m_virtualCamera;
};
