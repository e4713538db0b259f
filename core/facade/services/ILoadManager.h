#pragma once

namespace engine {
class GameObject;
}

namespace BNCore {

class GameCoreInterface;

// The registry of objects still loading, behind the loading screen.
class ILoadManager {
public:
    virtual ~ILoadManager() = default;
    virtual void Initialise(GameCoreInterface* gameCoreInterface, engine::GameObject* canvasObject) = 0;
    // Registrations are by identity: whatever registers passes itself.
    virtual void RegisterObject(const void* objectReference) = 0;
    virtual void UnregisterObject(const void* objectReference) = 0;
};

}  // namespace BNCore
