#pragma once
#include <unordered_map>

namespace engine {

class Object;

// While copying a tree: each original object (game objects and components) to its copy.
class RemapContext {
public:
    std::unordered_map<const Object*, Object*> copies;

    // The copy of `original` when it lies inside the copied tree, else `original` itself.
    Object* Map(const Object* original) const {
        const auto it = copies.find(original);
        return it == copies.end() ? const_cast<Object*>(original) : it->second;
    }
};

}  // namespace engine
