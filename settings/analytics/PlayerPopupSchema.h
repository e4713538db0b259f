#pragma once
#include <cstdint>
#include <string>

#include "settings/analytics/OpenSchema.h"

namespace BNAnalytics {

// "player_popup" (open): a popup was shown, and later how it was closed. Its join key is the popup
// type, so each popup type has a join id of its own.
class PlayerPopupSchema : public OpenSchema {
public:
    // Only the name (the form the manager makes when joining).
    PlayerPopupSchema();
    explicit PlayerPopupSchema(std::string popupType);

    // "app_action_context".
    void SetCloseType(std::string closeType);
    bool HasSetCloseType() const;
    // "app_action_value".
    void SetValue(int32_t value);
    // "app_action_id".
    void SetAppActionID(std::string actionId);
    // "app_action_type".
    void SetPopupType(std::string popupType);

    std::string GetUniqueKeyForJoin() const override;
};

}  // namespace BNAnalytics
