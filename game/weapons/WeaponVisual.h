#pragma once
#include "platform/engine/Behaviour.h"

// A weapon's firing effect on its model.
class WeaponVisual : public engine::Behaviour {
public:
    virtual void DoWeaponVisual() = 0;
};
