/*
 * Fills one row of a ranking display from a player and its zero-based position. Init writes the
 * name, points and position texts, then applies the optional colours and the font size step. Each
 * text or image may be absent, in which case its part is skipped and the others are still filled.
 */
#include "framework/tournaments/RankingCell.h"

#include "framework/tournaments/RankedPlayer.h"
#include "platform/engine/TypeInfo.h"

namespace BNGameplay {

namespace {
std::string FormatPoints(std::string format, int points) {
    const std::string value = std::to_string(points);
    // Replaces every "{0}" and resumes the search behind the inserted digits. With 7 points,
    // "{0}/{0}" first becomes "7/{0}", the search goes on from index 1, and the result is "7/7". A
    // format without the placeholder comes back unchanged.
    for (size_t at = format.find("{0}"); at != std::string::npos;
         at = format.find("{0}", at + value.size())) {
        format.replace(at, 3, value);
    }
    return format;
}
}  // namespace

void RankingCell::Reflect(engine::TypeInfo<RankingCell>& t) {
    t.Field("m_pointsFormat", &RankingCell::m_pointsFormat)
        .Field("m_background", &RankingCell::m_background)
        .Field("m_icon", &RankingCell::m_icon)
        .Field("m_nameText", &RankingCell::m_nameText)
        .Field("m_pointsText", &RankingCell::m_pointsText)
        .Field("m_positionText", &RankingCell::m_positionText)
        .Field("m_fontSizeChangePerPosition", &RankingCell::m_fontSizeChangePerPosition)
        .Field("m_colorLocalPlayerDifferent", &RankingCell::m_colorLocalPlayerDifferent)
        .Field("m_otherBackgroundColor", &RankingCell::m_otherBackgroundColor)
        .Field("m_playeBackgroundrColor", &RankingCell::m_playeBackgroundrColor)
        .Field("m_otherTextColor", &RankingCell::m_otherTextColor)
        .Field("m_playerTextColor", &RankingCell::m_playerTextColor)
        .Field("m_colorWinningPositions", &RankingCell::m_colorWinningPositions)
        .Field("m_firstColor", &RankingCell::m_firstColor)
        .Field("m_secondColor", &RankingCell::m_secondColor)
        .Field("m_thirdColor", &RankingCell::m_thirdColor)
        .Field("m_normalColor", &RankingCell::m_normalColor);
}

void RankingCell::Init(const RankedPlayer& player, int position) {
    engine::Text* name = m_nameText.Get();
    if (name) name->SetText(player.GetName());
    if (engine::Text* points = m_pointsText.Get())
        points->SetText(FormatPoints(m_pointsFormat, player.Points()));
    // With this switched off, the background and name colours are left as they are.
    if (m_colorLocalPlayerDifferent) {
        if (engine::Image* background = m_background.Get())
            background->SetColor(player.IsPlayer() ? m_playeBackgroundrColor : m_otherBackgroundColor);
        if (name) name->SetColor(player.IsPlayer() ? m_playerTextColor : m_otherTextColor);
    }
    // Positions count from 0 but are shown from 1, so the leader's label reads "1".
    if (engine::Text* label = m_positionText.Get()) label->SetText(std::to_string(position + 1));
    // Lower places get a smaller maximum size when the step is positive: font size 40 and a step
    // of 2 give 34 at position 3. The first place keeps the full font size as its maximum.
    if (name) name->SetResizeTextMaxSize(name->GetFontSize() - position * m_fontSizeChangePerPosition);
    if (m_colorWinningPositions) {
        if (engine::Image* icon = m_icon.Get()) {
            // Positions 0, 1 and 2 have their own colours and all later ones share the normal
            // colour.
            icon->SetColor(position == 0   ? m_firstColor
                           : position == 1 ? m_secondColor
                           : position == 2 ? m_thirdColor
                                           : m_normalColor);
        }
    }
}

}  // namespace BNGameplay
