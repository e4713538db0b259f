/*
 * Builds a complete game_item event in its constructor, passing context, type and value on without
 * checking them here.
 */
#include "settings/analytics/GameItemSchema.h"

#include <utility>

namespace BNAnalytics {

using P = AnalyticParameterTypes;

GameItemSchema::GameItemSchema(std::string context, std::string type, int32_t value) {
    m_eventName = "game_item";
    SetDictValue<P::GameItemContext>(std::move(context));
    SetDictValue<P::GameItemType>(std::move(type));
    SetDictValue<P::GameItemValue>(value);
}

}  // namespace BNAnalytics
