/*
 * Turns a kill into a head on screen: the game manager leads to the pool controller, which hands
 * out a visual by currency id, and that visual is spawned at the given position.
 */
#include "game/zombies/ZombieHeadDrop.h"

#include "game/data/ZombieCurrencyData.h"
#include "game/data/ZombieData.h"
#include "game/flow/GameManager.h"
#include "game/heads/EnemyCurrencyVisual.h"
#include "game/heads/EnemyCurrencyVisualPoolController.h"
#include "game/pools/GameManagerSlots.h"

namespace ZombieHeadDrop {

void Drop(const std::shared_ptr<ZombieData>& zombieData, engine::Vector3 position) {
    const GameManager* manager = ExistingGameManager();
    EnemyCurrencyVisualPoolController* heads =
        manager ? manager->GetEnemyCurrencyVisualPoolController() : nullptr;
    if (!heads || !zombieData || !zombieData->zombieCurrencyData) return;
    EnemyCurrencyVisual* head = heads->Get(zombieData->zombieCurrencyData->id);
    // A null from the pool ends the drop without a message.
    if (head) head->Spawn(zombieData->zombieCurrencyData, position, false);
}

}  // namespace ZombieHeadDrop
