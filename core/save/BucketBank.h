#pragma once
#include <string>

#include "core/save/BucketBase.h"

namespace BNCore {

// Save bucket "BUCKET_BANK": an older bank store. Never created, so its keys read as defaults and are not
// kept.
class BucketBank final : public BucketBase {
public:
    static constexpr const char* BUCKET_KEY = "BUCKET_BANK";
    static constexpr const char* BANK_CURRENCY_AMMOUNT = "bank_currency_ammount";
    static constexpr const char* BANK_CURRENCY_GIFT_REGISTRATION = "bank_currency_gift_registration";

    std::string GetBucketKey() const override { return BUCKET_KEY; }
    void AddKeys(KeyBucketMap& keyBucketDict) override {
        RegisterKeys(keyBucketDict, {BANK_CURRENCY_AMMOUNT, BANK_CURRENCY_GIFT_REGISTRATION});
    }
};

}  // namespace BNCore
