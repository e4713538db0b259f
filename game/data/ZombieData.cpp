/*
 * Maps a zombie type's authored fields and refuses records the crowd could not place or draw. The
 * checks run in order and the first failure throws, so a record with several mistakes reports them
 * one load at a time. The damage, zombieCurrencyData and outlineMaterial fields are not checked.
 */
#include "game/data/ZombieData.h"

#include <cmath>
#include <string>

#include "game/data/ZombieCurrencyData.h"
#include "platform/engine/Error.h"
#include "platform/engine/TypeInfo.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

void ZombieData::Reflect(engine::TypeInfo<ZombieData>& t) {
    t.Field("maxHealth", &ZombieData::maxHealth)
        .Field("damage", &ZombieData::damage)
        .Field("hitTime", &ZombieData::hitTime)
        .Field("zombieCurrencyData", &ZombieData::zombieCurrencyData)
        .Field("mesh", &ZombieData::mesh)
        .Field("material", &ZombieData::material)
        .Field("outlineMaterial", &ZombieData::outlineMaterial)
        .Field("radius", &ZombieData::radius)
        .Field("animationSpeed", &ZombieData::animationSpeed);
}

void ZombieData::OnLoaded() {
    // Written as a negated "above 0" so that NaN is refused too; a plain radius <= 0 test would
    // let it through.
    if (!(radius > 0.0f))
        throw engine::Error("ZombieData: radius must be above 0, found " + std::to_string(radius));
    if (!(animationSpeed > 0.0f)) {
        throw engine::Error("ZombieData: animationSpeed must be above 0, found " +
                            std::to_string(animationSpeed));
    }
    if (maxHealth < 0.0f) throw engine::Error("ZombieData: maxHealth must not be negative");
    if (hitTime < 0.0f) throw engine::Error("ZombieData: hitTime must not be negative");
    if (!mesh) throw engine::Error("ZombieData: mesh is missing");
    // Calls into the mesh, so the missing-mesh check must come first.
    if (mesh->GetBlendShapeCount() < 1) {
        throw engine::Error("ZombieData: mesh '" + mesh->GetResourcePath() + "' has no blend shape");
    }
    if (!material) throw engine::Error("ZombieData: material is missing");
}
