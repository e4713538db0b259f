/*
 * Gives haptic pulses on direct calls, in timed bursts and on presses of selectable controls.
 * Direct calls and bursts end in HapticsManager::Trigger, which checks the back end, its support
 * and the player's switch; a press goes out through the facade's haptics handle instead. The
 * boot's service creates the component on a persistent object and looks it up again on each
 * forwarded call. Until Initialise has supplied a back end, triggers do nothing.
 */
#include "core/haptics/HapticsManager.h"

#include <cmath>
#include <utility>

#include "core/audio/ToggleEvents.h"
#include "core/boot/BootFactories.h"
#include "core/brenlo/Brenlo.h"
#include "core/facade/HapticsAccess.h"
#include "core/facade/Umbrella.h"
#include "core/haptics/HapticsAndroid.h"
#include "core/save/BucketHaptic.h"
#include "platform/engine/Error.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/TypeInfo.h"
#include "platform/engine/World.h"
#include "platform/input/Input.h"
#include "platform/math/Random.h"
#include "platform/math/RandomSource.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Selectable.h"

namespace BNHaptics {

void HapticsManager::Reflect(engine::TypeInfo<HapticsManager>&) {}

void HapticsManager::RegisterWithBoot(engine::World& world) {
    // The factory makes only the service; the component and its object come later, in the
    // service's Initialise.
    world.Service<BNCore::BootFactories>().Register<BNCore::IHapticsManager>(
        [] { return std::make_shared<HapticsManagerService>(); });
}

void HapticsManager::Initialise() {
    Initialise(std::make_unique<HapticsAndroid>());
}

void HapticsManager::Initialise(std::unique_ptr<HapticsBase> backend) {
    m_haptics = std::move(backend);
    // Must follow the move, because it asks the new back end; a null one gives false without being
    // called.
    m_supported = m_haptics && m_haptics->IsSupported();
}

bool HapticsManager::GetEnabled() const {
    return Brenlo::GetBool(BNCore::BucketHaptic::HAPTIC_ENABLED, true);
}

void HapticsManager::SetEnabled(bool enabled) {
    // The old value is not compared, so setting the same state twice saves and reports twice.
    Brenlo::SetBool(BNCore::BucketHaptic::HAPTIC_ENABLED, enabled);
    BNCore::ToggleEvents::SendToggled(ANALYTICS_CONTEXT, enabled);
}

void HapticsManager::Trigger(HapticType hapticType) {
    // The saved switch is read last, and again for each pulse: turning it off during a burst
    // silences the remaining pulses, while the pauses and onComplete still run.
    if (m_haptics && m_supported && GetEnabled()) m_haptics->Trigger(hapticType);
}

void HapticsManager::TriggerBurst(int hapticBurstAmount, float timeBetweenHapticsBurst, HapticType hapticType,
                                  bool useRealTime, std::function<void()> onComplete) {
    // A pause that is not a number would never end, and the burst with it.
    if (!std::isfinite(timeBetweenHapticsBurst))
        throw engine::Error("TriggerBurst: the time between pulses is not a finite number");
    // The spacing is checked before the count, so a NaN spacing throws even for a count of 0.
    if (hapticBurstAmount <= 0) {
        if (onComplete) onComplete();
        return;
    }
    StartCoroutine(
        Burst(hapticBurstAmount, timeBetweenHapticsBurst, hapticType, useRealTime, std::move(onComplete)));
}

// Parameters are taken by value because the coroutine outlives the call that starts it; references
// could dangle after the first co_await.
engine::Routine HapticsManager::Burst(int count, float spacing, HapticType type, bool useRealTime,
                                      std::function<void()> onComplete) {
    // Its own sequence, seeded from the game's, so a seeded run repeats its pauses.
    engine::RandomSource random(engine::Random::Source().NextUInt32());
    // The last pulse has its pause too: with count 3 and spacing 0.1 there are three pulses and
    // three pauses, and onComplete follows the third pause, not the third pulse.
    for (int i = 0; i < count; ++i) {
        Trigger(type);
        const double pause = static_cast<double>(spacing * random.NextFloat01());
        if (useRealTime)
            co_await engine::WaitForSecondsRealtime{pause};
        else
            co_await engine::WaitForSeconds{pause};
    }
    if (onComplete) onComplete();
}

void HapticsManager::Update() {
    // Input is tested first, so the saved switch is read only in a frame with a press.
    if (!engine::Input::GetMouseButtonDown(0) || !GetEnabled()) return;
    engine::GameObject* selected = engine::EventSystem::Current().GetCurrentSelectedGameObject();
    if (!selected || !selected->GetComponent<engine::Selectable>()) return;
    if (selected->CompareTag(DONT_TRIGGER_HAPTIC_TAG)) return;
    if (BNCore::HapticsAccess* haptics = BNCore::Umbrella::Instance().Haptics())
        haptics->Trigger(HapticType::SELECTION);
}

// ---------------------------------------------------------------- the boot's handle

void HapticsManagerService::Initialise() {
    // A repeated call while the component exists stops here, so no second object is made.
    if (m_manager) return;
    engine::GameObject* object = engine::GameObject::Create(HapticsManager::OBJECT_NAME);
    engine::Object::DontDestroyOnLoad(object);
    HapticsManager* manager = object->AddComponent<HapticsManager>();
    m_manager = manager;
    manager->Initialise();
}

void HapticsManagerService::Trigger(HapticType hapticType) {
    if (HapticsManager* manager = m_manager.Get()) manager->Trigger(hapticType);
}

void HapticsManagerService::TriggerBurst(int hapticBurstAmount, float timeBetweenHapticsBurst,
                                         HapticType hapticType, bool useRealTime,
                                         std::function<void()> onComplete) {
    // With no component the whole call is dropped and onComplete is not called, unlike a count of
    // 0, which calls it at once.
    if (HapticsManager* manager = m_manager.Get())
        manager->TriggerBurst(hapticBurstAmount, timeBetweenHapticsBurst, hapticType, useRealTime,
                              std::move(onComplete));
}

bool HapticsManagerService::GetSupported() const {
    HapticsManager* manager = m_manager.Get();
    return manager && manager->GetSupported();
}

bool HapticsManagerService::GetEnabled() const {
    HapticsManager* manager = m_manager.Get();
    return manager && manager->GetEnabled();
}

void HapticsManagerService::SetEnabled(bool enabled) {
    if (HapticsManager* manager = m_manager.Get()) manager->SetEnabled(enabled);
}

}  // namespace BNHaptics
