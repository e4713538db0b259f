#pragma once
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/render/Bounds.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace BNGameplay {

// Static camera framing helpers.
class CameraUtils {
public:
    // A tall screen: height / width above 1.8.
    static bool PlayingOnLargeDevice();
    // Frames the box that starts as the point `origin` and grows to hold every live object's position.
    static void PositionCamera(engine::Camera* camera,
                               const std::vector<engine::Ref<engine::GameObject>>& sceneObjects,
                               engine::Vector3 origin, float paddingValue = 0.0f);
    // Frames the box that starts as the point `origin` and grows to hold every given box.
    static void PositionCamera(engine::Camera* camera, const std::vector<engine::Bounds>& bounds,
                               engine::Vector3 origin, float paddingValue = 0.0f);
    // Moves the camera back along its forward axis from the box centre until the padded box fits
    // both field-of-view angles (the horizontal half angle taken as vertical FOV x aspect / 2);
    // the rotation is kept.
    static void MoveToPositionToRenderBounds(engine::Camera* camera, float paddingValue,
                                             const engine::Bounds& bound);
    // The distance MoveToPositionToRenderBounds uses.
    static float FramingDistance(float verticalFovDegrees, float aspect, float paddingValue,
                                 const engine::Bounds& bound);
};

// Viewport fitting for a screen of another shape than the authored one (width / height 0.56097174):
// a narrower screen gets a letter box, a wider one a pillar box, both centred.
class CameraAutoFitMath {
public:
    static constexpr float TARGET_ASPECT = 0.56097174f;
    // The viewport (x, y, width, height) for a screen of the given pixels.
    static void Viewport(int screenWidth, int screenHeight, float& x, float& y, float& width, float& height);
};

}  // namespace BNGameplay
