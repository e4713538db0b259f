/*
 * Gives game code one short way to the services behind the Umbrella facade. Forwarding calls look
 * their accessor up afresh each time; when it is missing they return a default or null, or do
 * nothing, so they can be made before the boot. Delayed calls take another path: Invoke and
 * InvokeRepeating go through Start, which runs InvokeRoutine on the CoroutineHelper and returns
 * the handle that StopInvoke takes. The ad calls report their result at once, without any service.
 */
#include "core/brenlo/Brenlo.h"

#include <algorithm>
#include <utility>

#include "core/brenlo/CoroutineHelper.h"
#include "core/facade/GameSettingsAccess.h"
#include "platform/engine/Error.h"
#include "platform/engine/World.h"
#include "platform/math/Random.h"

namespace {

// The world is tested first, so Umbrella::Instance() is not called when there is no current world.
BNCore::Umbrella* Facade() {
    return engine::World::Current() ? &BNCore::Umbrella::Instance() : nullptr;
}

BNCore::AudioAccess* Audio() {
    BNCore::Umbrella* umbrella = Facade();
    return umbrella ? umbrella->Audio() : nullptr;
}

BNCore::HapticsAccess* Haptics() {
    BNCore::Umbrella* umbrella = Facade();
    return umbrella ? umbrella->Haptics() : nullptr;
}

// Parameters by value: the routine outlives the call that made it.
engine::Routine InvokeRoutine(Brenlo::Action action, std::function<bool()> alive, float delay,
                              float repeatRate, int repetitions, bool repeating) {
    co_await engine::WaitForSeconds{delay};
    if (!repeating) {
        // Tested after the wait, because whatever the guard watches may have gone during the
        // delay.
        if (alive()) action();
        co_return;
    }
    // A count of 0 or less repeats until the routine is stopped.
    const bool counted = repetitions > 0;
    // The count is tested after the wait, so the routine outlasts its last call by one interval.
    // With delay 1, repeatRate 0.5 and repetitions 3, the action runs at about 1.0, 1.5 and 2.0
    // seconds, and the routine ends at about 2.5.
    for (;;) {
        if (!alive()) co_return;
        action();
        if (counted) --repetitions;
        co_await engine::WaitForSeconds{repeatRate};
        if (counted && repetitions == 0) co_return;
    }
}

}  // namespace

BNCore::CoreAccess* Brenlo::Core() {
    BNCore::Umbrella* umbrella = Facade();
    return umbrella ? umbrella->Core() : nullptr;
}

// ---------------------------------------------------------------- save values

int32_t Brenlo::GetInt(const std::string& bucketKey, int32_t defaultValue, const std::string& subKey) {
    // The getters return the caller's default when there is no core accessor, so that result alone
    // does not show whether a value was stored.
    BNCore::CoreAccess* core = Core();
    return core ? core->GetInt(bucketKey, defaultValue, subKey) : defaultValue;
}

void Brenlo::SetInt(const std::string& bucketKey, int32_t value, const std::string& subKey) {
    // Without a core accessor the value is dropped silently; the other setters do the same.
    if (BNCore::CoreAccess* core = Core()) core->SetInt(bucketKey, value, subKey);
}

float Brenlo::GetFloat(const std::string& bucketKey, float defaultValue, const std::string& subKey) {
    BNCore::CoreAccess* core = Core();
    return core ? core->GetFloat(bucketKey, defaultValue, subKey) : defaultValue;
}

void Brenlo::SetFloat(const std::string& bucketKey, float value, const std::string& subKey) {
    if (BNCore::CoreAccess* core = Core()) core->SetFloat(bucketKey, value, subKey);
}

bool Brenlo::GetBool(const std::string& bucketKey, bool defaultValue, const std::string& subKey) {
    BNCore::CoreAccess* core = Core();
    return core ? core->GetBool(bucketKey, defaultValue, subKey) : defaultValue;
}

void Brenlo::SetBool(const std::string& bucketKey, bool value, const std::string& subKey) {
    if (BNCore::CoreAccess* core = Core()) core->SetBool(bucketKey, value, subKey);
}

int64_t Brenlo::GetLong(const std::string& bucketKey, int64_t defaultValue, const std::string& subKey) {
    BNCore::CoreAccess* core = Core();
    return core ? core->GetLong(bucketKey, defaultValue, subKey) : defaultValue;
}

