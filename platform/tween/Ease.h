#pragma once
#include <span>

#include "platform/engine/EnumNames.h"

namespace engine {

// The easing curves of the tween library: each maps progress 0..1 to eased progress with
// Ease(0) == 0 and Ease(1) == 1; Back and Elastic leave 0..1 in between.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// The eased value of `t` (normally 0..1; values outside continue the formula).
float EaseValue(Ease ease, float t);

// Authored files name eases by their enumerator ("OutQuad").
std::span<const EnumName<Ease>> EnumNames(Ease);

}  // namespace engine
