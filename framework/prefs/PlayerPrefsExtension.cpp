/*
 * Stateless helpers that encode each value on writing and decode it on reading, so a key must be
 * read by the getter that matches its setter.
 */
#include "framework/prefs/PlayerPrefsExtension.h"

#include <charconv>
#include <system_error>

#include "platform/storage/PlayerPrefs.h"

namespace BNGameplay {

int64_t PlayerPrefsExtension::GetLong(const std::string& key, int64_t defaultValue) {
    const std::string text = engine::PlayerPrefs::GetString(key, "");
    if (text.empty()) return defaultValue;
    int64_t value = 0;
    const char* end = text.data() + text.size();
    // The parser takes an optional minus sign and digits but no leading space or plus, so "-12"
    // gives -12 while "+12" gives 0, whatever default the caller passed.
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    // Trailing characters or a number beyond 64 bits: the text is not one of ours.
    if (error != std::errc() || ptr != end) return 0;
    return value;
}

void PlayerPrefsExtension::SetLong(const std::string& key, int64_t value) {
    engine::PlayerPrefs::SetString(key, std::to_string(value));
}

bool PlayerPrefsExtension::GetBool(const std::string& key, bool defaultValue) {
    // Any stored integer other than 1, such as 2 or -1, reads as false.
    return engine::PlayerPrefs::GetInt(key, defaultValue ? 1 : 0) == 1;
}

void PlayerPrefsExtension::SetBool(const std::string& key, bool value) {
    engine::PlayerPrefs::SetInt(key, value ? 1 : 0);
}

}  // namespace BNGameplay
