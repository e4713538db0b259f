#pragma once
#include "platform/math/Color.h"

namespace engine {

template <class T>
class TypeInfo;

// The tints a selectable gives its target graphic in each state, times `m_colorMultiplier`.
struct ColorBlock {
    Color m_normalColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color m_highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1.0f};
    Color m_pressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1.0f};
    Color m_selectedColor{0.9607843f, 0.9607843f, 0.9607843f, 1.0f};
    Color m_disabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5019608f};
    float m_colorMultiplier = 1.0f;
    float m_fadeDuration = 0.1f;

    static void Reflect(TypeInfo<ColorBlock>& t);
};

}  // namespace engine
