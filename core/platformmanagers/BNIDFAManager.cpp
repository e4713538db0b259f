/*
 * Answers questions about the tracking prompt from two saved booleans and reports completion as
 * soon as Initialise runs. Saved answers count only where the device settings report a hard
 * prompt, so a rejection needs the prompt, the answered flag and a stored refusal together.
 */
#include "core/platformmanagers/BNIDFAManager.h"

#include <memory>

#include "core/boot/BootFactories.h"
#include "core/brenlo/Brenlo.h"
#include "core/events/CoreEvents.h"
#include "core/facade/Umbrella.h"
#include "platform/engine/World.h"

namespace BNCore::IDFA {

namespace {
// A missing world, core or device service counts as no prompt. The world is tested first, so
// Umbrella isn't asked without one.
bool HardPromptAvailable() {
    CoreAccess* core = engine::World::Current() ? Umbrella::Instance().Core() : nullptr;
    IDeviceSettingsManager* device = core ? core->GetDeviceSettingsManager() : nullptr;
    return device && device->IsIDFAHardPopUpAvailable();
}
}  // namespace

void BNIDFAManager::RegisterWithBoot(engine::World& world) {
    world.Service<BootFactories>().Register<IIDFAManager>([] { return std::make_shared<BNIDFAManager>(); });
}

void BNIDFAManager::Initialise(CoreUIInterface*, IDeviceSettingsManager*) {
    CoreEvents::SendOnIDFACompleted();
}

bool BNIDFAManager::IsIDFAAnswered() const {
    return HardPromptAvailable() && Brenlo::GetBool(IDFA_HARD_ANSWERED, false);
}

bool BNIDFAManager::IsIDFARejected() const {
    // With true as the default, an answer that has no stored acceptance doesn't count as a
    // refusal.
    return IsIDFAAnswered() && !Brenlo::GetBool(IDFA_HARD_ACCEPTED, true);
}

}  // namespace BNCore::IDFA
