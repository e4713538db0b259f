/*
 * Checks the speed cap as plain arithmetic, without a world: the upgrade is raised to the minimum
 * speed, then limited to 1 / (hit interval x hits to kill) when something was detected and that
 * product is above zero.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game/car/CarSpeedCap.h"

namespace {

// Rows fill these fields by position, in the order of Compute's arguments, with the expected speed
// last.
struct CapCase {
    const char* name;
    float upgrade, minSpeed;
    bool detected;
    float health, hitTime, averageDamage;
    float expected;
};

TEST(CarSpeedCap, Table) {
    const float inf = std::numeric_limits<float>::infinity();
    // The tough zombie takes 100 / 1 = 100 hits, so its cap is 1 / (0.5 x 100) = 0.02, although
    // the minimum is 4: the minimum lifts the upgrade, not the cap.
    const CapCase cases[] = {
        {"upgrade below the minimum", 2.0f, 4.0f, false, 0, 0, 0, 4.0f},
        {"nothing detected keeps the upgrade", 6.0f, 4.0f, false, 100, 1, 1, 6.0f},
        // 5 / 2 = 2.5 rounds to 2: cap 1 / (0.25 x 2)
        {"half to even", 6.0f, 1.0f, true, 5.0f, 0.25f, 2.0f, 2.0f},
        // 7 / 2 = 3.5 rounds to 4: 1 / (0.5 x 4)
        {"half to even upwards", 6.0f, 1.0f, true, 7.0f, 0.5f, 2.0f, 0.5f},
        {"tough zombie below the minimum", 6.0f, 4.0f, true, 100.0f, 0.5f, 1.0f, 1.0f / 50.0f},
        {"hits round to zero", 6.0f, 1.0f, true, 0.4f, 0.5f, 1.0f, 6.0f},
        {"no hit interval", 6.0f, 1.0f, true, 10.0f, 0.0f, 1.0f, 6.0f},
        {"zero average damage", 6.0f, 1.0f, true, 10.0f, 0.5f, 0.0f, 1.0f / (0.5f * 2147483647.0f)},
        {"zero health and damage", 6.0f, 1.0f, true, 0.0f, 0.5f, 0.0f, 6.0f},
        {"no weapons (average not a number)", 6.0f, 1.0f, true, 10.0f, 0.5f,
         std::numeric_limits<float>::quiet_NaN(), 6.0f},
        {"non-zombie colliders only", 6.0f, 1.0f, true, 0.0f, 0.0f, 3.0f, 6.0f},
    };
    for (const CapCase& c : cases) {
        EXPECT_FLOAT_EQ(
            CarSpeedCap::Compute(c.upgrade, c.minSpeed, c.detected, c.health, c.hitTime, c.averageDamage),
            c.expected)
            << c.name;
    }
    // Division by zero gives an infinity, which is pinned to the integer limit of its sign; 0 / 0
    // is not a number and counts as no hits.
    EXPECT_EQ(CarSpeedCap::HitsToKill(10.0f, 0.0f), 2147483647);
    EXPECT_EQ(CarSpeedCap::HitsToKill(-10.0f, 0.0f), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(CarSpeedCap::HitsToKill(0.0f, 0.0f), 0);
    EXPECT_EQ(CarSpeedCap::HitsToKill(inf, 1.0f), 2147483647);
    EXPECT_EQ(CarSpeedCap::HitsToKill(3e9f, 1.0f), 2147483647);  // saturates instead of overflowing
}

}  // namespace
