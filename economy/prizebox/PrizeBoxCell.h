#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace BNCore {
class UIAnimator;
}
namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class PopUpPrizeBox;

// One chest of the prize box; a press (bound in the template) opens it with the next key.
class PrizeBoxCell : public engine::Behaviour {
public:
    static constexpr const char* ANIM_IDLE_SHAKE = "PrizeChestCell-IdleShake";
    static constexpr const char* ANIM_CHEST_OPEN = "PrizeChestCell-ChestOpen";
    static constexpr const char* ANIM_CHEST_OPEN_LOOP = "PrizeChestCell-ChestOpenLoop";
    static constexpr const char* ANIM_DEFAULT = "PrizeChestCell-Default";
    static constexpr const char* ANIM_TOP_PRIZE_OPEN = "PrizeChestCell-TopPrizeOpen";
    static constexpr const char* ANIM_TOP_PRIZE_LOOP = "PrizeChestCell-TopPrizeLoop";

    static void Reflect(engine::TypeInfo<PrizeBoxCell>& t);

    void Config(PopUpPrizeBox* parent);
    void OnPress();
    // A closed chest shakes, then settles.
    void Wiggle();
    bool IsOpen() const { return m_isOpen; }
    int PrizeValue() const { return m_prizeValue; }
    // Stops presses reaching the chest (the popup is closing).
    void SetInteractable(bool interactable);

private:
    // Plays an opening state; when the animator refuses it the opening counts as finished at once, so
    // the popup never waits for an animation that does not run.
    void PlayOpening(const char* state);

    engine::Ref<BNCore::UIAnimator> m_anim;
    engine::Ref<engine::Text> m_prizeAmount;
    engine::Ref<engine::Image> m_prizeImage;
    engine::Ref<engine::Button> m_button;  // optional: made non-interactable when the popup closes
    bool m_isOpen = false;
    int m_prizeValue = 0;
    engine::Ref<PopUpPrizeBox> m_parent;
};
