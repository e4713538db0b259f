#pragma once
#include <string>

#include "game/data/GameEnums.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"

namespace engine {
template <class T>
class TypeInfo;
}

// A part of the car that shows one upgrade: told whenever that upgrade rises.
class CarVisualUpgrade : public engine::Behaviour {
public:
    static void Reflect(engine::TypeInfo<CarVisualUpgrade>& t);

    std::string GetUpgradeID() const;
    int GetUpgradeLevel() const;
    // -1: the current level.
    float GetUpgradeValue(int level = -1) const;

    GameEnums::UpgradeType m_upgradeType = GameEnums::UpgradeType::CAR_POWER;

protected:
    void Awake() override;
    virtual void Upgrade() = 0;

private:
    engine::Subscription m_upgradeUpgraded;
};
