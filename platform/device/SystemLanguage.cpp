/*
 * Maps a device locale to the engine's language value. CurrentSystemLanguage picks the locale
 * source, and SystemLanguageOf does the mapping, by script for Chinese and by table for the rest.
 */
#include "platform/device/SystemLanguage.h"

#include <array>
#include <string_view>

#include "platform/device/DeviceLocationPlugin.h"
#include "platform/engine/World.h"

namespace engine {

namespace {
struct LanguageName {
    std::string_view code;
    SystemLanguage language;
};
constexpr std::array<LanguageName, 16> LANGUAGES{{
    {"ar", SystemLanguage::Arabic},
    {"da", SystemLanguage::Danish},
    {"nl", SystemLanguage::Dutch},
    {"en", SystemLanguage::English},
    {"fr", SystemLanguage::French},
    {"de", SystemLanguage::German},
    {"it", SystemLanguage::Italian},
    {"ja", SystemLanguage::Japanese},
    {"ko", SystemLanguage::Korean},
    {"pl", SystemLanguage::Polish},
    {"pt", SystemLanguage::Portuguese},
    {"ru", SystemLanguage::Russian},
    {"es", SystemLanguage::Spanish},
    {"sv", SystemLanguage::Swedish},
    {"tr", SystemLanguage::Turkish},
    {"zh", SystemLanguage::Chinese},
}};
}  // namespace

SystemLanguage SystemLanguageOf(const DeviceLocale& locale) {
    // Handled before the table because the language code alone cannot tell the scripts apart: "zh"
    // with "Hant" gives ChineseTraditional, and with a script other than the two tested it gives
    // plain Chinese.
    if (locale.language == "zh") {
        if (locale.script == "Hant") return SystemLanguage::ChineseTraditional;
        if (locale.script == "Hans") return SystemLanguage::ChineseSimplified;
        return SystemLanguage::Chinese;
    }
    for (const LanguageName& entry : LANGUAGES) {
        // The comparison is exact and case-sensitive: "en" gives English, but "EN" or "en-US"
        // would fall through to Unknown.
        if (entry.code == locale.language) return entry.language;
    }
    return SystemLanguage::Unknown;
}

SystemLanguage CurrentSystemLanguage() {
    // Tests for a world instead of requiring one, so the language can be asked for before a world
    // exists.
    if (World* world = World::Current())
        return SystemLanguageOf(world->Service<DeviceLocationPlugin>().Locale());
    return SystemLanguageOf(DeviceLocale::FromEnvironment());
}

}  // namespace engine
