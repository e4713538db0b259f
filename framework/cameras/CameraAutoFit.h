#pragma once
#include "platform/engine/Behaviour.h"

namespace engine {
template <class T>
class TypeInfo;
}

namespace BNGameplay {

// On a camera: when it starts, fits the camera's viewport to the screen (CameraAutoFitMath).
class CameraAutoFit : public engine::Behaviour {
public:
    static void Reflect(engine::TypeInfo<CameraAutoFit>& t);

protected:
    void Start() override;
};

}  // namespace BNGameplay
