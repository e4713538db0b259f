/*
 * Splits POSIX-style locale names into language, script and country, and joins these parts into
 * tags. FromEnvironment chooses one variable and hands its text to Parse, which strips the extras,
 * checks the pieces and only then fixes their case. A name Parse can't read comes back as nullopt,
 * which FromEnvironment turns into the fallback.
 */
#include "platform/device/DeviceLocale.h"

#include <cctype>
#include <cstdlib>

namespace engine {

namespace {

bool AllLetters(std::string_view text) {
    // The characters are taken as unsigned because std::isalpha is undefined for negative values
    // other than EOF, which a plain char can hold for non-ASCII bytes.
    for (unsigned char c : text) {
        if (!std::isalpha(c)) return false;
    }
    // The loop accepts empty text, so emptiness is refused here.
    return !text.empty();
}

bool AllDigits(std::string_view text) {
    for (unsigned char c : text) {
        if (!std::isdigit(c)) return false;
    }
    return !text.empty();
}

std::string Cased(std::string_view text, bool upper) {
    std::string out(text);
    for (char& c : out) {
        c = static_cast<char>(upper ? std::toupper(static_cast<unsigned char>(c))
                                    : std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

// The script a glibc modifier names ("@latin", "@cyrillic"); other modifiers ("@euro") name none.
std::string ScriptOfModifier(std::string_view modifier) {
    const std::string lower = Cased(modifier, false);
    if (lower == "latin") return "Latn";
    if (lower == "cyrillic") return "Cyrl";
    if (lower == "devanagari") return "Deva";
    return {};
}

}  // namespace

std::optional<DeviceLocale> DeviceLocale::Parse(std::string_view name) {
    std::string_view modifier;
    // The modifier comes last in a name, so it is cut first: "sr_RS.UTF-8@latin" gives the
    // modifier "latin", and the dot step then leaves "sr_RS".
    if (const auto at = name.find('@'); at != std::string_view::npos) {
        modifier = name.substr(at + 1);
        name = name.substr(0, at);
    }
    if (const auto dot = name.find('.'); dot != std::string_view::npos) name = name.substr(0, dot);
    if (name.empty() || name == "C" || name == "POSIX") return std::nullopt;

    std::string_view language = name;
    std::string_view country;
    // Only the first separator splits. "zh-Hant-TW" therefore leaves "Hant-TW" as the country,
    // which the check below refuses.
    if (const auto cut = name.find_first_of("_-"); cut != std::string_view::npos) {
        language = name.substr(0, cut);
        country = name.substr(cut + 1);
    }
    if (language.size() < 2 || language.size() > 3 || !AllLetters(language)) return std::nullopt;
    // "es_419" passes through the digit form, and "en_" passes as a language without a country.
    const bool countryOk = country.empty() || (country.size() == 2 && AllLetters(country)) ||
                           (country.size() == 3 && AllDigits(country));
    if (!countryOk) return std::nullopt;

    DeviceLocale locale{Cased(language, false), ScriptOfModifier(modifier), Cased(country, true)};
    // A script from the modifier wins over this rule. "zh_TW" becomes zh, Hant, TW, and plain "zh"
    // becomes zh, Hans with no country.
    if (locale.language == "zh" && locale.script.empty()) {
        const bool traditional = locale.country == "TW" || locale.country == "HK" || locale.country == "MO";
        locale.script = traditional ? "Hant" : "Hans";
    }
    return locale;
}

DeviceLocale DeviceLocale::FromEnvironment(const std::function<const char*(const char*)>& lookup) {
    const auto read = [&](const char* variable) -> const char* {
        return lookup ? lookup(variable) : std::getenv(variable);
    };
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = read(variable);
        // An empty value counts as unset, so the next variable gets its turn.
        if (!value || !*value) continue;
        // The first variable that is set decides, as for the C library, even when it is "C".
        return Parse(value).value_or(Fallback());
    }
    return Fallback();
}

std::string DeviceLocale::LanguageTag() const {
    std::string tag = language;
    if (!script.empty()) tag += "-" + script;
    if (!country.empty()) tag += "-" + country;
    return tag;
}

// The script is left out here, so "zh-Hant-TW" as a tag is "zh_TW" as a keyboard.
std::string DeviceLocale::KeyboardCode() const {
    return country.empty() ? language : language + "_" + country;
}

}  // namespace engine
