#pragma once
#include <string>
#include <vector>

#include "settings/analytics/ClosedSchema.h"

namespace BNAnalytics {

// "player_created": the backend made this install's player; describes the device.
class PlayerCreatedSchema : public ClosedSchema {
public:
    // Above this diagonal (inches) a device counts as a tablet.
    static constexpr float TABLET_MIN_DIAGONAL_INCHES = 6.75f;

    // `countryCode` may be empty (then not sent); the segment ids go out joined with ",".
    explicit PlayerCreatedSchema(const std::string& countryCode,
                                 const std::vector<std::string>& segmentIds = {});

    // The screen diagonal in inches: sqrt(width^2 + height^2) / dpi, 0 when dpi is 0.
    static float ScreenDiagonalInches(int width, int height, float dpi);
};

}  // namespace BNAnalytics
