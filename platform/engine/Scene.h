#pragma once
#include <string>
#include <vector>

namespace engine {

class GameObject;

enum class LoadSceneMode { Single, Additive };

// A value naming one open scene of the current world (by handle); invalid once it is unloaded.
class Scene {
public:
    Scene() = default;
    explicit Scene(int handle) : m_handle(handle) {}

    int GetHandle() const { return m_handle; }
    bool IsValid() const;
    bool IsLoaded() const;
    // Empty for an invalid scene.
    std::string GetName() const;
    std::string GetPath() const;
    // The scene's place in the scene registry, -1 when it is not listed.
    int GetBuildIndex() const;
    std::vector<GameObject*> GetRootGameObjects() const;

    friend bool operator==(const Scene&, const Scene&) = default;

private:
    int m_handle = 0;
};

}  // namespace engine
