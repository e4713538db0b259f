#pragma once

namespace BNAnalytics {

// The platform the device events name: this build is the game's Android edition, whatever machine
// runs it.
inline constexpr const char* DEVICE_PLATFORM = "android";

}  // namespace BNAnalytics
