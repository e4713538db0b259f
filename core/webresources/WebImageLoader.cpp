/*
 * Passes web-image requests and cancellations on to WebImage's static functions, adapting just the
 * failure callback on the way.
 */
#include "core/webresources/WebImageLoader.h"

#include <utility>

#include "core/webresources/WebImage.h"

namespace BNCore {

void WebImageLoader::Request(const std::string& url, SuccessCallback successCallback,
                             FailedCallback failedCallback, ProgressCallback progressCallback,
                             const std::string& cancelKey, float requestTimeout) {
    WebImage::FailedCallback failed;
    // Wrapped only when the caller gave a callback; otherwise failed stays empty instead of
    // holding a wrapper around nothing.
    if (failedCallback)
        failed = [failedCallback = std::move(failedCallback)](const std::string&) { failedCallback(); };
    WebImage::Request(url, std::move(successCallback), std::move(failed), std::move(progressCallback),
                      cancelKey, requestTimeout);
}

void WebImageLoader::CancelRequest(const std::string& cancelKey) {
    WebImage::CancelRequest(cancelKey);
}

}  // namespace BNCore