void Brenlo::SetLong(const std::string& bucketKey, int64_t value, const std::string& subKey) {
    if (BNCore::CoreAccess* core = Core()) core->SetLong(bucketKey, value, subKey);
}

std::string Brenlo::GetString(const std::string& bucketKey, const std::string& defaultValue,
                              const std::string& subKey) {
    BNCore::CoreAccess* core = Core();
    return core ? core->GetString(bucketKey, defaultValue, subKey) : defaultValue;
}

void Brenlo::SetString(const std::string& bucketKey, const std::string& value, const std::string& subKey) {
    if (BNCore::CoreAccess* core = Core()) core->SetString(bucketKey, value, subKey);
}

// Returns the new value, not the old one: a stored 4 with increment 1 stores and returns 5.
// Without a core accessor, a default of 0 still returns 1 though nothing is stored. The sum must
// fit in int32_t.
int32_t Brenlo::IncrementAndSetInt(const std::string& bucketKey, int32_t defaultValue,
                                   const std::string& subKey, int32_t increment) {
    const int32_t value = GetInt(bucketKey, defaultValue, subKey) + increment;
    SetInt(bucketKey, value, subKey);
    return value;
}

void Brenlo::Save() {
    if (BNCore::CoreAccess* core = Core()) core->SaveBucketData();
}

// ---------------------------------------------------------------- sounds and haptics

void Brenlo::PlaySFX(const BNAudio::AudioClipReference* clipRef, uint64_t delay, bool force, bool looping,
                     Action callback, int channel, float pitch) {
    // Without an audio accessor the callback is dropped, not called, so game flow must not depend
    // on it alone. PlayMusic behaves the same way.
    if (BNCore::AudioAccess* audio = Audio())
        audio->PlaySFX(clipRef, delay, force, looping, std::move(callback), channel, pitch);
}

void Brenlo::PlayMusic(const BNAudio::AudioClipReference* clipRef, uint64_t delay, bool force, bool looping,
                       Action callback, int channel, float pitch) {
    if (BNCore::AudioAccess* audio = Audio())
        audio->PlayMusic(clipRef, delay, force, looping, std::move(callback), channel, pitch);
}

void Brenlo::StopSFX(int channel) {
    if (BNCore::AudioAccess* audio = Audio()) audio->Stop(channel);
}

// Callers must expect null, for instance before the audio step of the boot.
BNAudio::AudioChannel* Brenlo::GetChannel(int channel) {
    BNCore::AudioAccess* audio = Audio();
    return audio ? audio->GetChannel(channel) : nullptr;
}

void Brenlo::PlayOneShotSFX(std::shared_ptr<engine::AudioClip> clip, float volume, int channel, float pitch) {
    if (BNCore::AudioAccess* audio = Audio()) audio->PlayOneShotSFX(std::move(clip), volume, channel, pitch);
}

void Brenlo::PlayOneShotSFX(const BNAudio::AudioClipReference* clipRef, float volume, int channel,
                            float pitch) {
    // A null reference and a reference without a clip are both ignored, so an unset sound simply
    // stays silent.
    if (!clipRef || !clipRef->audioClip) return;
    // The two volumes multiply: a clip set to 0.5 and played at 0.8 sounds at 0.4.
    PlayOneShotSFX(clipRef->audioClip, clipRef->volume * volume, channel, pitch);
}

void Brenlo::PlayRandomOneShotSFX(const std::vector<BNAudio::AudioClipReference>& clips, float volume,
                                  int channel, float pitch) {
    // Has to come first: with no clips, size() - 1 below would wrap round to the largest size_t.
    if (clips.empty()) return;
    // With three clips the index is 0, 1 or 2. The clamp below would turn -1 into 0 and 3 into 2;
    // the lower bound is applied before the cast, since a negative int would become a huge size_t.
    const int index = engine::Random::Range(0, static_cast<int>(clips.size()));
    // Range's upper bound is exclusive; kept in bounds all the same.
    const size_t chosen = std::min(static_cast<size_t>(std::max(index, 0)), clips.size() - 1);
    PlayOneShotSFX(&clips[chosen], volume, channel, pitch);
}

void Brenlo::SetChannelVolume(int channel, float volume) {
    if (BNCore::AudioAccess* audio = Audio()) audio->SetChannelVolume(channel, volume);
}

