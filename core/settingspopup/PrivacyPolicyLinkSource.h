#pragma once
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "platform/engine/WorldService.h"

namespace engine {
class World;
}

namespace BNUserInterface {

// Where the settings popup reads the privacy-policy link of the current settings document (its
// "gdpr" record). The document belongs to the remote-settings module above the core, which sets
// the reader at start-up; until it does, and while there is no document, the reader answers none.
class PrivacyPolicyLinkSource : public engine::WorldService {
public:
    using Reader = std::function<std::optional<std::string>()>;

    explicit PrivacyPolicyLinkSource(engine::World&) {}

    void SetReader(Reader reader) { m_reader = std::move(reader); }
    std::optional<std::string> Read() const { return m_reader ? m_reader() : std::nullopt; }

private:
    Reader m_reader;
};

}  // namespace BNUserInterface
