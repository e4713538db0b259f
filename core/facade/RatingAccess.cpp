/*
 * Accepts the request for a rating popup and does nothing.
 */
#include "core/facade/RatingAccess.h"

namespace BNCore {

void RatingAccess::TryShowRatingPopUp() {}

}  // namespace BNCore
