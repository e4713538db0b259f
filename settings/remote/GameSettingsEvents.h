#pragma once
// The settings hub lives with the core's splash (its lowest listener).
#include "core/splash/GameSettingsEvents.h"
