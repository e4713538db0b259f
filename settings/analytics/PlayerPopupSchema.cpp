/*
 * Fills the popup event step by step: the popup type may come with the constructor, while the
 * close type, value and action id arrive through setters. The popup type doubles as the join key
 * and is read back from the event's own values.
 */
#include "settings/analytics/PlayerPopupSchema.h"

#include <utility>

namespace BNAnalytics {

using P = AnalyticParameterTypes;

PlayerPopupSchema::PlayerPopupSchema() {
    m_eventName = "player_popup";
}

PlayerPopupSchema::PlayerPopupSchema(std::string popupType) : PlayerPopupSchema() {
    SetPopupType(std::move(popupType));
}

void PlayerPopupSchema::SetCloseType(std::string closeType) {
    SetDictValue<P::AppActionContext>(std::move(closeType));
}

// Only the text's emptiness is tested, so setting an empty close type counts as not set.
bool PlayerPopupSchema::HasSetCloseType() const {
    return !GetDictValue<P::AppActionContext, std::string>().empty();
}

void PlayerPopupSchema::SetValue(int32_t value) {
    SetDictValue<P::AppActionValue>(value);
}

void PlayerPopupSchema::SetAppActionID(std::string actionId) {
    SetDictValue<P::AppActionId>(std::move(actionId));
}

void PlayerPopupSchema::SetPopupType(std::string popupType) {
    SetDictValue<P::AppActionType>(std::move(popupType));
}

// Follows the current type, so a later SetPopupType changes the join key too.
std::string PlayerPopupSchema::GetUniqueKeyForJoin() const {
    return GetDictValue<P::AppActionType, std::string>();
}

}  // namespace BNAnalytics
