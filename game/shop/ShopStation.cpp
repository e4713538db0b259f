/*
 * Runs a shop visit from the car's arrival to its release. Arrival takes the car over, starts its
 * move and turn, and switches the camera; the camera's callback opens the popup, and the
 * popup-closed event starts the way back, which ends by giving the car back. On a normal close
 * m_shopIsActive stays set until that camera change has finished, so no second popup opens in
 * between.
 */
#include "game/shop/ShopStation.h"

#include "core/events/CoreEvents.h"
#include "game/cameras/CameraManager.h"
#include "game/car/Car.h"
#include "game/ftue/FTUEManager.h"
#include "game/shop/ShopStationPopUp.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeInfo.h"
#include "platform/tween/Tweens.h"

void ShopStation::Reflect(engine::TypeInfo<ShopStation>& t) {
    t.Inherit<StationBase>().Field("m_shopArea", &ShopStation::m_shopArea);
}

void ShopStation::Awake() {
    m_popupClosed = BNCore::CoreEvents::PopupClosed.Subscribe(
        GetLifeToken(), [this](BNCore::PopUpBase* popup) { OnShopClose(popup); });
}

void ShopStation::OnCarStartedInteracting() {
    Car* car = m_car.Get();
    if (!car) return;
    m_shoppingCar = car;
    car->EnterShop();
    if (engine::Transform* area = m_shopArea.Get()) {
        engine::Tweens::Move(car->GetTransform(), area->GetPosition(), MOVEMENT_TIMER)
            .SetLink(car->GetGameObject());
    }
    if (engine::Transform* model = car->GetModel()) {
        engine::Tweens::Rotate(model, {0.0f, 0.0f, ROTATION_Z}, ROTATION_AREA_TIMER)
            .SetLink(model->GetGameObject());
    }
    // The camera calls back later, when this station may be gone, so the callback holds a checked
    // reference instead of a raw pointer.
    const engine::Ref<ShopStation> self(this);
    if (CameraManager* cameras = CameraManager::Instance()) {
        cameras->ActivateCamera(GameEnums::CameraType::SHOP, [self] {
            if (ShopStation* station = self.Get()) station->ShowPopUp();
        });
    }
    // Without a guide manager no guide can be active, and none is made just to be asked.
    if (FTUEManager::Exist()) FTUEManager::Instance()->TryDisableFTUE(GameEnums::FTUEType::SHOP_STATION);
}

void ShopStation::ShowPopUp() {
    if (m_shopIsActive) return;
    m_shopIsActive = true;
    if (BNCore::PopUpBase::ShowPopup<ShopStationPopUp>(ShopStationPopUp::PATH)) return;
    // No popup (no root canvas, no template): nothing will ever close, so close now.
    engine::Log::Warning("ShopStation: the shop popup could not be shown; returning the car");
    m_shopIsActive = false;
    ReturnCar();
}

void ShopStation::OnShopClose(BNCore::PopUpBase* popup) {
    // The event is not specific to the shop: the cast drops other popup types, and the flag drops
    // a close that arrives while no visit is in progress.
    if (!dynamic_cast<ShopStationPopUp*>(popup) || !m_shopIsActive) return;
    ReturnCar();
}

void ShopStation::ReturnCar() {
    const engine::Ref<ShopStation> self(this);
    auto finish = [self] {
        ShopStation* station = self.Get();
        if (!station) return;
        // The flag is cleared before the car is released, so whatever FinishedShopping sets off
        // already finds the shop free.
        station->m_shopIsActive = false;
        if (Car* car = station->m_shoppingCar.Get()) car->FinishedShopping();
    };
    CameraManager* cameras = CameraManager::Instance();
    if (cameras && cameras->TryGetCamera(GameEnums::CameraType::FOLLOW_CAMP)) {
        cameras->ActivateCamera(GameEnums::CameraType::FOLLOW_CAMP, finish);
    } else {
        finish();
    }
}
