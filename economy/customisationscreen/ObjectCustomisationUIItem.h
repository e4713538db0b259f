#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

class ObjectCustomisationCategoryData;
class ObjectCustomisationItemData;

namespace BNGameplay {
class AnimatorHelper;
}
namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

// One item button of the customisation screen: equips an unlocked item, buys a priced one (only when
// the bank accepted the payment) or unlocks a rewarded-video item. Its look follows the store and
// the bank at every refresh.
class ObjectCustomisationUIItem : public engine::Behaviour {
public:
    using Callback = std::function<void()>;
    static constexpr const char* ANIM_EQUIPPED = "Equipped";
    static constexpr const char* ANIM_LOCKED = "Locked";  // not played
    static constexpr const char* ANIM_EQUIP = "Equip";
    static constexpr const char* ANIM_PURCHASE = "Purchase";
    static constexpr const char* ANIM_RVLOCKED = "RVLocked";
    static constexpr const char* ANIM_CANTAFFORD = "CantAfford";
    static constexpr const char* ANIM_LOCKEDNOPRICE = "LockedNoPrice";  // not played
    static constexpr const char* ANIM_PROGRESSREWARD = "ProgressReward";
    static constexpr const char* ANIM_HIGHLIGHTEDAVAILABLE = "HighlightedAvailable";
    static constexpr const char* ANIM_RANDOM_SELECTION_PICK_HINT = "RandomSelectionPickHint";
    static constexpr const char* ANIM_RANDOM_SELECTION_PICKED = "RandomSelectionPicked";

    static void Reflect(engine::TypeInfo<ObjectCustomisationUIItem>& t);

    void Config(std::shared_ptr<ObjectCustomisationItemData> data);
    void Config();
    virtual void UpdateButton();
    // Bound in the template to the item's buttons.
    void OnButtonPressed();
    void AdSuccess();
    void ShowVFX();
    void PlayRandomSelectionPickHint(Callback callback);
    // Calls back at once when the state cannot play (no animator or no such state), so the random
    // unlock that waits on it always goes on.
    void PlayRandomSelectionPicked(Callback callback);

    BNGameplay::AnimatorHelper* Animator() const { return m_animator.Get(); }
    const std::shared_ptr<ObjectCustomisationItemData>& CustomisationItemData() const {
        return m_customisationItemData;
    }
    // The state chosen by the last refresh (for tests and tools).
    const std::string& LastState() const { return m_lastState; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Play(const char* state);

    engine::Ref<engine::Image> m_icon;
    engine::Ref<engine::Image> m_lockedImage;
    std::string m_unlockTextFormat;
    engine::Ref<engine::Text> m_lockedText;
    engine::Ref<engine::Text> m_price;
    engine::Ref<engine::Button> m_mainButton;
    engine::Ref<engine::Button> m_videoRewardButton;
    engine::Ref<BNGameplay::AnimatorHelper> m_animator;
    engine::Ref<engine::GameObject> m_vfx;
    engine::Ref<engine::Transform> m_vfxParent;
    std::string m_priceFormat;

    std::shared_ptr<ObjectCustomisationItemData> m_customisationItemData;
    std::string m_clientId;
    std::shared_ptr<ObjectCustomisationCategoryData> m_upgradeCategory;
    std::string m_lastState;
    engine::Subscription m_moneyChanged;
    engine::Subscription m_itemEquipped;
};
