#pragma once

namespace BNAnalytics {

class BaseSchema;

// Where finished analytics events go. The manager hands every event to each provider in turn; a
// provider that throws never keeps the others from their copy.
class BaseProvider {
public:
    virtual ~BaseProvider() = default;

    virtual void StartSession() {}
    virtual void FlushSession() {}
    // Takes one finished event (the provider reads its table with the send-time parameters).
    void LogEvent(BaseSchema& event) { LogEventInternal(event); }
    // The app is pausing or quitting (true), or has resumed (false).
    virtual void AppSuspendHasBegun(bool /*suspend*/) {}

protected:
    virtual void LogEventInternal(BaseSchema& /*event*/) {}
};

}  // namespace BNAnalytics
