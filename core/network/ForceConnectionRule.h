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

// The remote settings' force-connection record: whether an offline player is stopped, and from
// which play, boot and session counts on.
struct ForceConnectionRule {
    bool enabled = false;
    int32_t showAfterXBoots = 0;
    int32_t showAfterXSessions = 0;
    int32_t showAfterXGames = 0;
};

// Where the network settings read the force-connection record of the current settings document.
// The document belongs to the remote-settings module, which sits above the core, so that module sets
// the reader at start-up; until it does (and whenever there is no document or the document has no
// such record) the reader answers none and nobody is stopped.
class ForceConnectionRuleSource : public engine::WorldService {
public:
    using Reader = std::function<std::optional<ForceConnectionRule>()>;

    explicit ForceConnectionRuleSource(engine::World&) {}

    void SetReader(Reader reader) { m_reader = std::move(reader); }
    // The current record, or none.
    std::optional<ForceConnectionRule> Read() const { return m_reader ? m_reader() : std::nullopt; }

private:
    Reader m_reader;
};

}  // namespace BNCore
