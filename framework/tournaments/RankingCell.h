#pragma once
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/math/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace engine {
template <class T>
class TypeInfo;
}

namespace BNGameplay {

class RankedPlayer;

// One row of a ranking: name, points, position and colours by who and where.
class RankingCell : public engine::Behaviour {
public:
    static void Reflect(engine::TypeInfo<RankingCell>& t);

    // Fills the row with `player` at `position` (0 for first).
    void Init(const RankedPlayer& player, int position);

    // Editor-set. "{0}" in the format stands for the points.
    std::string m_pointsFormat = "{0}pts";
    engine::Ref<engine::Image> m_background;
    engine::Ref<engine::Image> m_icon;
    engine::Ref<engine::Text> m_nameText;
    engine::Ref<engine::Text> m_pointsText;
    engine::Ref<engine::Text> m_positionText;
    int m_fontSizeChangePerPosition = 0;
    bool m_colorLocalPlayerDifferent = false;
    engine::Color m_otherBackgroundColor{0.0f, 0.0f, 0.0f, 1.0f};
    engine::Color m_playeBackgroundrColor{0.5f, 0.5f, 0.5f, 1.0f};
    engine::Color m_otherTextColor{0.0f, 0.0f, 0.0f, 1.0f};
    engine::Color m_playerTextColor{0.5f, 0.5f, 0.5f, 1.0f};
    bool m_colorWinningPositions = true;
    engine::Color m_firstColor{1.0f, 0.92156863f, 0.015686275f, 1.0f};
    engine::Color m_secondColor{0.5f, 0.5f, 0.5f, 1.0f};
    engine::Color m_thirdColor{1.0f, 0.0f, 1.0f, 1.0f};
    engine::Color m_normalColor{0.0f, 0.0f, 0.0f, 1.0f};
};

}  // namespace BNGameplay
