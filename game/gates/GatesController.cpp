/*
 * Turns trigger contacts and the game-start event into gate movements, area events and camera
 * switches. The trigger handlers first pass their collider through IsPlayer, so other objects have
 * no effect. Gates moved from here slide and do not jump. A missing gate pair or camera manager is
 * passed over.
 */
#include "game/gates/GatesController.h"

#include "game/cameras/CameraManager.h"
#include "game/data/GameTagsLayers.h"
#include "game/events/GameplayEvents.h"
#include "game/gates/Gates.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/TypeInfo.h"
#include "platform/physics/Collider2D.h"

namespace {

void ActivateCamera(GameEnums::CameraType type) {
    if (CameraManager* cameras = CameraManager::Instance()) cameras->ActivateCamera(type);
}

}  // namespace

void GatesController::Reflect(engine::TypeInfo<GatesController>& t) {
    // The strings are the names under which scenes can bind these methods, so a name changed here
    // has to change in the scenes' bindings too.
    t.Field("m_campGates", &GatesController::m_campGates)
        .Field("m_endGates", &GatesController::m_endGates)
        .Field("m_baseBottomGates", &GatesController::m_baseBottomGates)
        .Method("OpenEndGates", &GatesController::OpenEndGates)
        .Method("CloseEndGates", &GatesController::CloseEndGates)
        .Method("CampGatesOnTriggerEnter", &GatesController::CampGatesOnTriggerEnter)
        .Method("CampGatesOnTriggerExit", &GatesController::CampGatesOnTriggerExit)
        .Method("CampAreaOnTriggerEnter", &GatesController::CampAreaOnTriggerEnter)
        .Method("EnemyAreaOnTriggerEnter", &GatesController::EnemyAreaOnTriggerEnter);
}

bool GatesController::IsPlayer(const engine::Collider2D* other) {
    // Null counts as not the player and has to be tested first, since the layer is read through
    // the collider.
    return other &&
           other->GetGameObject()->GetLayer() == engine::Layers::NameToLayer(GameTagsLayers::LAYER_PLAYER);
}

void GatesController::Awake() {
    // The subscription ends with this component: a stage that is gone no longer closes its gates.
    m_gameStarted = GameplayEvents::GameStarted.Subscribe(GetLifeToken(), [this] { OnGameStarted(); });
}

void GatesController::OnGameStarted() {
    Gates* bottom = m_baseBottomGates.Get();
    // Gates that are already closed are left alone, so no needless slide starts.
    if (bottom && bottom->IsOpen()) bottom->CloseGate(false);
}

void GatesController::OpenEndGates() {
    if (Gates* gates = m_endGates.Get()) gates->OpenGate(false);
}

void GatesController::CloseEndGates() {
    if (Gates* gates = m_endGates.Get()) gates->CloseGate(false);
}

void GatesController::CampGatesOnTriggerEnter(engine::Collider2D* other) {
    if (!IsPlayer(other)) return;
    if (Gates* gates = m_campGates.Get()) gates->OpenGate(false);
}

void GatesController::CampGatesOnTriggerExit(engine::Collider2D* other) {
    if (!IsPlayer(other)) return;
    if (Gates* gates = m_campGates.Get()) gates->CloseGate(false);
}

void GatesController::CampAreaOnTriggerEnter(engine::Collider2D* other) {
    if (!IsPlayer(other)) return;
    // The areas have no exit handler: entering one is what reports the other as left. Both events
    // therefore go out on each entry, one true and one false.
    GameplayEvents::SendCampAreaEvent(true);
    GameplayEvents::SendEnemyAreaEvent(false);
    ActivateCamera(GameEnums::CameraType::FOLLOW_CAMP);
}

void GatesController::EnemyAreaOnTriggerEnter(engine::Collider2D* other) {
    if (!IsPlayer(other)) return;
    // The camp event goes first here too, so on this side the old area is reported left before the
    // new one is entered; on entering the camp it is the reverse.
    GameplayEvents::SendCampAreaEvent(false);
    GameplayEvents::SendEnemyAreaEvent(true);
    ActivateCamera(GameEnums::CameraType::FOLLOW_ENEMIES);
}
