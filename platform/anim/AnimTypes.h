#pragma once

namespace engine {

// Registers the animation module's component and asset types (Animator, TimelinePlayer,
// VideoPlayer, AnimationClip, AnimatorController) and the loaders of ".anim.json" clips and
// ".controller.json" controllers. Idempotent.
void RegisterAnimTypes();

}  // namespace engine
