/*
 * Registers the tints, the multiplier and the fade duration under their member names, so renaming
 * a member means deciding whether its registered string, which is separate, changes too.
 */
#include "platform/ui/ColorBlock.h"

#include "platform/engine/TypeInfo.h"

namespace engine {

void ColorBlock::Reflect(TypeInfo<ColorBlock>& t) {
    t.Field("m_normalColor", &ColorBlock::m_normalColor)
        .Field("m_highlightedColor", &ColorBlock::m_highlightedColor)
        .Field("m_pressedColor", &ColorBlock::m_pressedColor)
        .Field("m_selectedColor", &ColorBlock::m_selectedColor)
        .Field("m_disabledColor", &ColorBlock::m_disabledColor)
        .Field("m_colorMultiplier", &ColorBlock::m_colorMultiplier)
        .Field("m_fadeDuration", &ColorBlock::m_fadeDuration);
}

}  // namespace engine
