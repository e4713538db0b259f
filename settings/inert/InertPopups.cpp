/*
 * Describes the two popups' fields to the type system.
 */
#include "settings/inert/InertPopups.h"

#include "platform/engine/TypeInfo.h"

namespace BNAds {

// Adds no fields of its own but still has to inherit the base popup's.
void RewardAdBlocker::Reflect(engine::TypeInfo<RewardAdBlocker>& t) {
    t.Inherit<BNCore::PopUpBase>();
}

// The last three entries are plain state values, so a template can also set the starting rating
// and flags.
void RatePopUp::Reflect(engine::TypeInfo<RatePopUp>& t) {
    t.Inherit<BNCore::PopUpBase>()
        .Field("m_stars", &RatePopUp::m_stars)
        .Field("m_title", &RatePopUp::m_title)
        .Field("m_content", &RatePopUp::m_content)
        .Field("m_buttonText", &RatePopUp::m_buttonText)
        .Field("m_button", &RatePopUp::m_button)
        .Field("m_closeButton", &RatePopUp::m_closeButton)
        .Field("m_lockInputLayer", &RatePopUp::m_lockInputLayer)
        .Field("m_rating", &RatePopUp::m_rating)
        .Field("m_rated", &RatePopUp::m_rated)
        .Field("m_leftFeedback", &RatePopUp::m_leftFeedback);
}

}  // namespace BNAds
