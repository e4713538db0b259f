/*
 * Turns trigger contacts into damage: OnZombieHit filters the collider, and the base class applies
 * a hit scaled by the BLADES_DAMAGE upgrade.
 */
#include "game/weapons/Blades.h"
#include "game/flow/UpgradeValues.h"

#include "game/zombies/Zombie.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TypeInfo.h"
#include "platform/physics/Collider2D.h"

void Blades::Reflect(engine::TypeInfo<Blades>& t) {
    t.Inherit<WeaponBase>().Method("OnZombieHit", &Blades::OnZombieHit);
}

void Blades::OnZombieHit(engine::Collider2D* other) {
    // A null collider or another tag ends here, before the component lookup; a tagged object
    // without a Zombie is ignored too.
    if (!other || other->GetGameObject()->GetTag() != "Zombie") return;
    if (Zombie* zombie = other->GetGameObject()->GetComponent<Zombie>()) HitEnemy(*zombie);
}

float Blades::GetBaseDamage() {
    return UpgradeValues::Current(GameEnums::UpgradeType::BLADES_DAMAGE);
}

void Blades::HitEnemy(Zombie& zombie) {
    WeaponBase::HitEnemy(zombie);
}
