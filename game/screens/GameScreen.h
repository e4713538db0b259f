/*
 * Declares a screen that is driven by events after its set-up: the private handlers are reached
 * through the subscriptions made in Awake, and the references come from the template through
 * Reflect.
 */
#pragma once
#include "core/ui/Screen.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/RoutineHandle.h"
#include "platform/engine/Transform.h"
#include "platform/math/Vector3.h"

namespace engine {
class Text;
}
namespace BNGameplay {
class AnimatorHelper;
}

// The play's HUD screen: the joystick visuals the car's stick moves, the level title shown at each
// stage activation, and the coin icons that fly from the world to the coin counter.
class GameScreen : public BNUserInterface::Screen {
public:
    // These names must match the states in the animator controllers; the title passes through all
    // four in this order, the screen itself only through the first two.
    static constexpr const char* ANIM_APPEAR = "Appear";
    static constexpr const char* ANIM_IDLE = "Idle";
    static constexpr const char* ANIM_DISAPPEAR = "Disappear";
    static constexpr const char* ANIM_HIDDEN = "Hidden";
    static constexpr const char* LEVEL_TEXT = "LEVEL";
    // Seconds the title stays idle before it disappears.
    static constexpr float LEVEL_IDLE_TIMER = 2.0f;

    static void Reflect(engine::TypeInfo<GameScreen>& t);

protected:
    void Awake() override;
    void Start() override;

private:
    void RegisterJoystickVisuals();
    void SetTitle();
    void OnLevelActivated();
    void OnToggleVirtualJoystickUI(bool show);
    void OnCashUI(engine::Vector3 worldPosition);

    // The object toggled by the joystick event, separate from the base and handle images below.
    engine::Ref<engine::GameObject> m_joystick;
    engine::Ref<engine::GameObject> m_joyBack;
    engine::Ref<engine::GameObject> m_joyFront;
    engine::Ref<BNGameplay::AnimatorHelper> m_screenAnimatorHelper;
    engine::Ref<BNGameplay::AnimatorHelper> m_titleAnimatorHelper;
    engine::Ref<engine::Text> m_levelText;
    engine::Ref<engine::GameObject> m_ftueInfinityControls;
    engine::Ref<engine::Transform> m_cashBankPoint;

    // The pending disappearance of the title; reset to an empty handle when a new activation stops
    // it.
    engine::RoutineHandle m_titleWait;
    engine::Subscription m_toggleJoystick;
    engine::Subscription m_cashUI;
    engine::Subscription m_levelActivated;
};
