#pragma once
#include <string>

#include "core/ui/IPopupAnalytics.h"
#include "platform/engine/WorldService.h"

namespace engine {
class World;
}

namespace BNAnalytics {

// Reports popups as "player_popup" events through the world's analytics access: one keyed open event
// per shown popup, marked with how it was closed and sent when it closes. Without analytics nothing is
// opened and every popup gets no key.
class PlayerPopupAnalytics : public engine::WorldService, public BNCore::IPopupAnalytics {
public:
    explicit PlayerPopupAnalytics(engine::World&) {}

    int OpenPopupEvent(const std::string& popupType) override;
    void SetCloseTypeIfUnset(int key, const std::string& popupType, const std::string& closeType) override;
    void ClosePopupEvent(int key) override;
};

// Makes the world's popups report through PlayerPopupAnalytics; calling it again changes nothing.
void InstallPopupAnalytics(engine::World& world);

}  // namespace BNAnalytics
