#pragma once
#include "game/data/GameEnums.h"
#include "game/stations/StationBase.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace BNCore {
class PopUpBase;
}

namespace engine {
class Transform;
template <class T>
class TypeInfo;
}  // namespace engine

// The shop: a car that drives in is parked and turned, the camera blends to the shop view and the
// shop popup opens. Closing it blends back to the camp view and gives the car back to the player.
class ShopStation : public StationBase {
public:
    static constexpr float MOVEMENT_TIMER = 1.0f;
    static constexpr float ROTATION_AREA_TIMER = 1.0f;
    static constexpr float ROTATION_Z = 190.0f;

    static void Reflect(engine::TypeInfo<ShopStation>& t);

    // Opens the popup unless the shop is already open or closing.
    void ShowPopUp();
    // The shop popup has closed.
    void OnShopClose(BNCore::PopUpBase* popup);
    bool IsShopActive() const { return m_shopIsActive; }

protected:
    void Awake() override;
    void OnCarStartedInteracting() override;
    void OnCarFinishedInteracting() override {}

private:
    // Blends back to the camp view, then frees the shop and gives the car back. Without a camp
    // camera there is no blend to wait for, so that happens at once.
    void ReturnCar();

    engine::Ref<engine::Transform> m_shopArea;
    bool m_shopIsActive = false;
    // The car that drove in, kept even when it has left the trigger by the time the shop closes.
    engine::Ref<Car> m_shoppingCar;
    engine::Subscription m_popupClosed;
};
