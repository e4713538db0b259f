#pragma once
#include <functional>

#include "game/data/ConfigParams.h"
#include "game/shop/ShopActionList.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

class ShopStationPopUp;

namespace BNGameplay {
class AnimatorHelper;
}

namespace engine {
class Button;
class GameObject;
class Image;
template <class T>
class TypeInfo;
}  // namespace engine

// One tab of the shop popup. An unselected tab carries a pulsing badge while one of its section's
// items can be bought.
class ShopTabButton : public engine::Behaviour {
public:
    static constexpr const char* ANIM_IDLE = "Idle";
    static constexpr const char* ANIM_DESELECTED = "Deselected";
    static constexpr const char* ANIM_PULSE = "Pulse";

    using ClickAction = std::function<void(int)>;

    static void Reflect(engine::TypeInfo<ShopTabButton>& t);

    void Config(const ConfigParams::ShopSectionData& section, int index, ClickAction onClick,
                ShopStationPopUp* popup);
    void ToggleActive(bool active);
    void TryToggleNotification();
    // Some item of the section has a lead upgrade below its cap whose price the coins cover.
    bool CanShowNotification() const;
    void ToggleInteractable(bool interactable);

    bool IsActive() const { return m_isActive; }
    bool IsNotificationShown() const;
    int GetIndex() const { return m_index; }
    engine::Button* GetButton() const { return m_button.Get(); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void PlayTab(const char* state);

    engine::Ref<engine::Button> m_button;
    engine::Ref<engine::Image> m_icon;
    int m_index = 0;
    ClickAction m_onClick;
    engine::Ref<ShopStationPopUp> m_shopStationPopUp;
    engine::Ref<BNGameplay::AnimatorHelper> m_tapAnimatorHelper;
    engine::Ref<BNGameplay::AnimatorHelper> m_notificationAnimatorHelper;
    engine::Ref<engine::GameObject> m_notification;
    ConfigParams::ShopSectionData m_shopSectionData;
    bool m_isActive = false;
    ShopActionList::Key m_appearKey = ShopActionList::NO_KEY;
    ShopActionList::Key m_disappearKey = ShopActionList::NO_KEY;
    engine::Subscription m_upgradeUpgraded;
};
