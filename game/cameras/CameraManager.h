#pragma once
#include <functional>
#include <map>

#include "core/singletons/MonoSingleton.h"
#include "game/data/GameEnums.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace engine {
class Camera;
class CameraBrain;
template <class T>
class TypeInfo;
}  // namespace engine

class GameCamera;

// Switches the view between the authored camera set-ups, one per camera type, by raising the chosen
// one's priority above the rest, and reports when the brain has finished blending to it.
class CameraManager : public BNCore::MonoSingleton<CameraManager> {
public:
    using BlendEndAction = std::function<void()>;

    static void Reflect(engine::TypeInfo<CameraManager>& t);

    // A camera of a type already registered replaces the old one, whose priority is left as it is.
    void RegisterCamera(GameEnums::CameraType type, GameCamera* camera);
    void UnregisterCamera(GameEnums::CameraType type);
    bool ContainsCamera(GameEnums::CameraType type) const;
    // None when the type has no camera or its camera is gone.
    GameCamera* TryGetCamera(GameEnums::CameraType type) const;

    // Shows the type's camera; `onBlendEnd` runs once the brain has stopped blending, at the earliest
    // two frames later. With no live camera for the type nothing happens and `onBlendEnd` never runs.
    void ActivateCamera(GameEnums::CameraType type, BlendEndAction onBlendEnd = {});

    GameEnums::CameraType GetCurrentCamera() const { return m_currentCamera; }
    engine::Camera* GetIndicatorCamera() const { return m_indicatorCamera.Get(); }

protected:
    void Init() override;

private:
    engine::Routine WaitForBlendEnd(BlendEndAction onBlendEnd);
    bool IsBrainBlending() const;

    engine::Ref<engine::CameraBrain> m_brain;
    engine::Ref<engine::Camera> m_indicatorCamera;
    std::map<GameEnums::CameraType, engine::Ref<GameCamera>> m_cameraDictionary;
    GameEnums::CameraType m_currentCamera = GameEnums::CameraType::FOLLOW_ENEMIES;
    engine::Subscription m_levelGenerated;
};
