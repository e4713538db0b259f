#pragma once
#include "platform/engine/Behaviour.h"

// Starts the shake waves of the upgrade buttons below it one after another: the button at position
// i (hierarchy order) first waits m_waveButtonDelay × i, then shakes every m_waveDelay.
class UpgradeButtonGroup : public engine::Behaviour {
public:
    static void Reflect(engine::TypeInfo<UpgradeButtonGroup>& t);

protected:
    void Start() override;

private:
    float m_waveButtonDelay = 0.3f;
    float m_waveDelay = 2.5f;
};
