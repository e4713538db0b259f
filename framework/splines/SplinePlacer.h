#pragma once
#include "framework/splines/DirectionVector.h"
#include "framework/splines/Spline.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace engine {
class GameObject;
template <class T>
class TypeInfo;
}  // namespace engine

namespace BNGameplay {

// Places copies of an object along a spline when it starts, at t = k / density for k below the
// density, optionally facing along the spline.
class SplinePlacer : public engine::Behaviour {
public:
    using Direction = DirectionVector;

    static void Reflect(engine::TypeInfo<SplinePlacer>& t);

protected:
    void Start() override;

private:
    engine::Ref<Spline> m_spline;
    float m_density = 3.0f;
    engine::Ref<engine::GameObject> m_objectToSpawn;
    bool m_faceDirection = false;
    DirectionVector m_rotationDirection = DirectionVector::UP;
};

}  // namespace BNGameplay
