#pragma once
#include <cstddef>
#include <deque>

#include "platform/engine/Event.h"
#include "settings/analytics/BaseProvider.h"
#include "settings/analytics/ParameterTable.h"

namespace BNAnalytics {

// Keeps the latest event tables in memory and announces each one: a hook for debugging tools and
// tests. Only the last MAX_EVENTS tables are kept, so a long run does not grow without bound.
class DebugProvider : public BaseProvider {
public:
    static constexpr std::size_t MAX_EVENTS = 1000;

    // Every table the provider takes, as it takes it.
    inline static engine::Event<const ParameterTable&> DebugAnalyticSent;

    // Oldest first.
    const std::deque<ParameterTable>& Events() const { return m_eventList; }

protected:
    void LogEventInternal(BaseSchema& event) override;

private:
    std::deque<ParameterTable> m_eventList;
};

}  // namespace BNAnalytics
