#include "framework/fades/SplashCoverHook.h"

#include <atomic>

namespace BNGameplay {

namespace {
// Process-wide rather than per world: it names a static hub member, which every world shares.
std::atomic<engine::Event<>*> s_levelGenerated{nullptr};
}  // namespace

void SplashCoverHook::SetLevelGeneratedEvent(engine::Event<>* levelGenerated) {
    s_levelGenerated.store(levelGenerated);
}

engine::Event<>* SplashCoverHook::GetLevelGeneratedEvent() {
    return s_levelGenerated.load();
}

}  // namespace BNGameplay
