#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "core/audio/AudioClipReference.h"
#include "core/facade/AudioAccess.h"
#include "core/facade/CoreAccess.h"
#include "core/facade/HapticsAccess.h"
#include "core/facade/Umbrella.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/RoutineHandle.h"

namespace BNGameSettings {
class GameSettings;
}

// The short way from game code to the services: every call reads the facade's accessor at that
// moment and forwards to it, so it answers defaults (or does nothing) before the boot made the
// service. Holds no state.
//
// Delayed and repeated calls run on the persistent CoroutineHelper, so they outlive the scene that
// asked for them. An action that belongs to an object is given with that object: it is held by
// reference and the call is skipped once the object is gone (a scene change destroyed it), so a
// pending call never reaches a dead object.
class Brenlo {
public:
    using Action = std::function<void()>;

    // --- save values (sub-key empty for none) ---
    static int32_t GetInt(const std::string& bucketKey, int32_t defaultValue, const std::string& subKey = "");
    static void SetInt(const std::string& bucketKey, int32_t value, const std::string& subKey = "");
    static float GetFloat(const std::string& bucketKey, float defaultValue, const std::string& subKey = "");
    static void SetFloat(const std::string& bucketKey, float value, const std::string& subKey = "");
    static bool GetBool(const std::string& bucketKey, bool defaultValue, const std::string& subKey = "");
    static void SetBool(const std::string& bucketKey, bool value, const std::string& subKey = "");
    static int64_t GetLong(const std::string& bucketKey, int64_t defaultValue,
                           const std::string& subKey = "");
    static void SetLong(const std::string& bucketKey, int64_t value, const std::string& subKey = "");
    static std::string GetString(const std::string& bucketKey, const std::string& defaultValue,
                                 const std::string& subKey = "");
    static void SetString(const std::string& bucketKey, const std::string& value,
                          const std::string& subKey = "");
    template <class T>
    static std::vector<T> GetList(const std::string& bucketKey, const std::string& subKey = "");
    template <class T>
    static void SetList(const std::string& bucketKey, const std::vector<T>& value,
                        const std::string& subKey = "");
    template <class K, class V>
    static std::map<K, V> GetDictionary(const std::string& bucketKey, const std::string& subKey = "");
    template <class K, class V>
    static void SetDictionary(const std::string& bucketKey, const std::map<K, V>& value,
                              const std::string& subKey = "");
    // Reads the integer (the default when absent), adds `increment`, stores and returns the sum.
    static int32_t IncrementAndSetInt(const std::string& bucketKey, int32_t defaultValue = 0,
                                      const std::string& subKey = "", int32_t increment = 1);
    // Writes every changed bucket and flushes the preferences store.
    static void Save();

    // --- sounds and haptics ---
    static void PlaySFX(const BNAudio::AudioClipReference* clipRef, uint64_t delay = 0, bool force = true,
                        bool looping = false, Action callback = {},
                        int channel = BNCore::AudioAccess::CHANNEL_SFX, float pitch = 1.0f);
    static void PlayMusic(const BNAudio::AudioClipReference* clipRef, uint64_t delay = 0, bool force = true,
                          bool looping = false, Action callback = {},
                          int channel = BNCore::AudioAccess::CHANNEL_MUSIC, float pitch = 1.0f);
    static void StopSFX(int channel = BNCore::AudioAccess::CHANNEL_SFX);
    static BNAudio::AudioChannel* GetChannel(int channel);
    static void PlayOneShotSFX(std::shared_ptr<engine::AudioClip> clip, float volume = 1.0f,
                               int channel = BNCore::AudioAccess::CHANNEL_SFX, float pitch = 1.0f);
    // The reference's clip at its volume × `volume`; nothing for a missing reference or clip.
    static void PlayOneShotSFX(const BNAudio::AudioClipReference* clipRef, float volume = 1.0f,
                               int channel = BNCore::AudioAccess::CHANNEL_SFX, float pitch = 1.0f);
    // One entry of the list, picked uniformly, as PlayOneShotSFX; an empty list plays nothing.
    static void PlayRandomOneShotSFX(const std::vector<BNAudio::AudioClipReference>& clips,
                                     float volume = 1.0f, int channel = BNCore::AudioAccess::CHANNEL_SFX,
                                     float pitch = 1.0f);
    static void SetChannelVolume(int channel, float volume);
    static void SetChannelVolumeInTime(int channel, float volume, float time);
    static void TriggerHaptics(BNHaptics::HapticType type);
    static void TriggerHapticsBurst(
        int hapticBurstAmount = 15, float timeBetweenHapticsBurst = 0.1f,
        BNHaptics::HapticType hapticType = BNCore::HapticsAccess::DEFAULT_BURST_TYPE,
        bool useRealTime = false, Action onComplete = {});

