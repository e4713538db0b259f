#pragma once
#include "platform/engine/WorldService.h"

namespace engine {
class World;
}

namespace BNCore {

// The number of popups open in one world (popups that were set up and not yet destroyed).
class PopupCounter : public engine::WorldService {
public:
    explicit PopupCounter(engine::World&) {}
    int m_active = 0;
};

}  // namespace BNCore
