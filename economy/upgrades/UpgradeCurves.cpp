#include "economy/upgrades/UpgradeCurves.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "economy/upgrades/SaturatingCast.h"

namespace {

// The entry of a level, the last one past the end. A negative level (a caller's data error) reads
// the first entry rather than outside the list.
size_t ManualIndex(const std::vector<float>& entries, int level) {
    if (level < 0) return 0;
    return std::min(static_cast<size_t>(level), entries.size() - 1);
}

// level² in single precision, truncated toward zero.
int64_t QuadraticSteps(int level) {
    const float square = static_cast<float>(level) * static_cast<float>(level);
    return TruncateToInt64(square);
}

}  // namespace

int64_t UpgradeCostAt(const UpgradeCost& cost, int level) {
    if (!cost.manualEntry.empty()) {
        return TruncateToInt64(static_cast<double>(cost.manualEntry[ManualIndex(cost.manualEntry, level)]));
    }
    if (cost.exponential) {
        const float price =
            static_cast<float>(cost.initialValue) * std::pow(cost.increaseValue, static_cast<float>(level));
        return TruncateToInt64(price);
    }
    if (cost.quadratic) {
        const float q = static_cast<float>(QuadraticSteps(level));
        const float price = cost.increaseValue * q + static_cast<float>(cost.initialValue);
        return TruncateToInt64(price);
    }
    // The step rounds halves to even (the default rounding mode).
    const int64_t step = TruncateToInt64(std::nearbyint(static_cast<double>(cost.increaseValue)));
    return SaturatingAdd64(cost.initialValue, SaturatingMul64(level, step));
}

float UpgradeValueAt(const UpgradeValue& value, const UpgradeLevelCap& levelCap, int level, bool capped) {
    if (capped && levelCap.isCapped && levelCap.cappedInternal) level = std::min(level, levelCap.maxLevel);
    float v = 0.0f;
    float n = static_cast<float>(level);
    if (!value.manualEntry.empty()) {
        const size_t i = ManualIndex(value.manualEntry, level);
        v = value.manualEntry[i];
        n = static_cast<float>(i);
    } else if (value.exponential) {
        v = value.initialValue * std::pow(value.increaseValue, static_cast<float>(level));
    } else if (value.quadratic) {
        v = value.initialValue + value.increaseValue * static_cast<float>(QuadraticSteps(level));
    } else {
        v = value.initialValue + value.increaseValue * static_cast<float>(level);
    }
    v = v - value.decay * n;
    if (value.maxValue > 0.0f && v > value.maxValue) v = value.maxValue;
    return v;
}
