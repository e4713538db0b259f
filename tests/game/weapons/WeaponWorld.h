/*
 * Prepares a world for weapon tests: it sets gun and bomb parameters, writes bullet and bomb
 * prefabs, and instantiates the pools that hand them out. Derived fixtures add their weapon on top
 * and call MakeZombie for targets, then step time.
 */
#pragma once
#include <memory>
#include <string>

#include "game/data/ZombieData.h"
#include "game/flow/GameManager.h"
#include "game/zombies/Zombie.h"
#include "platform/engine/Layers.h"
#include "platform/physics/CircleCollider2D.h"
#include "tests/game/car/CarWorld.h"

// The car's stage with a zombie to shoot at and the projectile pools of the game manager.
class WeaponWorld : public CarWorld {
protected:
    WeaponWorld() {
        auto config = ConfigParams::Instance();
        config->gunConfigParams.rotationTime = 0.2f;
        config->gunConfigParams.rotationAngle = 30.0f;
        config->gunConfigParams.range = 10.0f;
        config->gunConfigParams.bulletMovementTime = 0.1f;
        // With a single bomb the landing point is the one for index 0, 2 units along +x from the
        // launcher, so tests know where to put a target.
        config->bombConfigParams.spawnAmount = 1;
        config->bombConfigParams.spawnRadius = 2.0f;
        config->bombConfigParams.movementTime = 0.2f;
        config->bombConfigParams.explosionRange = 1.0f;
        WriteAsset("Resources/Tests/Bullet.prefab.json", R"({"id": 1, "name": "Bullet",
            "components": [{"type": "Bullet", "fields": {"m_model": {"ref": 2, "component": "Transform"}}}],
            "children": [{"id": 2, "name": "Model"}]})");
        WriteAsset("Resources/Tests/Bomb.prefab.json", R"({"id": 1, "name": "Bomb",
            "components": [{"type": "Bomb", "fields": {"m_model": {"ref": 2, "component": "Transform"}}}],
            "children": [{"id": 2, "name": "Model"}]})");
        // Each pool holds two projectiles of one kind. The templates name the prefabs written just
        // above.
        WriteAsset("Resources/Tests/Pools.prefab.json", R"({"id": 1, "name": "Pools", "components": [
            {"type": "BulletPoolController", "fields": {"m_datas": [
                {"m_bulletType": "GUN", "m_template": {"asset": "Tests/Bullet"}, "m_amount": 2}]}},
            {"type": "BombPoolController", "fields": {"m_datas": [
                {"m_bombType": "NORMAL", "m_template": {"asset": "Tests/Bomb"}, "m_amount": 2}]}}]})");
        GameManager::Instance()->Touch();  // the pools write themselves into its slots
        // Instantiated last, because the pools need the game manager to exist and their template
        // assets to be written.
        engine::Instantiate(engine::Resources::Load<engine::GameObject>("Tests/Pools"));
    }

    // A zombie of `health` that may be hit at any time, on the enemy layer.
    Zombie* MakeZombie(engine::Vector3 at, float health = 100.0f) {
        engine::GameObject* object = engine::GameObject::Create("Zombie");
        object->SetTag("Zombie");
        object->SetLayer(engine::Layers::NameToLayer("Enemy"));
        object->GetTransform()->SetPosition(at);
        // The zombie reaches 0.5 around its position: placed at x = 2 it spans 1.5 to 2.5.
        object->AddComponent<engine::CircleCollider2D>()->SetRadius(0.5f);
        // Every zombie gets its own data object, so setting one zombie's health cannot change
        // another's. It is filled in before Configure receives it.
        auto data = std::make_shared<ZombieData>();
        data->maxHealth = health;
        auto* zombie = object->AddComponent<Zombie>();
        zombie->Configure(data, 0, {});
        return zombie;
    }
};
