/*
 * Connects the animation module to two engine registries. The type registry learns its components
 * and assets, and the resource cache learns which reader turns a file's bytes into an asset,
 * chosen by file name ending.
 */
#include "platform/anim/AnimTypes.h"

#include "platform/anim/AnimationClip.h"
#include "platform/anim/AnimationClipReader.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/AnimatorControllerReader.h"
#include "platform/anim/TimelinePlayer.h"
#include "platform/anim/VideoPlayer.h"
#include "platform/engine/ResourceCache.h"
#include "platform/engine/TypeInfo.h"
#include "platform/engine/TypeRegistry.h"

namespace engine {

void RegisterAnimTypes() {
    TypeRegistry::Register<Animator>();
    TypeRegistry::Register<TimelinePlayer>();
    TypeRegistry::Register<VideoPlayer>();
    TypeRegistry::Register<AnimationClip>();
    TypeRegistry::Register<AnimatorController>();
    // Both endings share ".json", so the part before it tells clips from controllers. The loaders
    // return the base Asset pointer, which gives both the same signature.
    ResourceCache::RegisterLoader(".anim.json",
                                  [](const std::string& file, const std::vector<uint8_t>& bytes) {
                                      return std::shared_ptr<Asset>(AnimationClipReader::Load(file, bytes));
                                  });
    ResourceCache::RegisterLoader(
        ".controller.json", [](const std::string& file, const std::vector<uint8_t>& bytes) {
            return std::shared_ptr<Asset>(AnimatorControllerReader::Load(file, bytes));
        });
}

}  // namespace engine
