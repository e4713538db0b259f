#pragma once
#include <cstdint>
#include <vector>

#include "framework/ghosts/GhostData.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace BNGameplay {

// The object a ghost player replays a recording into.
class IGhostPlayer {
public:
    virtual ~IGhostPlayer() = default;
    // `metadata` is that of the last frame whose events fired in this step, or none.
    virtual void SetRecordData(engine::Vector3 position, engine::Quaternion rotation,
                               const std::vector<GhostMetadata>* metadata) = 0;
    virtual void TriggerEvent(int32_t recordedEvent, const std::vector<GhostMetadata>& metadata) = 0;
    virtual void Finish() = 0;
    virtual bool IsMoving() const = 0;
    virtual float RubberBandingValue() const = 0;
};

}  // namespace BNGameplay
