#pragma once
#include <string>
#include <vector>

#include "core/facade/services/IWebImage.h"
#include "platform/engine/Behaviour.h"

namespace BNCore {

// The base component of the service layer: it remembers the web-image requests it started and
// cancels them when it is destroyed, so no callback reaches a component that is gone.
class BaseBehaviour : public engine::Behaviour {
public:
    static constexpr const char* DEFAULT_URL_CANCEL_KEY = "default_url";

    // Records `cancelKey` (when not empty) and starts the request. Without a web-image loader the
    // request fails at once.
    void ImageRequest(const std::string& url, IWebImage::SuccessCallback callback,
                      IWebImage::FailedCallback failedCallback = {},
                      IWebImage::ProgressCallback progressCallback = {},
                      const std::string& cancelKey = DEFAULT_URL_CANCEL_KEY, float requestTimeout = -1.0f);
    // Cancels the request of every recorded key, then forgets them.
    void CancelRequests();
    const std::vector<std::string>& ImageRequestKeys() const { return m_imageRequests; }

protected:
    // Subclasses that override it call BaseBehaviour::OnDestroy() too.
    void OnDestroy() override;

private:
    std::vector<std::string> m_imageRequests;
};

}  // namespace BNCore
