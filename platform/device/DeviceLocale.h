#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The player's language and country as the process locale gives them ("en_GB.UTF-8",
// "sr_RS@latin", "zh_TW.Big5"). Chinese gets its script from the country (Taiwan, Hong Kong and
// Macau write traditional characters, everywhere else simplified), so a language tag tells the
// two apart the way the phone's does.
struct DeviceLocale {
    std::string language;  // lower case, 2 or 3 letters
    std::string script;    // title case ("Hant", "Latn") or empty
    std::string country;   // upper case, 2 letters or 3 digits, or empty

    // What a locale reads as when the environment names none (unset, "C", "POSIX") or names
    // something unreadable: English as written in Great Britain.
    static DeviceLocale Fallback() { return {"en", "", "GB"}; }

    // One locale name; nullopt for "C", "POSIX", empty and malformed names.
    static std::optional<DeviceLocale> Parse(std::string_view name);
    // The locale of messages: the first set of LC_ALL, LC_MESSAGES and LANG (the C library's
    // order), parsed, or the fallback. `lookup` reads one variable (std::getenv by default).
    static DeviceLocale FromEnvironment(const std::function<const char*(const char*)>& lookup = {});

    // "en-GB", "zh-Hant-TW", "fr": the language tag the phone reports.
    std::string LanguageTag() const;
    // "en_GB", "fr": a keyboard language as the phone lists it.
    std::string KeyboardCode() const;

    bool operator==(const DeviceLocale&) const = default;
};

}  // namespace engine
