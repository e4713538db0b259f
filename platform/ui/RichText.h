#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Color.h"

namespace engine {

// Text split into runs of one style. The tags understood are <b>, <i>, <color=#RRGGBB> (also
// #RRGGBBAA, #RGB and colour names) and <size=N>, each closed by its </...> and nestable; anything
// else (an unknown or unmatched tag) stays in the text as written.
class RichText {
public:
    struct Run {
        std::string text;
        bool bold = false;
        bool italic = false;
        bool hasColor = false;
        Color color;
        float size = 0.0f;  // 0: the label's own size
    };

    // `rich` false: one run of the whole text.
    static std::vector<Run> Parse(std::string_view text, bool rich);
    // The text with the understood tags removed.
    static std::string Strip(std::string_view text);
};

}  // namespace engine
