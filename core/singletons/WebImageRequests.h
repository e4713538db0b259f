#pragma once
#include <memory>
#include <utility>

#include "core/facade/services/IWebImage.h"
#include "platform/engine/WorldService.h"

namespace engine {
class World;
}

namespace BNCore {

// The web-image loader of the current world, once one is installed.
class WebImageRequests : public engine::WorldService {
public:
    explicit WebImageRequests(engine::World&) {}

    void SetLoader(std::shared_ptr<IWebImage> loader) { m_loader = std::move(loader); }
    IWebImage* GetLoader() const { return m_loader.get(); }

private:
    std::shared_ptr<IWebImage> m_loader;
};

}  // namespace BNCore
