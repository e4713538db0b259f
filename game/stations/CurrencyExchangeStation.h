#pragma once
#include "game/stations/StationBase.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

class CurrencyExchanger;

namespace engine {
class GameObject;
class ParticleSystem;
class Transform;
template <class T>
class TypeInfo;
}  // namespace engine

// The furnace: a car that drives in with heads on its trunk has them flown into the furnace, which
// burns (fire and smoke looping) until the last head of a zombie type has landed.
class CurrencyExchangeStation : public StationBase {
public:
    static void Reflect(engine::TypeInfo<CurrencyExchangeStation>& t);

protected:
    void Awake() override;
    void Start() override;
    void OnCarStartedInteracting() override;
    void OnCarFinishedInteracting() override;

private:
    void StartBurning();
    void StopBurning();
    void SetLoop(bool loop);

    engine::Ref<engine::Transform> m_unloadPoint;
    engine::Ref<CurrencyExchanger> m_currencyExchanger;
    engine::Ref<engine::ParticleSystem> m_fire;
    engine::Ref<engine::ParticleSystem> m_smoke;
    engine::Ref<engine::GameObject> m_ftueText;
    engine::Subscription m_shopFTUEActive;
};
