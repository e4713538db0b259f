/*
 * Narrows 2D trigger contacts down to the player's car and passes them on as the two interaction
 * hooks. The car is stored before the start hook and released after the finish hook, so a derived
 * station can read m_car in both.
 */
#include "game/stations/StationBase.h"

#include "game/car/Car.h"
#include "game/data/GameTagsLayers.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/TypeInfo.h"
#include "platform/physics/Collider2D.h"

namespace {

bool IsPlayer(const engine::Collider2D* other) {
    return other &&
           other->GetGameObject()->GetLayer() == engine::Layers::NameToLayer(GameTagsLayers::LAYER_PLAYER);
}

}  // namespace

void StationBase::Reflect(engine::TypeInfo<StationBase>&) {}

void StationBase::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!IsPlayer(other)) return;
    Car* car = other->GetGameObject()->GetComponentInParent<Car>();
    if (!car) return;
    m_car = car;
    OnCarStartedInteracting();
}

void StationBase::OnTriggerExit2D(engine::Collider2D* other) {
    if (!IsPlayer(other) || !m_car) return;
    OnCarFinishedInteracting();
    m_car.Reset();
}
