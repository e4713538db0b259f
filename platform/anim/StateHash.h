#pragma once
#include <cstdint>
#include <string_view>

namespace engine {

// The name hash of animator states, layers and parameters: 32-bit FNV-1a over the name's bytes
// (offset basis 2166136261, prime 16777619), read as a signed 32-bit number. It never changes
// between runs or builds, so hashes may be stored in saves or compiled in as constants.
constexpr int32_t StateHash(std::string_view name) {
    uint32_t hash = 2166136261u;
    for (const char c : name) {
        hash ^= static_cast<uint8_t>(c);
        hash *= 16777619u;
    }
    return static_cast<int32_t>(hash);
}

}  // namespace engine
