#pragma once
#include <memory>

namespace engine {
class Texture2D;
}

namespace BNCore {

// What a web-image request hands its success callback: the picture, and whether it came from the
// memory cache (false for a fresh download or a disk copy).
class ServerImage {
public:
    std::shared_ptr<engine::Texture2D> texture;
    bool isCached = false;
};

// A download's progress, 0 to 1, and whether it has ended.
class ProgressResponse {
public:
    float progress = 0.0f;
    bool isDone = false;
};

}  // namespace BNCore
