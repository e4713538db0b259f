#pragma once

// Registers the offline-earnings manager and popup, the offer analytics button and the advert icon.
void RegisterOfflineTypes();
