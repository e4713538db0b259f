#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class Car;

namespace engine {
class Collider2D;
template <class T>
class TypeInfo;
}  // namespace engine

// The base of the stations the car drives into (the furnace, the shop): its 2D trigger reports the
// car entering and leaving. Only colliders on the layer "Player" count; every such collider that
// enters starts an interaction again.
class StationBase : public engine::Behaviour {
public:
    static void Reflect(engine::TypeInfo<StationBase>& t);

    Car* GetCar() const { return m_car.Get(); }

protected:
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

    virtual void OnCarStartedInteracting() = 0;
    virtual void OnCarFinishedInteracting() = 0;

    // The car inside, or none.
    engine::Ref<Car> m_car;
};
