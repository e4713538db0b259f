#include "apps/rotharvester/AutoDriver.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "economy/bank/BaseBank.h"
#include "game/car/Car.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelController.h"
#include "game/shop/ShopStation.h"
#include "game/stations/CurrencyExchangeStation.h"
#include "game/trunk/CarTrunk.h"
#include "game/zombies/Zombie.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/input/InputSystem.h"
#include "platform/input/Screen.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

namespace {

constexpr int FINGER = 0;
constexpr int TAP_FINGER = 1;
// The buttons that dismiss a popup covering the play, in the order they are tried: the consent
// popup's decline, then a popup's close button (the shop).
constexpr const char* POPUP_DISMISS_BUTTONS[] = {"NoThanks", "CloseButton"};
// How far the finger leaves the stick's base, as a share of the screen width: well past the dead zone.
constexpr float STICK_REACH = 0.2f;
// World units from the target within which the car keeps its heading.
constexpr float DRIVE_THROUGH_DISTANCE = 3.0f;
// World units from a station's centre at which the car stops and waits.
constexpr float STATION_STOP_DISTANCE = 1.0f;
// Coins it saves before it drives to the shop (the cheapest shipped item).
constexpr int64_t SHOP_BUDGET = 50;
constexpr const char* SHOP_BUY_BUTTON = "BuyButton";

// Where the end gates stand in a stage (local y) and how far off the corridor's middle the car may
// be to drive through them.
constexpr float END_GATES_Y = 30.0f;
constexpr float GATE_HALF_OPENING = 2.0f;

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

bool AutoDriver::AnswerConsent() {
    // A popup covers the screen: the driver dismisses it with a tap, as a player would.
    engine::ScriptedInputSource& script = m_world.Service<engine::InputSystem>().Script();
    if (m_tapHeld) {
        script.Release(TAP_FINGER, m_tapAt);
        m_tapHeld = false;
        return true;
    }
    const std::vector<engine::Button*> buttons = m_world.FindObjectsOfType<engine::Button>();
    const engine::Button* chosen = nullptr;
    // In the shop, the first item it can pay for is bought once before the popup is closed.
    if (!m_bought) {
        for (const engine::Button* button : buttons) {
            if (chosen || button->GetGameObject()->GetName() != SHOP_BUY_BUTTON || !button->IsInteractable())
                continue;
            chosen = button;
            m_bought = true;
        }
    }
    for (const char* name : POPUP_DISMISS_BUTTONS) {
        for (const engine::Button* button : buttons)
            if (!chosen && button->GetGameObject()->GetName() == name) chosen = button;
    }
    for (const engine::Button* button : {chosen}) {
        if (!button) continue;
        const auto* rect = button->GetGameObject()->GetComponent<engine::RectTransform>();
        if (!rect) continue;
        engine::Vector3 corners[4];
        rect->GetWorldCorners(corners);
        m_tapAt = {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
        Release();
        script.Press(TAP_FINGER, m_tapAt);
        m_tapHeld = true;
        return true;
    }
    return false;
}

void AutoDriver::SampleInput() {
    if (AnswerConsent()) return;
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
        m_framesToRetarget = RETARGET_FRAMES;
        m_hasTarget = false;
        m_atStation = false;
        // A full trunk goes to the furnace, and so does any load once the gates are open; enough
        // coins go to the shop once; then open gates lead to the next base; otherwise the crowd.
        const LevelController* opened = OpenGates();
        const StationBase* station = nullptr;
        const CarTrunk* trunk = car->GetCarTrunk();
        const bool carrying = trunk && (trunk->GetTotalStoredInBank() > 0 || trunk->GetNumStoredItems() > 0);
        if (trunk && (trunk->IsBankFull() || (opened && carrying)))
            station = Nearest<CurrencyExchangeStation>(at);
        BaseBank* bank = BaseBank::Instance();
        if (!station && !m_bought && bank && bank->Money(GameManager::CASH_ID) >= SHOP_BUDGET)
            station = Nearest<ShopStation>(at);
        m_toBase = !station && opened;
        if (m_toBase) {
            AimAtTheNextBase(*opened, at);
            return Steer(at, *camera);
        }
        if (station) {
            const engine::Vector3 p = station->GetTransform()->GetPosition();
            m_targetX = p.x;
            m_targetY = p.y;
            m_hasTarget = true;
            m_atStation = true;
        }
    }
    if (m_framesToRetarget == RETARGET_FRAMES && !m_atStation) {
        // The nearest standing zombie; a walk over the crowd only every few frames.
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
    Steer(at, *camera);
}

const LevelController* AutoDriver::OpenGates() const {
    for (const LevelController* level : m_world.FindObjectsOfType<LevelController>()) {
        if (level->IsCinematicTriggered() && !level->IsNewBaseReached() && level->GetNewBaseTarget())
            return level;
    }
    return nullptr;
}

void AutoDriver::AimAtTheNextBase(const LevelController& level, const engine::Vector3& at) {
    // Through the middle of the end gates, then on to the base behind them.
    const engine::Vector3 gates = level.GetTransform()->TransformPoint({0.0f, END_GATES_Y, 0.0f});
    const engine::Vector3 base = level.GetNewBaseTarget()->GetPosition();
    const bool lineUp = at.y < gates.y - 1.0f && std::abs(at.x - gates.x) > GATE_HALF_OPENING;
    m_targetX = lineUp ? gates.x : base.x;
    m_targetY = lineUp ? gates.y - 2.0f : base.y;
    m_hasTarget = true;
    m_atStation = true;  // aimed at straight each frame; it is a trigger to cross, not a stop
}

template <class T>
const T* AutoDriver::Nearest(const engine::Vector3& at) const {
    const T* nearest = nullptr;
    float best = std::numeric_limits<float>::infinity();
    for (const T* candidate : m_world.FindObjectsOfType<T>()) {
        const engine::Vector3 p = candidate->GetTransform()->GetPosition();
        const float d = (p.x - at.x) * (p.x - at.x) + (p.y - at.y) * (p.y - at.y);
        if (d < best) {
            best = d;
            nearest = candidate;
        }
    }
    return nearest;
}

void AutoDriver::Steer(const engine::Vector3& at, const engine::Camera& cameraRef) {
    const engine::Camera* camera = &cameraRef;
    if (!m_hasTarget) {
        Release();
        return;
    }
    // Close to its target the car keeps its heading and drives through, so the blades ahead of it
    // meet the zombie instead of the car circling on top of it.
    const float dx = m_targetX - at.x, dy = m_targetY - at.y;
    if (m_atStation && !m_toBase && dx * dx + dy * dy < STATION_STOP_DISTANCE * STATION_STOP_DISTANCE) {
        Release();  // at the furnace: wait while it unloads
        return;
    }
    if (m_atStation || dx * dx + dy * dy > DRIVE_THROUGH_DISTANCE * DRIVE_THROUGH_DISTANCE || !m_hasStick) {
        // The stick moves the car along the camera's flattened right and forward: aim through them.
        const engine::Vector3 toTarget = engine::Vector3(dx, dy, 0.0f).Normalized();
        const engine::Vector3 right = camera->GetTransform()->GetRight();
        const engine::Vector3 forward = camera->GetTransform()->GetForward();
        const engine::Vector3 flatRight = engine::Vector3(right.x, right.y, 0.0f).Normalized();
        const engine::Vector3 flatForward = engine::Vector3(forward.x, forward.y, 0.0f).Normalized();
        m_stickX = engine::Vector3::Dot(toTarget, flatRight);
        m_stickY = engine::Vector3::Dot(toTarget, flatForward);
        m_hasStick = true;
    }
    engine::ScriptedInputSource& script = m_world.Service<engine::InputSystem>().Script();
    const engine::Vector2 centre = ScreenCentre();
    if (!m_pressed) {
        script.Press(FINGER, centre);
        m_pressed = true;
        return;
    }
    const float reach = STICK_REACH * static_cast<float>(engine::Screen::width());
    script.Move(FINGER, {centre.x + m_stickX * reach, centre.y + m_stickY * reach});
}
