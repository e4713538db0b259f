#pragma once
#include "framework/widgets/TouchArea.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace BNCore {
class UIAnimator;
}
namespace engine {
class GameObject;
template <class T>
class TypeInfo;
}  // namespace engine

// The creative's canvas: hides the level-complete panel when created and shows it on completion.
class CPICanvas : public engine::Behaviour {
public:
    static void Reflect(engine::TypeInfo<CPICanvas>& t);

    engine::Ref<engine::GameObject> m_levelCompleteScreen;

protected:
    void Awake() override;

private:
    engine::Subscription m_completed;
};

// The hold-to-pause hint: "CPI_FTUE_In" while a finger is down, "CPI_FTUE_Out" when it lifts; it
// hides its own object once the creative has completed.
class CPIFTUE : public engine::Behaviour {
public:
    static constexpr const char* ANIM_CPI_FTUE_IN = "CPI_FTUE_In";
    static constexpr const char* ANIM_CPI_FTUE_OUT = "CPI_FTUE_Out";
    static void Reflect(engine::TypeInfo<CPIFTUE>& t);

    engine::Ref<BNCore::UIAnimator> m_uiAnimator;

protected:
    void Awake() override;

private:
    void PlayState(const char* state);

    engine::Subscription m_completed;
    engine::Subscription m_touch;
};

// The level-complete panel: its continue button reloads the creative.
class CPILevelCompleteScreen : public engine::Behaviour {
public:
    static void Reflect(engine::TypeInfo<CPILevelCompleteScreen>& t);
    // Bound to the panel's continue button: loads the active scene again by its name.
    void PressedContinue();
};
