#pragma once
#include <memory>

#include "platform/engine/Ref.h"
#include "platform/math/AnimationCurve.h"

namespace engine {
class GameObject;
class LineRenderer;
class Material;
class Transform;
}  // namespace engine

namespace BNGameplay {

// The line the spline and pattern drawers draw with: a copy of the template under `parent` (none
// when the copy holds no line renderer), or a new "LineRender" child with a line renderer given
// the material (when set) and the widths of the curve's ends (when it has keys).
struct LineFactory {
    static constexpr const char* LINE_OBJECT_NAME = "LineRender";

    static engine::LineRenderer* Create(engine::Transform* parent, const engine::GameObject* lineTemplate,
                                        const std::shared_ptr<engine::Material>& material,
                                        const engine::AnimationCurve& widthCurve);
};

}  // namespace BNGameplay
