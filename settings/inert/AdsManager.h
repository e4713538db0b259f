#pragma once
#include "core/facade/AdsAccess.h"

namespace BNAds {

// The advert module of this build shows nothing (see BNCore::AdsAccess); what remains is the result
// type of a rewarded advert.
class AdsManager {
public:
    using VideoResult = BNCore::VideoResult;
};

}  // namespace BNAds
