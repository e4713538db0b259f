#pragma once
#include <functional>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/math/Vector3.h"

namespace BNGameplay {
class AnimatorHelper;
}

namespace engine {
class Transform;
template <class T>
class TypeInfo;
}  // namespace engine

// The "full" text above the trunk's stack: pops in and pulses while the trunk is full, flies up and
// hides when it is emptied. While shown it tilts about its x axis to face the main camera.
class CarCapacityText : public engine::Behaviour {
public:
    static constexpr const char* ANIM_NOTIFICATION_APPEAR_PULSE = "Notification_Appear_Pulse";
    static constexpr const char* ANIM_NOTIFICATION_PULSE = "Notification_Pulse";
    static constexpr const char* ANIM_NOTIFICATION_UP = "Notification_Up";
    static constexpr const char* ANIM_HIDDEN = "Hidden";

    static void Reflect(engine::TypeInfo<CarCapacityText>& t);

    void ShowCarFullText();
    void HideCarFullText();
    void PositionTextToStack(engine::Vector3 localPosition);
    bool IsShowing() const { return m_isShowing; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void Play(const std::string& state, std::function<void()> onFinished = {});

    engine::Ref<BNGameplay::AnimatorHelper> m_animatorHelper;
    bool m_isShowing = false;
    engine::Ref<engine::Transform> m_cameraTransform;
};
