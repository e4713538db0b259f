/*
 * Starts the game on the first level-generated event and ignores later ones, since exchange sets
 * the flag and returns its old value.
 */
#include "apps/rotharvester/PlayStartStandIn.h"

#include <utility>

#include "game/events/GameplayEvents.h"
#include "game/flow/GameManager.h"
#include "platform/engine/World.h"

PlayStartStandIn::PlayStartStandIn(engine::World&) {
    m_levelGenerated = GameplayEvents::LevelGeneratedEvent.Subscribe([this] {
        if (std::exchange(m_gameStarted, true)) return;
        if (GameManager* game = GameManager::Instance()) game->StartGame();
    });
}