void Brenlo::SetChannelVolumeInTime(int channel, float volume, float time) {
    if (BNCore::AudioAccess* audio = Audio()) audio->SetChannelVolumeInTime(channel, volume, time);
}

void Brenlo::TriggerHaptics(BNHaptics::HapticType type) {
    if (BNCore::HapticsAccess* haptics = Haptics()) haptics->Trigger(type);
}

// As with sounds, onComplete is not called when there is no haptics accessor.
void Brenlo::TriggerHapticsBurst(int hapticBurstAmount, float timeBetweenHapticsBurst,
                                 BNHaptics::HapticType hapticType, bool useRealTime, Action onComplete) {
    if (BNCore::HapticsAccess* haptics = Haptics())
        haptics->TriggerBurst(hapticBurstAmount, timeBetweenHapticsBurst, hapticType, useRealTime,
                              std::move(onComplete));
}

// ---------------------------------------------------------------- other services

BNGameSettings::GameSettings* Brenlo::GetGameSettings() {
    // Null can come from a missing world, a missing accessor or settings that the accessor does
    // not have.
    BNCore::Umbrella* umbrella = Facade();
    BNCore::GameSettingsAccess* settings = umbrella ? umbrella->GameSettings() : nullptr;
    return settings ? settings->GetGameSettings() : nullptr;
}

// Without a core accessor the answer is true, so play is not blocked, and closeCallback is not
// called.
bool Brenlo::CheckCanPlay(Action closeCallback) {
    BNCore::CoreAccess* core = Core();
    return core ? core->CheckForConnectionToPlay(std::move(closeCallback)) : true;
}

bool Brenlo::IsInAirplaneMode() {
    BNCore::CoreAccess* core = Core();
    return core && core->IsAirplaneMode();
}

void Brenlo::RecordNewPlay() {
    BNCore::CoreAccess* core = Core();
    // The use stats service is optional even when the core accessor exists, so both are tested.
    if (BNCore::IUseStatsManager* useStats = core ? core->GetUseStats() : nullptr) useStats->RecordANewPlay();
}

void Brenlo::ShowPopUpInfo(Action closedCallback, std::optional<std::string> overrideBodyText) {
    if (BNCore::CoreAccess* core = Core())
        core->ShowPopUpInfo(std::move(closedCallback), std::move(overrideBodyText));
}

void Brenlo::ShowRewardAd(const std::string&, Action success, Action) {
    // Success runs before this call returns, so the caller must have its state ready beforehand.
    // The last callback is never used.
    if (success) success();
}

void Brenlo::ShowInterstitialAd(const std::string&, Action finished) {
    if (finished) finished();
}

void Brenlo::EnableBannerAds(bool) {}

void Brenlo::ShowRateUs() {}

// ---------------------------------------------------------------- delayed and repeated calls

engine::RoutineHandle Brenlo::Invoke(Action action, float delay) {
    // The guard is always true, so the call is tied to no owner. Whatever the action captures must
    // live until it runs, or the caller must stop it through the handle.
    return Start(
        std::move(action), [] { return true; }, delay, 0.0f, 1, false);
}

engine::RoutineHandle Brenlo::InvokeRepeating(Action action, float delay, float repeatRate, int repetitions) {
    return Start(
        std::move(action), [] { return true; }, delay, repeatRate, repetitions, true);
}

void Brenlo::StopInvoke(engine::RoutineHandle handle) {
    // Exist is asked first, so Instance is not called when there is no helper; without one there
    // is nothing to stop.
    if (!BNCore::CoroutineHelper::Exist()) return;
    if (BNCore::CoroutineHelper* host = BNCore::CoroutineHelper::Instance()) host->Stop(handle);
}

engine::RoutineHandle Brenlo::Start(Action action, Guard alive, float delay, float repeatRate,
                                    int repetitions, bool repeating) {
    // An empty action is refused here, at the call that passed it, rather than failing inside the
    // routine after the delay. The guard is not checked, so it must be callable.
    if (!action) throw engine::Error("Brenlo: a delayed call needs an action");
    BNCore::CoroutineHelper* host = BNCore::CoroutineHelper::Instance();
    // Without a host the action never runs, and the caller gets a default handle.
    if (!host) return {};
    return host->Run(
        InvokeRoutine(std::move(action), std::move(alive), delay, repeatRate, repetitions, repeating));
}
