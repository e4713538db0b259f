#pragma once
#include "platform/engine/Behaviour.h"

namespace engine {
template <class T>
class TypeInfo;
}

namespace BNGameplay {

// Holds game time still while it exists: remembers the time scale when made, keeps it at 0 every
// frame, and gives the remembered scale back when destroyed.
class TimeStopper : public engine::Behaviour {
public:
    static void Reflect(engine::TypeInfo<TimeStopper>& t);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    float m_timeScale = 1.0f;
};

}  // namespace BNGameplay
