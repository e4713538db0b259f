#pragma once
#include <cstdint>

#include "economy/upgrades/UpgradeRecords.h"

// The upgrade curves, in single precision where the authored data are floats, so that every
// platform computes the same prices and values.

// The price of buying level + 1 from `level`; the first rule that applies wins: manual entries,
// exponential, quadratic, linear. Prices beyond the 64-bit range saturate.
int64_t UpgradeCostAt(const UpgradeCost& cost, int level);

// The value at `level`. With `capped`, an internal cap holds the level at its maxLevel.
float UpgradeValueAt(const UpgradeValue& value, const UpgradeLevelCap& levelCap, int level, bool capped);