    // --- other services ---
    static BNGameSettings::GameSettings* GetGameSettings();
    static bool CheckCanPlay(Action closeCallback = {});
    static bool IsInAirplaneMode();
    // Counts a play in the use statistics; nothing without them.
    static void RecordNewPlay();
    static void ShowPopUpInfo(Action closedCallback,
                              std::optional<std::string> overrideBodyText = std::nullopt);
    // No adverts in this build: success (or finished) is called at once; fail never is.
    static void ShowRewardAd(const std::string& location, Action success, Action fail = {});
    static void ShowInterstitialAd(const std::string& location, Action finished = {});
    static void EnableBannerAds(bool enabled);
    static void ShowRateUs();
    // Adds one to the session's count of offered rewarded adverts (an analytics event).
    static void IncreaseRewardAdOfferedCount();

    // --- delayed and repeated calls ---
    // Calls `action` after `delay` seconds of game time (0 means the next frame, never at once).
    static engine::RoutineHandle Invoke(Action action, float delay);
    // The same for an action of `owner`: skipped when the owner is gone by then.
    template <class T>
    static engine::RoutineHandle Invoke(T* owner, std::type_identity_t<std::function<void(T&)>> action,
                                        float delay);
    // Waits `delay`, then calls `action` every `repeatRate` seconds. A positive `repetitions` calls it
    // that many times (the routine ends one `repeatRate` after the last call); 0 or a negative value
    // repeats until the returned routine is stopped.
    static engine::RoutineHandle InvokeRepeating(Action action, float delay, float repeatRate,
                                                 int repetitions = -1);
    // The same for an action of `owner`: it ends once the owner is gone.
    template <class T>
    static engine::RoutineHandle InvokeRepeating(T* owner,
                                                 std::type_identity_t<std::function<void(T&)>> action,
                                                 float delay, float repeatRate, int repetitions = -1);
    // Cancels a pending call started by Invoke or InvokeRepeating.
    static void StopInvoke(engine::RoutineHandle handle);

private:
    // `alive` answers whether the action may still run; the routine ends at the first false.
    using Guard = std::function<bool()>;
    static engine::RoutineHandle Start(Action action, Guard alive, float delay, float repeatRate,
                                       int repetitions, bool repeating);
    static BNCore::CoreAccess* Core();
};

template <class T>
std::vector<T> Brenlo::GetList(const std::string& bucketKey, const std::string& subKey) {
    BNCore::CoreAccess* core = Core();
    return core ? core->GetList<T>(bucketKey, subKey) : std::vector<T>{};
}

template <class T>
void Brenlo::SetList(const std::string& bucketKey, const std::vector<T>& value, const std::string& subKey) {
    if (BNCore::CoreAccess* core = Core()) core->SetList<T>(bucketKey, value, subKey);
}

template <class K, class V>
std::map<K, V> Brenlo::GetDictionary(const std::string& bucketKey, const std::string& subKey) {
    BNCore::CoreAccess* core = Core();
    return core ? core->GetDictionary<K, V>(bucketKey, subKey) : std::map<K, V>{};
}

template <class K, class V>
void Brenlo::SetDictionary(const std::string& bucketKey, const std::map<K, V>& value,
                           const std::string& subKey) {
    if (BNCore::CoreAccess* core = Core()) core->SetDictionary<K, V>(bucketKey, value, subKey);
}

template <class T>
engine::RoutineHandle Brenlo::Invoke(T* owner, std::type_identity_t<std::function<void(T&)>> action,
                                     float delay) {
    engine::Ref<T> ref(owner);
    return Start(
        [ref, action = std::move(action)] {
            if (T* alive = ref.Get()) action(*alive);
        },
        [ref] { return static_cast<bool>(ref); }, delay, 0.0f, 1, false);
}

template <class T>
engine::RoutineHandle Brenlo::InvokeRepeating(T* owner, std::type_identity_t<std::function<void(T&)>> action,
                                              float delay, float repeatRate, int repetitions) {
    engine::Ref<T> ref(owner);
    return Start(
        [ref, action = std::move(action)] {
            if (T* alive = ref.Get()) action(*alive);
        },
        [ref] { return static_cast<bool>(ref); }, delay, repeatRate, repetitions, true);
}
