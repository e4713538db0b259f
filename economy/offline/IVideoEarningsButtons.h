#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "settings/remote/VideoRewardButtonSettings.h"

// The row of reward-multiplier buttons under a reward popup, as the economy's popups drive it. The
// game's buttons component implements it; a popup finds it on the object its template names.
class IVideoEarningsButtons {
public:
    // Which button was pressed; the number is also the reward multiplier.
    enum class ButtonTypePressed : int { COLLECT = 1, DOUBLE = 2, TRIPLE = 3 };
    using ClickedCallback = std::function<void(ButtonTypePressed)>;
    using SuccessCallback = std::function<void(ButtonTypePressed, int)>;
    using FailedCallback = std::function<void()>;

    virtual ~IVideoEarningsButtons() = default;

    // Starts the buttons: the collect button and the double or triple offer appear after their
    // delays; a press calls `onButtonClicked`, then `onVideoSuccess` with the multiplier.
    // `claimDelayOverrideSeconds` above 0 replaces the collect delay of the settings.
    virtual void Config(
        int64_t amount,
        std::shared_ptr<const BNGameSettings::GameSettings::VideoRewardButtonSettings> settings,
        ClickedCallback onButtonClicked, SuccessCallback onVideoSuccess, bool forceTriple,
        FailedCallback onAdFailed, float claimDelayOverrideSeconds) = 0;
};
