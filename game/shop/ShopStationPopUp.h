#pragma once
#include <vector>

#include "core/ui/PopUpBase.h"
#include "game/shop/ShopActionList.h"
#include "platform/engine/Ref.h"

class ShopSectionWidget;
class ShopTabButton;

namespace BNGameplay {
class AnimatorHelper;
}

namespace engine {
class Button;
class Transform;
template <class T>
class TypeInfo;
}  // namespace engine

// The shop: one tab per shop section of the tuning asset and the item list of the selected tab.
// Its buttons work only while it is idle: after "Appear" has finished and before it starts to close.
class ShopStationPopUp : public BNCore::PopUpBase {
public:
    static constexpr const char* PATH = "Prefabs/Popups/ShopStationPopUp";
    static constexpr const char* ANIM_APPEAR = "Appear";
    static constexpr const char* ANIM_DISAPPEAR = "Disappear";

    static void Reflect(engine::TypeInfo<ShopStationPopUp>& t);

    ShopActionList::Key RegisterOnAppear(ShopActionList::Action action);
    void UnregisterOnAppear(ShopActionList::Key key);
    ShopActionList::Key RegisterOnDisappear(ShopActionList::Action action);
    void UnregisterOnDisappear(ShopActionList::Key key);
    bool IsOnIdle() const { return m_isOnIdle; }

    // Selects the tab and shows its section's items; nothing for the selected tab or an index past
    // the tabs.
    void TryShowSectionWidget(int index);
    // Plays "Disappear", then closes the popup.
    void OnClickClose();

    int GetActiveWidgetIndex() const { return m_activeWidgetIndex; }
    const std::vector<engine::Ref<ShopTabButton>>& GetTabs() const { return m_spawnedTapButtons; }
    ShopSectionWidget* GetSectionWidget() const { return m_shopSectionWidget.Get(); }

protected:
    void Awake() override;
    void Start() override;

private:
    void OnAppeared();
    void FillSection(int index);

    engine::Ref<engine::Transform> m_tapPanel;
    engine::Ref<ShopTabButton> m_shopTabButton;
    std::vector<engine::Ref<ShopTabButton>> m_spawnedTapButtons;
    engine::Ref<ShopSectionWidget> m_shopSectionWidget;
    int m_activeWidgetIndex = 0;
    engine::Ref<engine::Button> m_closeButton;
    engine::Ref<BNGameplay::AnimatorHelper> m_animatorHelper;
    ShopActionList m_onAppear;
    ShopActionList m_onDisappear;
    bool m_isOnIdle = false;
    bool m_closeRequested = false;
};
