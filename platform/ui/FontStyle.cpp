/*
 * Pairs each label style with its name; the table is static, so the returned span stays valid
 * after the call.
 */
#include "platform/ui/FontStyle.h"

namespace engine {

std::span<const EnumName<FontStyle>> EnumNames(FontStyle) {
    static constexpr EnumName<FontStyle> NAMES[] = {
        {FontStyle::Normal, "Normal"},
        {FontStyle::Bold, "Bold"},
        {FontStyle::Italic, "Italic"},
        {FontStyle::BoldAndItalic, "BoldAndItalic"},
    };
    return NAMES;
}

}  // namespace engine
