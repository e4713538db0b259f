/*
 * Lets a car that drives in unload its trunk and keeps fire and smoke looping while the heads
 * arrive. The station tracks no heads itself: on entry it gives the trunk the unload point, the
 * exchanger and a callback. The trunk runs that callback after the last landing of a zombie type,
 * and the callback ends the looping.
 */
#include "game/stations/CurrencyExchangeStation.h"

#include "game/car/Car.h"
#include "game/events/GameplayEvents.h"
#include "game/stations/CurrencyExchanger.h"
#include "game/trunk/CarTrunk.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TypeInfo.h"
#include "platform/render/ParticleSystem.h"

namespace {

CarTrunk* TrunkOf(Car* car) {
    return car ? car->GetGameObject()->GetComponentInChildren<CarTrunk>() : nullptr;
}

}  // namespace

void CurrencyExchangeStation::Reflect(engine::TypeInfo<CurrencyExchangeStation>& t) {
    t.Inherit<StationBase>()
        .Field("m_unloadPoint", &CurrencyExchangeStation::m_unloadPoint)
        .Field("m_currencyExchanger", &CurrencyExchangeStation::m_currencyExchanger)
        .Field("m_fire", &CurrencyExchangeStation::m_fire)
        .Field("m_smoke", &CurrencyExchangeStation::m_smoke)
        .Field("m_ftueText", &CurrencyExchangeStation::m_ftueText);
}

void CurrencyExchangeStation::Awake() {
    m_shopFTUEActive = GameplayEvents::ShopFTUEActiveEvent.Subscribe(GetLifeToken(), [this](bool active) {
        if (m_ftueText) m_ftueText->SetActive(active);
    });
}

void CurrencyExchangeStation::Start() {
    SetLoop(false);
}

void CurrencyExchangeStation::OnCarStartedInteracting() {
    CarTrunk* trunk = TrunkOf(m_car.Get());
    if (!trunk || trunk->GetNumStoredItems() <= 0) return;
    // The landings happen after this call has returned, so the callback checks a Ref and does
    // nothing once the station is gone.
    const engine::Ref<CurrencyExchangeStation> self(this);
    trunk->UnloadVisuals(m_unloadPoint.Get(), m_currencyExchanger.Get(), [self] {
        if (self) self->StopBurning();
    });
    StartBurning();
}

void CurrencyExchangeStation::OnCarFinishedInteracting() {
    // UnloadVisuals empties the stack at once, so after a normal unloading the count is 0 here and
    // the effects go on until the callback. Only heads still on the stack end the loop at the
    // exit.
    CarTrunk* trunk = TrunkOf(m_car.Get());
    if (trunk && trunk->GetNumStoredItems() > 0) SetLoop(false);
}

void CurrencyExchangeStation::StartBurning() {
    SetLoop(true);
    if (m_fire) m_fire->Play();
    if (m_smoke) m_smoke->Play();
}

void CurrencyExchangeStation::StopBurning() {
    SetLoop(false);
}

void CurrencyExchangeStation::SetLoop(bool loop) {
    if (m_fire) m_fire->SetLoop(loop);
    if (m_smoke) m_smoke->SetLoop(loop);
}
