#pragma once
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/physics/TriggerEnter3D.h"

namespace engine {
template <class T>
class TypeInfo;
}

namespace BNCore {

// Turns its object each frame about its own down, left and back axes (60, 30 and 12 degrees per
// second of scaled time), so a lens flare drifts.
class RotateFlareHolder : public engine::Behaviour {
public:
    static constexpr float DOWN_DEGREES_PER_SECOND = 60.0f;
    static constexpr float LEFT_DEGREES_PER_SECOND = 30.0f;
    static constexpr float BACK_DEGREES_PER_SECOND = 12.0f;
    static void Reflect(engine::TypeInfo<RotateFlareHolder>& t);

protected:
    void Update() override;
};

// Flips the enabled flag of its UI element each time a collider enters a 3D trigger of its object.
class ToggleBehaviourByTrigger : public engine::Behaviour, public engine::ITriggerEnter3D {
public:
    static void Reflect(engine::TypeInfo<ToggleBehaviourByTrigger>& t);
    void OnTriggerEnter(engine::Collider* other) override;

    engine::Ref<engine::Behaviour> m_UIElement;
};

// The localisation key of a label (read by a text lookup tool; nothing in this game translates).
class UITextLookup : public engine::Behaviour {
public:
    static void Reflect(engine::TypeInfo<UITextLookup>& t);
    const std::string& StringKey() const { return m_stringKey; }

    std::string m_stringKey;
};

}  // namespace BNCore
