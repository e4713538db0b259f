/*
 * Registers UIAnimator with the engine's type registry, under the type's own reflection.
 */
#include "core/uianimator/UIAnimatorTypes.h"

#include "core/uianimator/UIAnimator.h"
#include "platform/engine/TypeRegistry.h"

namespace BNCore {

void RegisterUIAnimatorTypes() {
    engine::TypeRegistry::Register<UIAnimator>();
}

}  // namespace BNCore
