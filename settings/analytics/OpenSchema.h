#pragma once
#include <map>
#include <string>

#include "settings/analytics/BaseSchema.h"

namespace BNAnalytics {

// An event the analytics manager keeps open: callers look it up (by class or by key) and change
// it, and it is sent when closed or when the app pauses or quits. Open events of one join key
// share a join id, sent as "event_join_id", so the backend can tie them together; the id is drawn
// anew each time the manager adds an event under that key (SetAsNewInstance), not when an event
// is made by joining.
class OpenSchema : public BaseSchema {
public:
    // Join key -> join id, for the current run (kept by the engine world, so a new world starts
    // empty).
    static std::map<std::string, std::string>& JointKeys();

    // Whether the event carries "event_join_id" when sent.
    virtual bool RequiresJoinKey() const { return true; }
    // The key under which this event's join id is kept.
    virtual std::string GetUniqueKeyForJoin() const = 0;

    // Draws a new join id and keeps it under this event's join key, replacing any earlier one.
    void SetAsNewInstance();
    // The join id kept under this event's join key; empty when there is none.
    std::string JoinId() const;

    // The base's send-time parameters, and "event_join_id" when the event requires one and a
    // non-empty id is kept under its join key.
    void ApplySpecialParams() override;

protected:
    OpenSchema() = default;
};

}  // namespace BNAnalytics
