#pragma once

namespace engine {
class Behaviour;
class Transform;
}  // namespace engine

namespace BNCore {

// Cross-promotion: this build shows none, so every attempt answers false.
class CrossPromotionAccess {
public:
    bool TryShowCrossPromotionAmbient(engine::Transform* containerTransform);
    bool TryShowCrossPromotionAmbient(engine::Behaviour* ambientBehaviour);
    bool TryShowCrossPromotionBootInterstitial();
};

}  // namespace BNCore
