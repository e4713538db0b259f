#pragma once
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace engine {

// Where a camera stands, where it looks and how wide it sees.
struct CameraPose {
    Vector3 position{0, 0, 0};
    Quaternion rotation = Quaternion::identity;
    float fieldOfView = 60.0f;

    // Unclamped, so that a blend curve that overshoots 0..1 overshoots the pose too.
    static CameraPose Lerp(const CameraPose& from, const CameraPose& to, float t);
};

}  // namespace engine
