#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "game/data/ZombieData.h"
#include "game/weapons/Blades.h"
#include "game/weapons/WeaponManager.h"
#include "game/zombies/Zombie.h"
#include "platform/physics/CircleCollider2D.h"
#include "tests/game/car/CarWorld.h"

namespace {

class BladesTest : public CarWorld {
protected:
    BladesTest() { Flat("upgrade_blades_damage", 3.0f); }

    // A zombie of 10 health that may be hit every 0.5 s, tagged as the blades expect.
    engine::CircleCollider2D* MakeZombie(const char* tag = "Zombie") {
        engine::GameObject* object = engine::GameObject::Create("Zombie");
        object->SetTag(tag);
        auto* collider = object->AddComponent<engine::CircleCollider2D>();
        auto data = std::make_shared<ZombieData>();
        data->maxHealth = 10.0f;
        data->hitTime = 0.5f;
        object->AddComponent<Zombie>()->Configure(data, 0, {});
        return collider;
    }
    static Zombie* ZombieOf(engine::CircleCollider2D* collider) {
        return collider->GetGameObject()->GetComponent<Zombie>();
    }
};

TEST_F(BladesTest, ABladeHitDealsPowerTimesBladeDamageAtTheZombiesHitInterval) {
    auto* blades = engine::GameObject::Create("Blades")->AddComponent<Blades>();
    engine::CircleCollider2D* zombie = MakeZombie();
    Step(1, 0.6);  // past the first hit interval since the zombie was configured
    blades->OnZombieHit(zombie);
    EXPECT_FLOAT_EQ(ZombieOf(zombie)->GetCurrentHealth(), 10.0f - 2.0f * 3.0f);
    blades->OnZombieHit(zombie);  // inside the interval: ignored
    EXPECT_FLOAT_EQ(ZombieOf(zombie)->GetCurrentHealth(), 4.0f);
    Step(1, 0.6);
    blades->OnZombieHit(zombie);
    EXPECT_TRUE(ZombieOf(zombie)->IsDead());
    EXPECT_FALSE(zombie->GetGameObject()->IsActiveSelf());  // killed zombies leave the ground

    // A collider tagged otherwise, or a "Zombie" without the component, is ignored.
    engine::CircleCollider2D* other = MakeZombie("Untagged");
    Step(1, 0.6);
    blades->OnZombieHit(other);
    EXPECT_FLOAT_EQ(ZombieOf(other)->GetCurrentHealth(), 10.0f);
    engine::GameObject* bare = engine::GameObject::Create("Bare");
    bare->SetTag("Zombie");
    blades->OnZombieHit(bare->AddComponent<engine::CircleCollider2D>());
}

TEST_F(BladesTest, TheManagerAveragesEveryLiveWeaponOnce) {
    WeaponManager* manager = WeaponManager::Instance();
    EXPECT_TRUE(std::isnan(manager->GetAverageWeaponDamage()));  // no weapon yet
    auto* first = engine::GameObject::Create("Blades 1")->AddComponent<Blades>();
    manager->RegisterWeapon(first);  // already registered when created
    auto* second = engine::GameObject::Create("Blades 2")->AddComponent<Blades>();
    EXPECT_EQ(manager->GetAllWeapons().size(), 2u);
    EXPECT_FLOAT_EQ(manager->GetAverageWeaponDamage(), 6.0f);
    engine::Object::DestroyImmediate(second->GetGameObject());
    EXPECT_EQ(manager->GetAllWeapons().size(), 1u);
    manager->UnregisterWeapon(second);  // no longer there: nothing happens
    Flat("upgrade_car_power", 0.0f);    // already registered: the first registration stays
    EXPECT_FLOAT_EQ(first->GetTotalDamage(), 6.0f);
}

}  // namespace
