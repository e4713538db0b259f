#pragma once

// Registers the shop's and the first-time guides' components (station, popup, tabs, items, badges,
// guide manager and line). Idempotent.
void RegisterShopAndGuidesTypes();
