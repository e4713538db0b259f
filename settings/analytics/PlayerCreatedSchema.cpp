/*
 * Describes a new player's device in one event, built entirely in the constructor. Most values
 * come from SystemInfo; the screen diagonal is worked out from width, height and dpi and then
 * decides the device type.
 */
#include "settings/analytics/PlayerCreatedSchema.h"

#include <cmath>

#include "platform/device/AppVersion.h"
#include "platform/device/InstallAttributionSdk.h"
#include "platform/device/SystemInfo.h"
#include "settings/analytics/DevicePlatform.h"

namespace BNAnalytics {

using P = AnalyticParameterTypes;

namespace {

// Puts commas only between ids: "a" and "b" give "a,b", one id stands alone and an empty list
// gives an empty text.
std::string JoinSegments(const std::vector<std::string>& segmentIds) {
    std::string joined;
    for (std::size_t i = 0; i < segmentIds.size(); ++i) {
        if (i > 0) joined += ',';
        joined += segmentIds[i];
    }
    return joined;
}

}  // namespace

PlayerCreatedSchema::PlayerCreatedSchema(const std::string& countryCode,
                                         const std::vector<std::string>& segmentIds) {
    m_eventName = "player_created";
    const engine::SystemInfo& system = engine::SystemInfo::Get();
    SetDictValue<P::GameDevicePlatform>(std::string(DEVICE_PLATFORM));
    SetDictValue<P::GameDeviceVersion>(std::string(engine::APP_VERSION));
    SetDictValue<P::GameDeviceModel>(system.DeviceModel());
    SetDictValue<P::GameDeviceOs>(system.OperatingSystem());
    const float dpi = system.ScreenDpi();
    const int width = system.ScreenWidth();
    const int height = system.ScreenHeight();
    SetDictValue<P::GameDeviceScreenDpi>(dpi);
    SetDictValue<P::GameDeviceScreenHeight>(int32_t{height});
    SetDictValue<P::GameDeviceScreenWidth>(int32_t{width});
    SetDictValue<P::GameDeviceSystemMemory>(int32_t{system.SystemMemorySize()});
    SetDictValue<P::GameDeviceProcessorType>(system.ProcessorType());
    // An empty country leaves the parameter unset, whereas the segment parameter below is set even
    // when its text is empty.
    if (!countryCode.empty()) SetDictValue<P::GameDeviceCountry>(countryCode);
    SetDictValue<P::GameSegmentId>(JoinSegments(segmentIds));
    const float diagonal = ScreenDiagonalInches(width, height, dpi);
    SetDictValue<P::GameDeviceScreenSize>(diagonal);
    // A diagonal exactly at the limit still counts as MOBILE.
    SetDictValue<P::GameDeviceType>(std::string(diagonal > TABLET_MIN_DIAGONAL_INCHES ? "TABLET" : "MOBILE"));
    if (const std::string& installId = engine::InstallAttributionSdk::Get().GetInstallId();
        !installId.empty()) {
        SetDictValue<P::GameAppsflyerId>(installId);
    }
}

float PlayerCreatedSchema::ScreenDiagonalInches(int width, int height, float dpi) {
    // A dpi of 0 would make the division infinite for a real screen size, and the device would
    // pass as a tablet.
    if (dpi == 0.0f) return 0.0f;
    // Squaring as double avoids int overflow. For example, 600 by 800 pixels is 1000 along the
    // diagonal, so 100 dpi gives 10 inches.
    const double w = width;
    const double h = height;
    return static_cast<float>(std::sqrt(w * w + h * h) / dpi);
}

}  // namespace BNAnalytics
