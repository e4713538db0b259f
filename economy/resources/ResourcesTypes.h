#pragma once

// Registers the named-resource store and its counter.
void RegisterResourcesTypes();
