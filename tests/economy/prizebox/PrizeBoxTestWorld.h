#pragma once
#include <memory>

#include "core/uianimator/UIAnimatorTypes.h"
#include "economy/bank/LocalBank.h"
#include "economy/prizebox/PrizeBoxTypes.h"
#include "platform/engine/GameObject.h"
#include "tests/economy/support/RewardTestWorld.h"

// The rewards' world with a bank and the prize box's types, and the prize-box settings record.
class PrizeBoxTestWorld : public RewardTestWorld {
protected:
    PrizeBoxTestWorld() {
        BNCore::RegisterUIAnimatorTypes();
        RegisterPrizeBoxTypes();
        m_bank = engine::GameObject::Create("Bank")->AddComponent<LocalBank>();
    }

    Settings::PrizeBoxSettings& PrizeSettings() {
        auto& record = Gameplay().prizeBoxSettings;
        if (!record) record = std::make_shared<Settings::PrizeBoxSettings>();
        return *record;
    }

    LocalBank* m_bank = nullptr;
};
