#pragma once
#include <memory>

#include "platform/engine/Asset.h"

class ZombieCurrencyData;

namespace engine {
class Material;
class Mesh;
template <class T>
class TypeInfo;
}  // namespace engine

// One zombie type; the zombie areas list them in type order (0 red, 1 green, 2 blue).
// Authored as {"type": "ZombieData", "fields": {"maxHealth": 10, "hitTime": 0.3, "radius": 1.2,
// "zombieCurrencyData": {"asset": ...}, "mesh": {"asset": ...}, "material": {"asset": ...}, ...}}.
class ZombieData : public engine::Asset {
public:
    static void Reflect(engine::TypeInfo<ZombieData>& t);

    // Refuses, with the file named, what the crowd cannot place or draw: a radius or animation
    // speed of 0 or less (the spawn spacing and the animation period divide by them), a negative
    // maxHealth or hitTime, no mesh, a mesh without a blend shape, or no material.
    void OnLoaded() override;

    // Health of a fresh zombie; hits clamp health into 0 .. maxHealth.
    float maxHealth = 1.0f;
    // Zombies do not hurt the car; kept for the record.
    float damage = 0.0f;
    // Seconds between two hits that count on one zombie.
    float hitTime = 0.0f;
    std::shared_ptr<ZombieCurrencyData> zombieCurrencyData;
    // The animated mesh; its first blend shape holds the animation offsets.
    std::shared_ptr<engine::Mesh> mesh;
    // The crowd material, drawn instanced.
    std::shared_ptr<engine::Material> material;
    // Receives the same shader properties as `material`.
    std::shared_ptr<engine::Material> outlineMaterial;
    // Least distance between two zombies of this type at spawn, in world units.
    float radius = 1.0f;
    // Animation cycles per second.
    float animationSpeed = 2.0f;
};
