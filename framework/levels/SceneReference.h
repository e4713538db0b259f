#pragma once
#include <string>

namespace engine {
template <class T>
class TypeInfo;
}

namespace BNGameplay {

// A scene named as the engine loads it; authored as {"m_name": "Level01"}. An empty name is no scene.
class SceneReference {
public:
    static void Reflect(engine::TypeInfo<SceneReference>& t);

    SceneReference() = default;
    explicit SceneReference(std::string name) : m_name(std::move(name)) {}

    const std::string& GetName() const { return m_name; }
    bool Exists() const { return !m_name.empty(); }

private:
    std::string m_name;
};

}  // namespace BNGameplay
