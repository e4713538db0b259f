#pragma once

// Registers the on-screen indicator component. Idempotent.
void RegisterIndicatorsTypes();
