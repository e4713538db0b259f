/*
 * Supplies a line renderer under a parent in one of two ways: by copying a template object, or by
 * creating a new object and styling it from a material and a width curve.
 */
#include "framework/splines/LineFactory.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Transform.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"

namespace BNGameplay {

engine::LineRenderer* LineFactory::Create(engine::Transform* parent, const engine::GameObject* lineTemplate,
                                          const std::shared_ptr<engine::Material>& material,
                                          const engine::AnimationCurve& widthCurve) {
    // A template takes precedence: the material and the width curve are not applied to its copy.
    if (lineTemplate) {
        engine::GameObject* copy = engine::Instantiate(lineTemplate, parent);
        return copy ? copy->GetComponent<engine::LineRenderer>() : nullptr;
    }
    engine::GameObject* object = engine::GameObject::Create(LINE_OBJECT_NAME, parent);
    auto* line = object->AddComponent<engine::LineRenderer>();
    if (material) line->SetSharedMaterial(material);
    // Without keys the curve is not evaluated and the renderer keeps the widths it was created
    // with.
    if (widthCurve.Length() > 0) {
        // The renderer has start and end widths only: the curve's ends stand for it.
        line->SetStartWidth(widthCurve.Evaluate(0.0f));
        line->SetEndWidth(widthCurve.Evaluate(1.0f));
    }
    return line;
}

}  // namespace BNGameplay
