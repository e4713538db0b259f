#pragma once
#include <string_view>

namespace engine {

// The version of this build of the app, four dot-separated decimal parts. It is written into save
// envelopes, backend requests, the backend cache and use statistics, so it changes only with a
// release.
inline constexpr std::string_view APP_VERSION = "1.0.1.880";

}  // namespace engine
