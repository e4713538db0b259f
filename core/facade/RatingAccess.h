#pragma once

namespace BNCore {

// Store rating: this build never asks.
class RatingAccess {
public:
    void TryShowRatingPopUp();
};

}  // namespace BNCore
