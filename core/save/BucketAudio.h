/*
 * Maps the two switch keys to this bucket; the base class keeps their values and looks for the
 * stored entry under the exact text of BUCKET_KEY.
 */
#pragma once
#include <string>

#include "core/save/BucketBase.h"

namespace BNCore {

// Save bucket "Audio": the music and sound-effect switches.
class BucketAudio final : public BucketBase {
public:
    static constexpr const char* BUCKET_KEY = "Audio";
    static constexpr const char* MUSIC_ENABLED = "MUSIC_ENABLED";
    static constexpr const char* SFX_ENABLED = "SFX_ENABLED";

    std::string GetBucketKey() const override { return BUCKET_KEY; }
    void AddKeys(KeyBucketMap& keyBucketDict) override {
        RegisterKeys(keyBucketDict, {MUSIC_ENABLED, SFX_ENABLED});
    }
};

}  // namespace BNCore
