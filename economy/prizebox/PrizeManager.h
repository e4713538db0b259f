#pragma once
#include <array>
#include <cstdint>
#include <functional>

#include "core/singletons/MonoSingleton.h"
#include "settings/remote/PrizeBoxSettings.h"

namespace engine {
template <class T>
class TypeInfo;
}

// Keys and prizes of the prize box: completed levels earn keys, and once enough are held the prize
// box popup offers its chests, filled from the remote prize table whose amounts grow with every
// visit. Without the remote prize-box settings the feature is off.
class PrizeManager : public BNCore::MonoSingleton<PrizeManager> {
public:
    using Callback = std::function<void()>;
    static constexpr int NUMBER_OF_PRIZES = 9;
    static constexpr int KEYS_NEEDED_FOR_UNLOCK = 3;

    static constexpr const char* PRIZE_BOX_KEYS = "prize_box_keys";
    static constexpr const char* PRIZE_BOX_CURRENT_INDEX = "prize_box_current_index";
    static constexpr const char* VISITS_TO_PRIZE_BOX_SCREEN = "visits_to_prize_box_screen";
    static constexpr const char* VISITS_TO_PRIZE_BOX_SCREEN_NO_COSMETIC =
        "visits_to_prize_box_screen_no_cosmetic";

    static void Reflect(engine::TypeInfo<PrizeManager>& t);

    // The remote prize-box settings; none when the document or its gameplay settings lack them.
    static const BNGameSettings::GameSettings::PrizeBoxSettings* Settings();
    // A repeat count from the remote settings, where less than 1 (an absent value reads 0) counts as 1
    // so that a position past the table's end always wraps back into it.
    static int32_t RepeatCount(int32_t remoteValue);
    // Wraps `index` back by `repeat` (at least 1) while it lies past `length` - 1, then clamps it into
    // the table; -1 for an empty table.
    static int32_t WrapIndex(int64_t index, int32_t length, int32_t repeat);

    bool IsEnabled() const;
    bool WillLevelGiveKey(int level) const;
    bool TryGiveKey(int level);
    int GetKeyCount() const;
    // The coins of the prize table at `index` (the last entries repeat past its end), scaled; 0 for
    // an empty or absent table.
    int GetWrappedPrize(int index) const;
    // The scalar times (the completed visits + 1) times `prizeAmount`, rounded half to even; never
    // below 0, so a negative remote amount takes no money.
    int GetPrizeAmountScaled(int prizeAmount) const;
    std::array<int, NUMBER_OF_PRIZES> GetNextUnlocks() const;
    // Opens the popup when it is enabled and enough keys are held (true). Answers false when a prize
    // box already shows (nothing else happens), and otherwise, when the popup could not be opened
    // (no root canvas) too, calls `callback` (when given) and keeps the keys.
    bool TryDoUnlockFlow(Callback callback);

protected:
    void Init() override {}
};
