/*
 * Finds the zombie areas below a stage object, initialises them and passes the player's position
 * on to them. Awake registers the controller as the world's current one, Start initialises the
 * areas unless that was already done, and listeners of ZombieAreaChanged are told last.
 */
#include "game/zombies/ZombieAreaController.h"

#include "game/zombies/ZombieArea.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TypeInfo.h"
#include "platform/engine/World.h"

ZombieAreaController* ZombieAreaController::CurrentInstance() {
    engine::World* world = engine::World::Current();
    if (!world) return nullptr;
    // Looks the service up without requiring it, so asking before any controller has woken gives
    // null.
    const auto* state = world->FindService<ZombieAreaControllerState>();
    return state ? state->s_currentInstance.Get() : nullptr;
}

void ZombieAreaController::SendZombieAreaChangedEvent(ZombieAreaController* controller) {
    if (ZombieAreaChanged.HandlerCount() > 0) ZombieAreaChanged.Send(controller);
}

void ZombieAreaController::Reflect(engine::TypeInfo<ZombieAreaController>&) {}

void ZombieAreaController::Awake() {
    engine::World::Require().Service<ZombieAreaControllerState>().s_currentInstance = this;
    FindAreas();
}

void ZombieAreaController::FindAreas() {
    // Emptied first because the search runs in Awake and again in InitialiseAreas; otherwise areas
    // would be listed twice.
    m_zombieAreas.clear();
    for (ZombieArea* area : GetGameObject()->GetComponentsInChildren<ZombieArea>())
        m_zombieAreas.emplace_back(area);
}

void ZombieAreaController::Start() {
    // InitialiseAreas is public and may have run before Start; a second run would set up every
    // area again.
    if (!m_isInitialised) InitialiseAreas();
}

void ZombieAreaController::InitialiseAreas() {
    // When the stage's objects are switched on together, this controller wakes before the objects
    // below it are active: look again now that the whole tree is.
    FindAreas();
    for (const engine::Ref<ZombieArea>& area : m_zombieAreas)
        if (area) area->Initialise();
    // Set before the event, so listeners see the controller as initialised.
    m_isInitialised = true;
    SendZombieAreaChangedEvent(this);
}

void ZombieAreaController::UpdatePlayerPosInAreas(engine::Vector3 position) {
    for (const engine::Ref<ZombieArea>& area : m_zombieAreas)
        if (area) area->SetPlayerPos(position);
}
