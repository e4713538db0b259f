#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace engine {
class Camera;
template <class T>
class TypeInfo;
}  // namespace engine

// A billboard: faces away from the main camera every frame, upright unless it may tilt.
class FaceCamera : public engine::Behaviour {
public:
    static void Reflect(engine::TypeInfo<FaceCamera>& t);

    bool m_canRotateY = false;

protected:
    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::Camera> m_camera;
};
