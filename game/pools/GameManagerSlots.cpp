/*
 * Asks for the manager instance only once one is known or found in the scene.
 */
#include "game/pools/GameManagerSlots.h"

#include "game/flow/GameManager.h"
#include "platform/engine/World.h"

GameManager* ExistingGameManager() {
    if (!GameManager::Exist() && !engine::World::Require().FindObjectOfType<GameManager>()) return nullptr;
    return GameManager::Instance();
}
