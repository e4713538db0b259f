#include "core/device/CultureInfo.h"

#include <array>
#include <cctype>

namespace BNCore {

namespace {

struct NeutralCulture {
    const char* name;
    const char* nativeName;
};

// Neutral cultures: every language the app lists as supported, the languages phones commonly offer
// as keyboards, and the script forms of Chinese and Serbian (with the legacy Chinese codes).
constexpr std::array<NeutralCulture, 52> NEUTRAL_CULTURES{{
    {"af", "Afrikaans"},   {"an", "aragonés"},     {"ar", "العربية"},         {"bg", "български"},
    {"bn", "বাংলা"},       {"ca", "català"},       {"cs", "čeština"},         {"cy", "Cymraeg"},
    {"da", "dansk"},       {"de", "Deutsch"},      {"el", "Ελληνικά"},        {"en", "English"},
    {"es", "español"},     {"et", "eesti"},        {"eu", "euskara"},         {"fa", "فارسی"},
    {"fi", "suomi"},       {"fil", "Filipino"},    {"fr", "français"},        {"ga", "Gaeilge"},
    {"gl", "galego"},      {"he", "עברית"},        {"hi", "हिन्दी"},           {"hr", "hrvatski"},
    {"hu", "magyar"},      {"id", "Indonesia"},    {"is", "íslenska"},        {"it", "italiano"},
    {"ja", "日本語"},      {"ko", "한국어"},       {"lt", "lietuvių"},        {"lv", "latviešu"},
    {"ms", "Melayu"},      {"nb", "norsk bokmål"}, {"nl", "Nederlands"},      {"pl", "polski"},
    {"pt", "português"},   {"ro", "română"},       {"ru", "русский"},         {"sk", "slovenčina"},
    {"sl", "slovenščina"}, {"sr", "српски"},       {"sr-Cyrl", "српски"},     {"sr-Latn", "srpski"},
    {"sv", "svenska"},     {"th", "ไทย"},          {"tr", "Türkçe"},          {"uk", "українська"},
    {"vi", "Tiếng Việt"},  {"zh", "中文"},         {"zh-Hans", "中文(简体)"}, {"zh-Hant", "中文(繁體)"},
}};

// Legacy codes that name a neutral culture of the table under another name.
struct Alias {
    const char* alias;
    const char* name;
};
constexpr std::array<Alias, 2> ALIASES{{{"zh-chs", "zh-Hans"}, {"zh-cht", "zh-Hant"}}};

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsRegion(std::string_view subtag) {
    if (subtag.size() == 2) return IsAsciiLetter(subtag[0]) && IsAsciiLetter(subtag[1]);
    if (subtag.size() != 3) return false;
    for (char c : subtag) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

std::string RegionCase(std::string_view subtag) {
    std::string region(subtag);
    for (char& c : region) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return region;
}

const NeutralCulture* FindNeutral(std::string_view name) {
    for (const Alias& alias : ALIASES) {
        if (EqualsIgnoringCase(alias.alias, name)) name = alias.name;
    }
    for (const NeutralCulture& culture : NEUTRAL_CULTURES) {
        if (EqualsIgnoringCase(culture.name, name)) return &culture;
    }
    return nullptr;
}

}  // namespace

std::optional<CultureInfo> CultureInfo::Find(std::string_view code) {
    if (code.empty()) return std::nullopt;
    // A code names a neutral culture as a whole ("zh-Hant", "zh-chs") or with one region after it.
    if (const NeutralCulture* neutral = FindNeutral(code))
        return CultureInfo(neutral->name, neutral->nativeName, true);
    const size_t dash = code.rfind('-');
    if (dash == std::string_view::npos) return std::nullopt;
    const std::string_view region = code.substr(dash + 1);
    const NeutralCulture* neutral = FindNeutral(code.substr(0, dash));
    if (!neutral || !IsRegion(region)) return std::nullopt;
    return CultureInfo(std::string(neutral->name) + "-" + RegionCase(region), neutral->nativeName, false);
}

CultureInfo CultureInfo::Parent() const {
    if (m_neutral) return *this;
    const size_t dash = m_name.rfind('-');
    std::optional<CultureInfo> parent = Find(std::string_view(m_name).substr(0, dash));
    return parent ? *parent : *this;
}

}  // namespace BNCore
