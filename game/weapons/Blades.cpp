#include "game/weapons/Blades.h"

#include "economy/upgrades/UpgradeManager.h"
#include "game/zombies/Zombie.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TypeInfo.h"
#include "platform/physics/Collider2D.h"

void Blades::Reflect(engine::TypeInfo<Blades>& t) {
    t.Inherit<WeaponBase>().Method("OnZombieHit", &Blades::OnZombieHit);
}

void Blades::OnZombieHit(engine::Collider2D* other) {
    if (!other || other->GetGameObject()->GetTag() != "Zombie") return;
    if (Zombie* zombie = other->GetGameObject()->GetComponent<Zombie>()) HitEnemy(*zombie);
}

float Blades::GetBaseDamage() {
    UpgradeManager* upgrades = UpgradeManager::Instance();
    return upgrades ? upgrades->GetValue("upgrade_blades_damage") : 0.0f;
}

void Blades::HitEnemy(Zombie& zombie) {
    WeaponBase::HitEnemy(zombie);
}
