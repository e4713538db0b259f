/*
 * Decides when keys are earned, turns the remote prize table into nine coin amounts, and opens the
 * popup with them. Key count, table position and visit count are read from stored integers on each
 * call, so nothing is cached here. TryDoUnlockFlow ties it together: it checks the keys, shows the
 * popup, then configures it with GetNextUnlocks.
 */
#include "economy/prizebox/PrizeManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/brenlo/Brenlo.h"
#include "core/ui/PopUpBase.h"
#include "economy/prizebox/PopUpPrizeBox.h"
#include "platform/engine/Log.h"
#include "platform/engine/TypeInfo.h"
#include "settings/remote/GameplaySettings.h"

using PrizeBoxSettings = BNGameSettings::GameSettings::PrizeBoxSettings;

void PrizeManager::Reflect(engine::TypeInfo<PrizeManager>&) {}

// The pointer is borrowed from the gameplay settings, which keep ownership; callers here fetch it
// afresh and test it for null.
const PrizeBoxSettings* PrizeManager::Settings() {
    BNGameSettings::GameSettings* settings = Brenlo::GetGameSettings();
    if (!settings || !settings->gameplaySettings) return nullptr;
    return settings->gameplaySettings->prizeBoxSettings.get();
}

int32_t PrizeManager::RepeatCount(int32_t remoteValue) {
    return std::max<int32_t>(remoteValue, 1);
}

int32_t PrizeManager::WrapIndex(int64_t index, int32_t length, int32_t repeat) {
    if (length <= 0) return -1;
    const int64_t last = length - 1;
    // With length 12 and repeat 3, index 14 goes back one step to 11 and index 15 two steps to 9,
    // so the last three entries cycle. A repeat larger than the table can overshoot below 0, which
    // the clamp turns into 0.
    const int64_t step = RepeatCount(repeat);
    // The loop of subtractions in closed form: a far position costs no more than a near one.
    if (index > last) index -= ((index - last + step - 1) / step) * step;
    return static_cast<int32_t>(std::clamp<int64_t>(index, 0, last));
}

bool PrizeManager::IsEnabled() const {
    const PrizeBoxSettings* settings = Settings();
    return settings && settings->enabled;
}

bool PrizeManager::WillLevelGiveKey(int level) const {
    const PrizeBoxSettings* settings = Settings();
    // IsEnabled is false without settings, so it must come before the read of giveKeyEveryX. Level
    // 0 would divide evenly by anything, and a zero interval would divide by zero. With an
    // interval of 3, level 6 gives a key and level 7 does not.
    if (!IsEnabled() || level == 0 || settings->giveKeyEveryX == 0) return false;
    return level % settings->giveKeyEveryX == 0;
}

bool PrizeManager::TryGiveKey(int level) {
    if (!WillLevelGiveKey(level)) return false;
    // Levels already rewarded are not remembered: each call for a qualifying level adds a key.
    Brenlo::IncrementAndSetInt(PRIZE_BOX_KEYS, 0);
    return true;
}

int PrizeManager::GetKeyCount() const {
    return Brenlo::GetInt(PRIZE_BOX_KEYS, 0);
}

int PrizeManager::GetWrappedPrize(int index) const {
    const PrizeBoxSettings* settings = Settings();
    if (!settings || !settings->prizeOrder || settings->prizeOrder->empty()) return 0;
    const std::vector<int32_t>& table = *settings->prizeOrder;
    const int32_t i = WrapIndex(index, static_cast<int32_t>(table.size()), settings->repeatLastXPrizeOrder);
    return GetPrizeAmountScaled(table[static_cast<size_t>(i)]);
}

int PrizeManager::GetPrizeAmountScaled(int prizeAmount) const {
    const PrizeBoxSettings* settings = Settings();
    const float scalar = settings ? settings->prizeOrderScalar : 1.0f;
    // With scalar 1.5, 2 visits and an amount of 25 this gives 1.5 * 3 * 25 = 112.5, which rounds
    // to 112.
    const int32_t visits = Brenlo::GetInt(VISITS_TO_PRIZE_BOX_SCREEN, 0);
    // In single precision, as the amounts have always been computed; rint rounds halves to even.
    const float scaled =
        scalar * static_cast<float>(static_cast<int64_t>(visits) + 1) * static_cast<float>(prizeAmount);
    if (!(scaled > 0.0f)) return 0;  // negative, zero or not a number
    const float rounded = std::nearbyint(scaled);
    // The largest int becomes 2147483648 as a float, so >= catches each value, infinity included,
    // that the cast below could not hold.
    if (rounded >= static_cast<float>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    return static_cast<int>(rounded);
}

std::array<int, PrizeManager::NUMBER_OF_PRIZES> PrizeManager::GetNextUnlocks() const {
    const int start = Brenlo::GetInt(PRIZE_BOX_CURRENT_INDEX, 0);
    std::array<int, NUMBER_OF_PRIZES> unlocks{};
    for (int i = 0; i < NUMBER_OF_PRIZES; ++i) {
        // Added in 64 bits and then capped, so a stored index near the int limit cannot overflow.
        const int64_t position = static_cast<int64_t>(start) + i;
        unlocks[static_cast<size_t>(i)] =
            GetWrappedPrize(static_cast<int>(std::min<int64_t>(position, std::numeric_limits<int>::max())));
    }
    return unlocks;
}

bool PrizeManager::TryDoUnlockFlow(Callback callback) {
    if (PopUpPrizeBox::IsShowing()) return false;
    if (IsEnabled() && GetKeyCount() >= KEYS_NEEDED_FOR_UNLOCK) {
        // The callback is passed on as a copy, so it can still be called below if no popup comes
        // up.
        if (PopUpPrizeBox* popup =
                BNCore::PopUpBase::ShowPopup<PopUpPrizeBox>(PopUpPrizeBox::PREFAB_NAME, callback)) {
            popup->Config(GetNextUnlocks());
            return true;
        }
        engine::Log::Warning(
            "PrizeManager: the prize box could not be shown (no root canvas or template); keys kept");
    }
    if (callback) callback();
    return false;
}
