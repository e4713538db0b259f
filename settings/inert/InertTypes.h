#pragma once

namespace BNAds {

// The authored types of the inert advert, cross-promotion and rating modules and of the SDK starter.
void RegisterInertTypes();

}  // namespace BNAds
