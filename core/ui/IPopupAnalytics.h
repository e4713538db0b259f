#pragma once
#include <string>

#include "platform/engine/WorldService.h"

namespace engine {
class World;
}

namespace BNCore {

// How a popup reports its analytics event without the core knowing the event classes: the
// analytics module (which owns the popup event class) registers an implementation with
// PopupAnalytics::Set at start-up; it opens, marks and closes the event through Umbrella.Analytics.
class IPopupAnalytics {
public:
    static constexpr int NO_EVENT_KEY = -1;
    virtual ~IPopupAnalytics() = default;
    // Opens a popup event named after the popup's type; its key, or NO_EVENT_KEY.
    virtual int OpenPopupEvent(const std::string& popupType) = 0;
    // Sets the event's close type unless one is set already.
    virtual void SetCloseTypeIfUnset(int key, const std::string& popupType, const std::string& closeType) = 0;
    // Closes the event so that it is sent.
    virtual void ClosePopupEvent(int key) = 0;
};

// The world's popup analytics reporter; none (nothing reported) until one is set.
class PopupAnalytics : public engine::WorldService {
public:
    explicit PopupAnalytics(engine::World&) {}
    // The current world's reporter, or null.
    static IPopupAnalytics* Current();
    // The reporter stays owned by the caller and must outlive the world's popups.
    void Set(IPopupAnalytics* reporter) { m_reporter = reporter; }
    IPopupAnalytics* Get() const { return m_reporter; }

private:
    IPopupAnalytics* m_reporter = nullptr;
};

}  // namespace BNCore
