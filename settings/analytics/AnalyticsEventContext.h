#pragma once
#include <map>
#include <memory>
#include <random>
#include <string>

#include "platform/engine/WorldService.h"
#include "settings/analytics/AnalyticsIdentity.h"

namespace engine {
class World;
}

namespace BNAnalytics {

// The analytics events' state of one run: the join ids of open events by join key, the identity
// facts events record, and the generator of join ids. It lives in the engine world, so a new world
// (a new run, or a new test) starts with no join ids.
class AnalyticsEventContext : public engine::WorldService {
public:
    explicit AnalyticsEventContext(engine::World& world);
    // The current world's context; throws engine::Error when there is no world.
    static AnalyticsEventContext& Get();

    // Join key -> join id.
    std::map<std::string, std::string>& JointKeys() { return m_jointKeys; }

    const AnalyticsIdentity& Identity() const { return *m_identity; }
    // Installs the services' answers; nullptr puts back the defaults.
    void SetIdentity(std::shared_ptr<const AnalyticsIdentity> identity);

    // A new random (version 4) GUID in the lowercase 8-4-4-4-12 form.
    std::string NewJoinId();

private:
    std::map<std::string, std::string> m_jointKeys;
    std::shared_ptr<const AnalyticsIdentity> m_identity;
    std::mt19937_64 m_random;
};

}  // namespace BNAnalytics
