/*
 * Forwards image requests to the current world's loader and keeps their cancel keys, which
 * OnDestroy uses to cancel them. The loader is looked up at each call and is null without a world
 * or an installed loader.
 */
#include "core/singletons/BaseBehaviour.h"

#include <utility>

#include "core/singletons/WebImageRequests.h"
#include "platform/engine/World.h"

namespace BNCore {

namespace {
IWebImage* Loader() {
    engine::World* world = engine::World::Current();
    auto* requests = world ? world->FindService<WebImageRequests>() : nullptr;
    return requests ? requests->GetLoader() : nullptr;
}
}  // namespace

void BaseBehaviour::ImageRequest(const std::string& url, IWebImage::SuccessCallback callback,
                                 IWebImage::FailedCallback failedCallback,
                                 IWebImage::ProgressCallback progressCallback, const std::string& cancelKey,
                                 float requestTimeout) {
    // Repeated keys are not merged: two requests under the default key leave "default_url" in the
    // list twice.
    if (!cancelKey.empty()) m_imageRequests.push_back(cancelKey);
    IWebImage* loader = Loader();
    if (!loader) {
        if (failedCallback) failedCallback();
        return;
    }
    loader->Request(url, std::move(callback), std::move(failedCallback), std::move(progressCallback),
                    cancelKey, requestTimeout);
}

void BaseBehaviour::CancelRequests() {
    IWebImage* loader = Loader();
    std::vector<std::string> keys;
    // Emptying the member first means a key recorded during the cancelling below goes into a fresh
    // list, not the one being walked.
    keys.swap(m_imageRequests);
    if (!loader) return;
    for (const std::string& key : keys) loader->CancelRequest(key);
}

void BaseBehaviour::OnDestroy() {
    CancelRequests();
}

}  // namespace BNCore
