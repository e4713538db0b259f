#include "game/zombies/ZombieHeadDrop.h"

namespace ZombieHeadDrop {

// The head pools come with the heads; until they are in the game a kill drops nothing.
void Drop(const std::shared_ptr<ZombieData>&, engine::Vector3) {}

}  // namespace ZombieHeadDrop
