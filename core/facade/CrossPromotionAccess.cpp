/*
 * Answers each request to show a cross promotion with false, without touching the container or
 * behaviour it is given.
 */
#include "core/facade/CrossPromotionAccess.h"

namespace BNCore {

bool CrossPromotionAccess::TryShowCrossPromotionAmbient(engine::Transform*) {
    return false;
}
bool CrossPromotionAccess::TryShowCrossPromotionAmbient(engine::Behaviour*) {
    return false;
}
bool CrossPromotionAccess::TryShowCrossPromotionBootInterstitial() {
    return false;
}

}  // namespace BNCore
