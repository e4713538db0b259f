#pragma once
#include <string>

#include "core/facade/services/IWebImage.h"

namespace BNCore {

// The web-image loader as BaseBehaviour reaches it (installed with WebImage::Install): forwards to
// WebImage, telling the failure callback only that the request failed.
class WebImageLoader : public IWebImage {
public:
    void Request(const std::string& url, SuccessCallback successCallback, FailedCallback failedCallback,
                 ProgressCallback progressCallback, const std::string& cancelKey,
                 float requestTimeout) override;
    void CancelRequest(const std::string& cancelKey) override;
};

}  // namespace BNCore
