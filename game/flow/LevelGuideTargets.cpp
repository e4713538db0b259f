/*
 * Keeps one controller handle per world, written by whichever controller registers last and read
 * back by the guides.
 */
#include "game/flow/LevelGuideTargets.h"

#include "game/flow/LevelController.h"
#include "platform/engine/Ref.h"
#include "platform/engine/World.h"
#include "platform/engine/WorldService.h"

namespace {

// Per world, so no test sees another's controller.
class GuideTargetsState : public engine::WorldService {
public:
    explicit GuideTargetsState(engine::World&) {}
    engine::Ref<LevelController> m_controller;
};

}  // namespace

namespace LevelGuideTargets {

void Register(LevelController* controller) {
    engine::World::Require().Service<GuideTargetsState>().m_controller = controller;
}

// Unlike Register, this accepts having no current world and gives null. The handle also reads as
// null once its controller is destroyed.
LevelController* Current() {
    engine::World* world = engine::World::Current();
    if (!world) return nullptr;
    const GuideTargetsState* state = world->FindService<GuideTargetsState>();
    return state ? state->m_controller.Get() : nullptr;
}

}  // namespace LevelGuideTargets
