#pragma once
#include <vector>

#include "platform/engine/WorldService.h"

namespace engine {

class World;

// The player view's haptic feedback. A desktop has nothing to vibrate: each feedback is recorded
// (its feedback constant, in order) for tests and tools to read.
class HapticFeedback : public WorldService {
public:
    explicit HapticFeedback(World&) {}
    static HapticFeedback& Get();

    void Perform(int feedbackConstant) { m_performed.push_back(feedbackConstant); }
    const std::vector<int>& Performed() const { return m_performed; }
    void Clear() { m_performed.clear(); }

private:
    std::vector<int> m_performed;
};

}  // namespace engine
