#pragma once
#include <string>

namespace BNCore {

class SaveDataManager;

// The install's persistent vendor identifier, kept as "vendor_id" in the save store: the MD5 (32
// upper-case hex digits) of the device's unique identifier, or, on a device without one,
// "com.harrowdune.rotharvest:" followed by the MD5 of the current epoch milliseconds and a random
// number. Made once and stored; later calls return the stored value.
class VendorID {
public:
    // Through the current world's save manager; without one nothing is stored, so each call makes
    // a new identifier.
    static std::string Get();
    static std::string Get(SaveDataManager* saveData);

    static constexpr const char* RANDOM_PREFIX = "com.harrowdune.rotharvest:";
};

}  // namespace BNCore
