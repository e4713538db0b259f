/*
 * Maps the one settings key to this bucket; the base class stores its value inside the bucket's
 * entry, not as a preferences entry of its own.
 */
#pragma once
#include <string>

#include "core/save/BucketBase.h"

namespace BNCore {

// Save bucket "BUCKET_DEBUG": the debugger's settings.
class BucketDebug final : public BucketBase {
public:
    static constexpr const char* BUCKET_KEY = "BUCKET_DEBUG";
    static constexpr const char* DEBUGGER_SETTINGS = "debugger_settings";

    std::string GetBucketKey() const override { return BUCKET_KEY; }
    void AddKeys(KeyBucketMap& keyBucketDict) override { RegisterKeys(keyBucketDict, {DEBUGGER_SETTINGS}); }
};

}  // namespace BNCore
