#pragma once
#include "core/ui/PopUpBase.h"

namespace BNCore {

// Asks for a connection: checks once a second (game time) and closes itself as soon as the device
// is no longer in airplane mode. The back button never closes it.
class PopUpForceConnection : public PopUpBase {
public:
    static constexpr float CHECK_TIME = 1.0f;
    static void Reflect(engine::TypeInfo<PopUpForceConnection>& t);
    bool AllowHardBackButtonPress() const override { return false; }

protected:
    void Update() override;

private:
    float m_timer = CHECK_TIME;
};

}  // namespace BNCore
