/*
 * Pins down the arithmetic of upgrade prices and values without a running button or manager. Most
 * tests fill an UpgradeData through its setters and compare its answers with numbers worked out by
 * hand, covering each curve, rounding, saturation, caps and decay. The rest check the casts and
 * number patterns directly, load a record from a JSON asset, and apply remote settings over an
 * existing record.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "economy/format/NumberFormat.h"
#include "economy/upgrades/SaturatingCast.h"
#include "economy/upgrades/UpgradeData.h"
#include "platform/engine/Resources.h"
#include "tests/economy/support/EconomyTestWorld.h"

namespace {

constexpr int64_t MAX64 = std::numeric_limits<int64_t>::max();
constexpr int64_t MIN64 = std::numeric_limits<int64_t>::min();

// Builds a price record. A non-empty `manual` list takes precedence over both curve flags, and
// exponential takes precedence over quadratic.
UpgradeCost Cost(int64_t initial, float increase, bool exponential = false, bool quadratic = false,
                 std::vector<float> manual = {}) {
    UpgradeCost cost;
    cost.initialValue = initial;
    cost.increaseValue = increase;
    cost.exponential = exponential;
    cost.quadratic = quadratic;
    cost.manualEntry = std::move(manual);
    return cost;
}

TEST(UpgradeCostTest, EachCurveGivesThePriceOfTheNextLevel) {
    struct Case {
        const char* name;
        UpgradeCost cost;
        int level;
        int64_t price;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Manual entries are truncated, so 10.9 gives 10. A linear step is rounded before it is
    // multiplied: 2.5 becomes 2, and three levels give 100 + 3 × 2 = 106. Quadratic adds 10 × 3²
    // to 100, giving 190. Exponential truncates 100 × 1.15¹⁰, about 404.6, to 404.
    const std::vector<Case> cases = {
        {"manual first", Cost(0, 0, true, true, {10.9f, 25.2f}), 0, 10},
        {"manual second", Cost(0, 0, false, false, {10.9f, 25.2f}), 1, 25},
        {"manual past the end", Cost(0, 0, false, false, {10.9f, 25.2f}), 5, 25},
        {"manual negative level reads the first", Cost(0, 0, false, false, {10.9f, 25.2f}), -2, 10},
        {"linear halves round to even", Cost(100, 2.5f), 3, 106},
        {"linear 3.5 steps by 4", Cost(100, 3.5f), 1, 104},
        {"linear level 0", Cost(100, 3.5f), 0, 100},
        {"quadratic", Cost(100, 10.0f, false, true), 3, 190},
        {"exponential", Cost(100, 1.15f, true), 10, 404},
        {"exponential wins over quadratic", Cost(100, 1.15f, true, true), 10, 404},
        {"exponential past the range saturates", Cost(100, 10.0f, true), 40, MAX64},
        {"negative exponential past the range saturates", Cost(-100, 10.0f, true), 40, MIN64},
        {"NaN curve gives 0", Cost(100, nan, true), 2, 0},
        {"linear past the range saturates", Cost(MAX64 - 5, 3.0f), 2, MAX64},
        {"linear step past the range saturates", Cost(0, 1e30f), 1, MAX64},
        {"manual entry past the range saturates", Cost(0, 0, false, false, {1e30f}), 0, MAX64},
    };
    for (const Case& c : cases) {
        // Adds the row's name to any failure inside this pass of the loop.
        SCOPED_TRACE(c.name);
        UpgradeData data;
        data.SetUpgradeCostObject(c.cost);
        EXPECT_EQ(data.GetCost(c.level), c.price);
    }
}

TEST(SaturatingCastTest, OutOfRangeAndNaNAreDefined) {
    EXPECT_EQ(TruncateToInt64(-2.9), -2);
    // This is 2^63, one more than the largest int64_t, so a plain cast would be undefined. Its
    // negative on the next line is exactly the minimum and fits.
    EXPECT_EQ(TruncateToInt64(9223372036854775808.0), MAX64);
    EXPECT_EQ(TruncateToInt64(-9223372036854775808.0), MIN64);
    EXPECT_EQ(TruncateToInt64(-HUGE_VAL), MIN64);
    EXPECT_EQ(TruncateToInt64(std::nan("")), 0);
    EXPECT_EQ(TruncateToInt32(3e9), std::numeric_limits<int32_t>::max());
    // Truncation towards zero gives exactly the minimum, so this value is in range, whereas the
    // -3e9 below really saturates.
    EXPECT_EQ(TruncateToInt32(-2147483648.9), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(TruncateToInt32(-3e9), std::numeric_limits<int32_t>::min());
}

// Builds a value record. A maxValue of 0 means no maximum, and `decay` is subtracted once per
// level.
UpgradeValue Value(float initial, float increase, float maxValue = 0.0f, float decay = 0.0f,
                   std::vector<float> manual = {}) {
    UpgradeValue value;
    value.initialValue = initial;
    value.increaseValue = increase;
    value.maxValue = maxValue;
    value.decay = decay;
    value.manualEntry = std::move(manual);
    return value;
}

TEST(UpgradeValueTest, CurvesCapsAndDecay) {
    UpgradeData manual;
    manual.SetUpgradeValueObject(Value(0, 0, 0, 0.5f, {1.0f, 2.0f, 7.0f}));
    // Level 7 lies past the three entries and reads the last one, index 2. The decay is therefore
    // 2 × 0.5 = 1, not 7 × 0.5.
    EXPECT_FLOAT_EQ(manual.GetValue(7, true), 7.0f - 1.0f);  // the decay counts the entry index
    EXPECT_FLOAT_EQ(manual.GetValue(1, true), 2.0f - 0.5f);

    UpgradeData linear;
    linear.SetUpgradeValueObject(Value(10, 2));
    EXPECT_FLOAT_EQ(linear.GetValue(1000, true), 2010.0f);  // maxValue 0: no maximum
    linear.SetUpgradeValueObject(Value(10, 2, 15));
    EXPECT_FLOAT_EQ(linear.GetValue(2, true), 14.0f);
    // The curve gives 10 + 2 × 3 = 16, which the maximum cuts to 15; level 2 stays below it at 14.
    EXPECT_FLOAT_EQ(linear.GetValue(3, true), 15.0f);

    UpgradeData exponential;
    UpgradeValue exp = Value(2, 3);
    exp.exponential = true;
    exponential.SetUpgradeValueObject(exp);
    // 2 × 3² = 18: the increase is the base and the level the exponent.
    EXPECT_FLOAT_EQ(exponential.GetValue(2, true), 18.0f);
    UpgradeData quadratic;
    UpgradeValue quad = Value(1, 0.5f, 0, 0.25f);
    quad.quadratic = true;
    quadratic.SetUpgradeValueObject(quad);
    // The terms are the initial value, 0.5 × 4² = 8, and the decay of 4 × 0.25 = 1.
    EXPECT_FLOAT_EQ(quadratic.GetValue(4, true), 1.0f + 8.0f - 1.0f);

    UpgradeData internal;
    internal.SetUpgradeValueObject(Value(1, 1));
    internal.SetUpgradeLevelCapObject({true, true, 5});
    // With true, an internal cap reads the curve at level 5 instead of 9, giving 6; with false the
    // curve runs on to 1 + 9 = 10.
    EXPECT_FLOAT_EQ(internal.GetValue(9, true), internal.GetValue(5, true));
    EXPECT_FLOAT_EQ(internal.GetValue(9, false), 10.0f);
    EXPECT_FALSE(internal.IsAtLevelCap(9));  // an internal cap never stops buying

    UpgradeData external;
    external.SetUpgradeValueObject(Value(1, 1));
    // An external cap works the other way round: it stops buying from level 5 on, but leaves the
    // value at level 9 uncut even when true is passed.
    external.SetUpgradeLevelCapObject({true, false, 5});
    EXPECT_FALSE(external.IsAtLevelCap(4));
    EXPECT_TRUE(external.IsAtLevelCap(5));
    EXPECT_TRUE(external.IsAtLevelCap(6));
    EXPECT_FLOAT_EQ(external.GetValue(9, true), 10.0f);
}

TEST(UpgradeFormatTest, PricesAndValuesFillTheirPatterns) {
    UpgradeData data;
    data.SetUpgradeCostObject(Cost(1250, 0));
    data.SetUpgradeValueObject(Value(1, 1));
    // The internal cap of 2 is there to show that GetFormattedValue ignores it: level 9 gives 10,
    // not 3.
    data.SetUpgradeLevelCapObject({true, true, 2});
    EXPECT_EQ(data.GetFormattedCost(0), "$1,250");
    EXPECT_EQ(data.GetFormattedValue(9), "10s");  // the uncapped curve

    struct Case {
        double value;
        const char* pattern;
        const char* text;
    };
    // Halves round away from zero here (2.5 gives 3), unlike the linear price step, which rounds
    // to even. A result rounded to zero loses its minus sign. A "0" after the point always prints
    // a digit, while "#" drops a trailing zero.
    for (const Case& c : std::vector<Case>{{1234567, "#,##0", "1,234,567"},
                                           {999, "#,##0", "999"},
                                           {0, "#,##0", "0"},
                                           {-1234, "#,##0", "-1,234"},
                                           {2.5, "#,##0", "3"},
                                           {-0.4, "#,##0", "0"},
                                           {1234.5, "#,##0.00", "1,234.50"},
                                           {1.25, "0.#", "1.3"},
                                           {3.0, "0.#", "3"},
                                           {1500, "x#,##0 pts", "x1,500 pts"}}) {
        EXPECT_EQ(FormatNumber(c.value, c.pattern), c.text) << c.value << " " << c.pattern;
    }
    // The magnitude 2^63 does not fit in int64_t, so code that simply negates the number before
    // formatting would overflow.
    EXPECT_EQ(FormatNumber(std::numeric_limits<int64_t>::min(), "#,##0"), "-9,223,372,036,854,775,808");
    EXPECT_EQ(FormatNumber(int64_t{1000}, "0"), "1000");
    // Every {0} is replaced, and doubled braces come out as single ones.
    EXPECT_EQ(FillPattern("{0} of {0} {{x}}", "5"), "5 of 5 {x}");
}

using UpgradeDataAssetTest = EconomyTestWorld;

TEST_F(UpgradeDataAssetTest, AnAuthoredAssetReadsEveryRecord) {
    WriteAsset("Resources/Upgrades/Speed.asset.json", R"({"type": "UpgradeData", "fields": {
        "m_costFormat": "{0} coins", "m_name": "Speed", "m_order": 2, "m_freeUpgradeAfterUpgrading": true,
        "m_cost": {"exponential": true, "initialValue": 100, "increaseValue": 1.15,
                   "attemptsWhilstAvailableBeforeUpgradeHint": 3, "forceUpgradeOnHint": true},
        "m_value": {"initialValue": 4.0, "increaseValue": 0.5, "maxValue": 6.0},
        "m_levelCap": {"isCapped": true, "maxLevel": 8},
        "m_decayData": {"enabled": true, "minValue": 1.0, "maxValue": 5.0, "decay": 0.1}}})");
    auto data = engine::Resources::Load<UpgradeData>("Upgrades/Speed");
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->GetName(), "Speed");
    EXPECT_EQ(data->GetOrder(), 2);
    EXPECT_TRUE(data->GetFreeUpgradeAfterUpgrading());
    // The same curve as the exponential row above, 404 at level 10, now with the asset's own
    // pattern.
    EXPECT_EQ(data->GetFormattedCost(10), "404 coins");
    EXPECT_EQ(data->GetAttemptsWhilstAvailableBeforeUpgradeHint(), 3);
    // 4 + 0.5 × 10 = 9 is cut to the curve's maximum of 6. The decay record's maximum of 5 does
    // not apply here, although decay is enabled.
    EXPECT_FLOAT_EQ(data->GetValue(10, true), 6.0f);
    EXPECT_TRUE(data->IsAtLevelCap(8));
    EXPECT_TRUE(data->CanDecay());
    EXPECT_EQ(data->GetValueFormat(), "{0}s");  // unauthored fields keep their defaults
}

TEST(UpgradeRemoteOverrideTest, ReplacesCurvesAndKeepsTheRecordsHintSettings) {
    UpgradeData data;
    // The manual entries would win over any curve if they survived the override.
    data.SetUpgradeCostObject(Cost(0, 0, false, false, {5.0f, 6.0f}));
    data.SetDecaySettings({1, 2, true, 0.5f});
    data.SetUpgradeLevelCapObject({true, false, 3});
    // Carries no level cap and no decay, so applying it must turn off both of those set above.
    UpgradeRemoteSettings remote;
    remote.cost.quadratic = true;
    remote.cost.initialValue = 100;
    remote.cost.increaseValue = 10;
    remote.value.initialValue = 2;
    remote.value.increaseValue = 1;
    remote.order = 4;
    data.ApplyRemoteSettings(remote);
    // 100 + 10 × 3² = 190; the old entries would have given 6.
    EXPECT_EQ(data.GetCost(3), 190);  // the manual entry is gone
    EXPECT_FLOAT_EQ(data.GetValue(3, true), 5.0f);
    EXPECT_FALSE(data.IsAtLevelCap(100));  // no cap record: not capped
    EXPECT_FALSE(data.CanDecay());
    EXPECT_EQ(data.GetOrder(), 4);
    // The test sets no hint field on either side, so -1 and true are the default values showing
    // through.
    EXPECT_EQ(data.GetAttemptsWhilstAvailableBeforeUpgradeHint(), -1);
    EXPECT_TRUE(data.GetForceUpgradeOnHint());
    EXPECT_EQ(data.GetFreeUpgradeAfterUpgradingChance(), 100);
}

}  // namespace
