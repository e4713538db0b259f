#pragma once

// Registers the upgrade button and its shake-wave group.
void RegisterUpgradeButtonTypes();
