/*
 * Declares two popups that add data but no behaviour to the base popup. The blocker is an empty
 * subclass, while the rating prompt holds widget references, names and state. Their Reflect
 * methods are what let templates fill the fields.
 */
#pragma once
#include <vector>

#include "core/ui/PopUpBase.h"
#include "core/uianimator/UIAnimator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace engine {
// A declaration is enough because Reflect takes TypeInfo by reference; source files that use it
// include the full header.
template <class T>
class TypeInfo;
}

namespace BNAds {

// Shown over the screen while a rewarded advert would load; this build never loads one.
class RewardAdBlocker : public BNCore::PopUpBase {
public:
    static void Reflect(engine::TypeInfo<RewardAdBlocker>& t);
};

// The store-rating prompt's widgets. This build never asks for a rating, so it only holds them.
class RatePopUp : public BNCore::PopUpBase {
public:
    // Text names are grouped by prefix: TEXT_ and RATING_ hold dotted names, ANIM_ holds plain
    // ones.
    static constexpr const char* TEXT_TITLE = "RatingWidget.Title";
    static constexpr const char* TEXT_GAMENAME = "Generic.GameName";
    static constexpr const char* TEXT_PLEASERATE = "RatingWidget.PleaseRate";
    static constexpr const char* TEXT_FEEDBACK = "RatingWidget.Feedback";
    static constexpr const char* TEXT_RATE = "RatingWidget.Rate";
    static constexpr const char* RATING_LOW = "RatingWidget.Low";
    static constexpr const char* RATING_HIGH = "RatingWidget.HighPrize";
    static constexpr const char* RATING_THANKS = "RatingWidget.Thanks";
    static constexpr const char* RATING_DISMISS = "RatingWidget.Dismiss";
    static constexpr const char* ANIM_FILLEDIN = "FilledIn";
    static constexpr const char* ANIM_FILLEDLOOP = "FilledLoop";
    static constexpr const char* ANIM_EMPTY = "Empty";
    static constexpr const char* PRIZE_CATEGORY = "beat";
    static constexpr float STAR_DELAY = 0.1f;
    static constexpr float SHOW_BUTTON_DELAY = 1.5f;

    static void Reflect(engine::TypeInfo<RatePopUp>& t);

    // A list rather than fixed members, so the number of stars comes from the template and not
    // from code.
    std::vector<engine::Ref<BNCore::UIAnimator>> m_stars;
    engine::Ref<engine::Text> m_title;
    engine::Ref<engine::Text> m_content;
    engine::Ref<engine::Text> m_buttonText;
    engine::Ref<engine::Button> m_button;
    engine::Ref<engine::Button> m_closeButton;
    engine::Ref<engine::GameObject> m_lockInputLayer;
    // A template that sets none of these starts with rating 0, not rated and no feedback left.
    int m_rating = 0;
    bool m_rated = false;
    bool m_leftFeedback = false;
};

}  // namespace BNAds
