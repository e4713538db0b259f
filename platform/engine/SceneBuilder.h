#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class World;

// Builds the objects a scene or template file describes. Nothing wakes here: the caller wakes
// scene roots afterwards; templates never wake.
class SceneBuilder {
public:
    // `document` is {"objects": [...]} for a scene, or one object for a template. Returns the roots
    // in file order. Throws engine::Error naming the file, object and field; on failure nothing
    // it built remains.
    static std::vector<GameObject*> Build(World& world, const nlohmann::json& document,
                                          const std::string& file, int sceneHandle, bool asTemplate);
};

}  // namespace engine
