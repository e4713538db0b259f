/*
 * Returns the stored identifier when there is one, and otherwise derives, stores and returns a new
 * one. The save manager is asked first, so a value once written outlives a change of the device
 * identifier. The overload without arguments only looks up the manager and passes it on, null
 * included.
 */
#include "core/utils/VendorID.h"

#include <charconv>

#include "core/save/BucketDevice.h"
#include "core/save/SaveDataManager.h"
#include "core/utils/Encryption.h"
#include "core/utils/TimeUtils.h"
#include "platform/device/SystemInfo.h"
#include "platform/math/Random.h"

namespace BNCore {

namespace {
std::string FloatText(float value) {
    char buffer[32];
    // to_chars writes no terminating zero, so the text ends at result.ptr.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}
}  // namespace

std::string VendorID::Get() {
    return Get(SaveDataManager::Find());
}

std::string VendorID::Get(SaveDataManager* saveData) {
    if (saveData) {
        std::string stored = saveData->GetString(BucketDevice::VENDOR_ID, "", "");
        // An empty stored value counts as none.
        if (!stored.empty()) return stored;
    }
    const std::string& deviceId = engine::SystemInfo::Get().DeviceUniqueIdentifier();
    std::string id;
    if (deviceId == engine::SystemInfo::NO_DEVICE_ID) {
        const std::string seed =
            std::to_string(TimeUtils::GetEpochTimeMills()) + FloatText(engine::Random::Value());
        id = std::string(RANDOM_PREFIX) + Encryption::CalculateMD5Hash(seed);
    } else {
        id = Encryption::CalculateMD5Hash(deviceId);
    }
    if (saveData) saveData->SetString(BucketDevice::VENDOR_ID, "", id);
    return id;
}

}  // namespace BNCore
