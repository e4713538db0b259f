#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace engine {
class GameObject;
template <class T>
class TypeInfo;
}  // namespace engine

namespace BNGameplay {

// Destroys its own object m_killTime seconds (scaled) after it wakes, or after it starts when
// m_onAwake is off.
class KillMePlease : public engine::Behaviour {
public:
    static void Reflect(engine::TypeInfo<KillMePlease>& t);

    bool m_onAwake = true;
    float m_killTime = 0.0f;

protected:
    void Awake() override;
    void Start() override;
};

// Hides the system cursor every frame.
class HideCursor : public engine::Behaviour {
public:
    static void Reflect(engine::TypeInfo<HideCursor>& t);

protected:
    void Update() override;
};

// A music switch button: shows m_on while music is enabled and m_off otherwise; a press sets music
// and sound effects both to the opposite of the current music setting.
class SoundToggleWidget : public engine::Behaviour {
public:
    static void Reflect(engine::TypeInfo<SoundToggleWidget>& t);
    // Bound to the widget's button.
    void OnMusicTooglePressed();

    engine::Ref<engine::GameObject> m_on;
    engine::Ref<engine::GameObject> m_off;

protected:
    void Start() override;

private:
    void Refresh();
};

// Markers for authoring tools; no behaviour.
class MatchBoxCollider : public engine::Behaviour {
public:
    static void Reflect(engine::TypeInfo<MatchBoxCollider>& t);
};
class CameraDebugPageCreator : public engine::Behaviour {
public:
    static void Reflect(engine::TypeInfo<CameraDebugPageCreator>& t);
};

}  // namespace BNGameplay
