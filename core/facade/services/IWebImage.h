#pragma once
#include <functional>
#include <string>

namespace BNCore {

// What the web-image loader hands its callers.
class ServerImage;
class ProgressResponse;

// Downloads images (cached in memory and on disk), grouped by cancel key.
class IWebImage {
public:
    using SuccessCallback = std::function<void(const ServerImage&)>;
    using FailedCallback = std::function<void()>;
    using ProgressCallback = std::function<void(const ProgressResponse&)>;

    virtual ~IWebImage() = default;
    virtual void Request(const std::string& url, SuccessCallback successCallback,
                         FailedCallback failedCallback, ProgressCallback progressCallback,
                         const std::string& cancelKey, float requestTimeout) = 0;
    virtual void CancelRequest(const std::string& cancelKey) = 0;
};

}  // namespace BNCore
