#pragma once
#include <cstdint>
#include <string>

class ShopUpgradeData;

// The price rules of a shop item, shared by its widget and its tab's badge. The item's first
// upgrade is its lead: price, level and cap are the lead's. Prices are in coins.
namespace ShopPricing {

// False for an item without upgrades.
bool HasLead(const ShopUpgradeData* item);
// The lead's upgrade key ("" without a lead).
std::string LeadKey(const ShopUpgradeData* item);
// The lead is at its level cap (also true without a lead: nothing can be bought).
bool IsMaxLevel(const ShopUpgradeData* item);
// The lead's price at its current level (0 without a lead).
int64_t GetCost(const ShopUpgradeData* item);
// The lead is below its cap and the coins cover its price.
bool CanPurchase(const ShopUpgradeData* item);

}  // namespace ShopPricing
