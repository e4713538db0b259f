/*
 * Registers six physics component types with the engine and, once per process, names the engine's
 * layers from the layer file. Registration runs on every call; a std::exception from the naming is
 * logged, not passed on.
 */
#include "platform/physics/PhysicsTypes.h"

#include <cstdlib>
#include <mutex>
#include <string>

#include "platform/engine/Log.h"
#include "platform/engine/ResourceCache.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/SphereCollider.h"

#ifndef RH_DEFAULT_ASSETS
#define RH_DEFAULT_ASSETS "assets"
#endif

namespace engine {

namespace {
// A current world's resource root wins, then a non-empty RH_ASSETS, then the built-in default.
std::string AssetsRoot() {
    if (World* world = World::Current()) return world->Resources().Root();
    const char* env = std::getenv("RH_ASSETS");
    return env && *env ? env : RH_DEFAULT_ASSETS;
}
}  // namespace

void RegisterPhysicsTypes() {
    TypeRegistry::Register<Rigidbody2D>();
    TypeRegistry::Register<BoxCollider2D>();
    TypeRegistry::Register<CircleCollider2D>();
    TypeRegistry::Register<Rigidbody>();
    TypeRegistry::Register<BoxCollider>();
    TypeRegistry::Register<SphereCollider>();

    static std::once_flag named;
    // The lambda catches load errors itself, so call_once counts a failed load as done and does
    // not retry it.
    std::call_once(named, [] {
        try {
            if (const auto layers = PhysicsLayers::Load(AssetsRoot())) layers->DefineNames();
        } catch (const std::exception& e) {
            Log::Error(e.what());
        }
    });
}

}  // namespace engine
