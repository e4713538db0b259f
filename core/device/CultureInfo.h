#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace BNCore {

// The few facts about a culture the keyboard list needs, from a built-in table (the platform has no
// culture database). A neutral culture names a language alone ("en", "zh-Hant"); a specific one adds
// a region ("en-GB", "zh-Hant-TW"), and its parent is the culture without its last subtag.
class CultureInfo {
public:
    // The culture of a dashed code, matched without regard to case; none for a language the table
    // lacks or a subtag that is neither a script (4 letters) nor a region (2 letters or 3 digits).
    static std::optional<CultureInfo> Find(std::string_view code);

    // The code in its usual casing ("en-GB", "zh-Hant").
    const std::string& Name() const { return m_name; }
    // The language's own name for itself ("English", "Deutsch"); a specific culture gives its
    // language's name too (the table holds no region names).
    const std::string& NativeName() const { return m_nativeName; }
    bool IsNeutralCulture() const { return m_neutral; }
    // The culture without its last subtag ("en" for "en-GB"); a neutral culture gives itself.
    CultureInfo Parent() const;

private:
    CultureInfo(std::string name, std::string nativeName, bool neutral)
        : m_name(std::move(name)), m_nativeName(std::move(nativeName)), m_neutral(neutral) {}

    std::string m_name;
    std::string m_nativeName;
    bool m_neutral = true;
};

}  // namespace BNCore
