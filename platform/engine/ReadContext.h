#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>

namespace engine {

class GameObject;
class World;

// What reading authored values needs: the file-local objects by id, and where we are (for the
// message of a failed load).
class ReadContext {
public:
    World* world = nullptr;
    std::string file;
    std::unordered_map<int64_t, GameObject*> objects;

    // Null when the file has no object with that id.
    GameObject* ObjectById(int64_t id) const {
        const auto it = objects.find(id);
        return it == objects.end() ? nullptr : it->second;
    }
};

}  // namespace engine
