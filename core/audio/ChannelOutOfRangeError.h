#pragma once
#include <string>

#include "platform/engine/Error.h"

namespace BNAudio {

// A channel number that names none of the audio manager's channels, where one is required.
class ChannelOutOfRangeError : public engine::Error {
public:
    ChannelOutOfRangeError(int channel, int count)
        : engine::Error("audio channel " + std::to_string(channel) + " is out of range (" +
                        std::to_string(count) + " channels)") {}
};

}  // namespace BNAudio
