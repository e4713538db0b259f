#include "apps/rotharvester/AutoDriver.h"

#include <limits>

#include "game/car/Car.h"
#include "game/zombies/Zombie.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/input/InputSystem.h"
#include "platform/input/Screen.h"
#include "platform/render/Camera.h"

namespace {

constexpr int FINGER = 0;
// How far the finger leaves the stick's base, as a share of the screen width: well past the dead zone.
constexpr float STICK_REACH = 0.2f;

engine::Vector2 ScreenCentre() {
    return {static_cast<float>(engine::Screen::width()) * 0.5f,
            static_cast<float>(engine::Screen::height()) * 0.5f};
}

}  // namespace

AutoDriver::AutoDriver(engine::World& world) : m_world(world) {
    m_world.AddSystem(this, ORDER);
}

AutoDriver::~AutoDriver() {
    m_world.RemoveSystem(this);
}

void AutoDriver::Release() {
    if (!m_pressed) return;
    m_world.Service<engine::InputSystem>().Script().Release(FINGER, ScreenCentre());
    m_pressed = false;
}

void AutoDriver::SampleInput() {
    const Car* car = m_world.FindObjectOfType<Car>();
    const engine::Camera* camera = engine::Camera::GetMain();
    const bool drivable =
        car && camera && (car->GetState() == Car::States::IDLE || car->GetState() == Car::States::MOVEMENT);
    if (!drivable) {
        Release();
        return;
    }
    const engine::Vector3 at = car->GetTransform()->GetPosition();
    if (--m_framesToRetarget <= 0) {
        // The nearest standing zombie; a walk over the crowd only every few frames.
        m_framesToRetarget = RETARGET_FRAMES;
        m_hasTarget = false;
        float nearest = std::numeric_limits<float>::infinity();
        for (const Zombie* zombie : m_world.FindObjectsOfType<Zombie>()) {
            if (zombie->IsDead()) continue;
            const engine::Vector3 p = zombie->GetTransform()->GetPosition();
            const float d = (p.x - at.x) * (p.x - at.x) + (p.y - at.y) * (p.y - at.y);
            if (d < nearest) {
                nearest = d;
                m_targetX = p.x;
                m_targetY = p.y;
                m_hasTarget = true;
            }
        }
    }
    if (!m_hasTarget) {
        Release();
        return;
    }
    // The stick moves the car along the camera's flattened right and forward: aim through them.
    const engine::Vector3 toTarget = engine::Vector3(m_targetX - at.x, m_targetY - at.y, 0.0f).Normalized();
    const engine::Vector3 right = camera->GetTransform()->GetRight();
    const engine::Vector3 forward = camera->GetTransform()->GetForward();
    const engine::Vector3 flatRight = engine::Vector3(right.x, right.y, 0.0f).Normalized();
    const engine::Vector3 flatForward = engine::Vector3(forward.x, forward.y, 0.0f).Normalized();
    const engine::Vector2 stick(engine::Vector3::Dot(toTarget, flatRight),
                                engine::Vector3::Dot(toTarget, flatForward));
    engine::ScriptedInputSource& script = m_world.Service<engine::InputSystem>().Script();
    const engine::Vector2 centre = ScreenCentre();
    if (!m_pressed) {
        script.Press(FINGER, centre);
        m_pressed = true;
        return;
    }
    const float reach = STICK_REACH * static_cast<float>(engine::Screen::width());
    script.Move(FINGER, {centre.x + stick.x * reach, centre.y + stick.y * reach});
}
