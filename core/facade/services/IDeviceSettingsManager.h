#pragma once
#include <string>

namespace BNCore {

// What the device tells about itself: language, region, the storage permission, which tracking
// prompts it can show.
class IDeviceSettingsManager {
public:
    virtual ~IDeviceSettingsManager() = default;
    virtual std::string GetLanguageCode() const = 0;
    virtual std::string GetRegion() const = 0;
    virtual bool HasStoragePermission() const = 0;
    virtual bool IsIDFAHardPopUpAvailable() const = 0;
    virtual bool IsIDFASoftPopUpAvailable() const = 0;
};

}  // namespace BNCore
