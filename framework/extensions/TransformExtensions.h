#pragma once
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace BNGameplay {

// Whole-hierarchy edits. Every form throws engine::Error for a null argument.
struct TransformExtensions {
    // Destroys (deferred) the object of every child, last child first.
    static void DestroyAllChildren(engine::Transform* transform);
    // Deactivates every child, last child first.
    static void DisableAllChildren(engine::Transform* transform);
    // Sets the object's layer and, with children, that of every object below it (inactive ones only
    // when includeInactive). Throws engine::Error for an invalid layer or an unknown layer name.
    static void SetLayer(engine::GameObject* object, int layer, bool includeInactive = false,
                         bool withChildren = false);
    static void SetLayer(engine::GameObject* object, std::string_view layerName, bool includeInactive = false,
                         bool withChildren = false);
    // The direct children, in order; inactive ones only when includeInactive.
    static std::vector<engine::Transform*> GetFirstLevelChildren(engine::Transform* parent,
                                                                 bool includeInactive = false);
};

}  // namespace BNGameplay
