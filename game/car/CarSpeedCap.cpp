#include "game/car/CarSpeedCap.h"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <limits>

namespace CarSpeedCap {

int32_t HitsToKill(float maxHealth, float averageDamage) {
    const float quotient = maxHealth / averageDamage;
    if (std::isnan(quotient)) return 0;
    constexpr float LIMIT = 2147483647.0f;
    if (quotient >= LIMIT) return std::numeric_limits<int32_t>::max();
    if (quotient <= -LIMIT) return std::numeric_limits<int32_t>::min();
    // nearbyint under the default rounding mode rounds a half to the even neighbour.
    return static_cast<int32_t>(std::nearbyint(quotient));
}

float Compute(float upgradeSpeed, float minMoveSpeed, bool detected, float maxHealth, float maxHitTime,
              float averageDamage) {
    float cap = upgradeSpeed < minMoveSpeed ? minMoveSpeed : upgradeSpeed;
    if (!detected) return cap;
    const int32_t hits = HitsToKill(maxHealth, averageDamage);
    // A time of 0 (no hits, or no hit interval) divides to +infinity and the upgrade cap stands.
    const float limit = 1.0f / (maxHitTime * static_cast<float>(hits));
    return std::min(cap, limit);
}

}  // namespace CarSpeedCap
