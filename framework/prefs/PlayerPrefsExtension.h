#pragma once
#include <cstdint>
#include <string>

namespace BNGameplay {

// 64-bit integers and booleans in the engine's preferences store, outside the save buckets. The
// store's own integers are 32-bit, so a 64-bit value is kept as its decimal text; a boolean is the
// integer 1 or 0.
class PlayerPrefsExtension {
public:
    // `defaultValue` when the entry is missing or empty; 0 when it is not a 64-bit decimal integer.
    static int64_t GetLong(const std::string& key, int64_t defaultValue = 0);
    static void SetLong(const std::string& key, int64_t value);
    // True exactly when the stored integer is 1.
    static bool GetBool(const std::string& key, bool defaultValue = false);
    static void SetBool(const std::string& key, bool value);
};

}  // namespace BNGameplay
