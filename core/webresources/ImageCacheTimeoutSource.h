#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

#include "platform/engine/WorldService.h"

namespace engine {
class World;
}

namespace BNCore {

// How the web-image loader reads the remote settings' "webImageSettings" "imageCacheTimeout"
// (milliseconds) without knowing the settings module, which sits above the core and sets the
// reader at start-up. Without a reader (or a record) the built-in disk-cache age applies.
class ImageCacheTimeoutSource : public engine::WorldService {
public:
    using Reader = std::function<std::optional<int64_t>()>;

    explicit ImageCacheTimeoutSource(engine::World&) {}

    void SetReader(Reader reader) { m_reader = std::move(reader); }
    std::optional<int64_t> Read() const { return m_reader ? m_reader() : std::nullopt; }

private:
    Reader m_reader;
};

}  // namespace BNCore
