#pragma once
#include <memory>

#include "platform/math/Vector3.h"

class ZombieData;

// Drops the head of a killed zombie of `zombieData`'s type at `position`, from the head pools of
// the game manager. Nothing drops while no head pool is registered, for an unknown currency, or
// for a currency without a material.
namespace ZombieHeadDrop {
void Drop(const std::shared_ptr<ZombieData>& zombieData, engine::Vector3 position);
}
