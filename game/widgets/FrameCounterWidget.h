#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace engine {
class Text;
template <class T>
class TypeInfo;
}  // namespace engine

// Shows "FPS: " and the frame rate averaged over the last 30 frames, measured on the wall clock.
class FrameCounterWidget : public engine::Behaviour {
public:
    static constexpr int MAX_SAMPLES = 30;

    static void Reflect(engine::TypeInfo<FrameCounterWidget>& t);

    // Newest first.
    const std::vector<float>& Samples() const { return m_fps; }
    // A number as "#.##" writes it: at most two decimals, no trailing zeros, no zero before the
    // point ("0.5" is ".5", 0 is empty).
    static std::string FormatHashes(float value);

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Ref<engine::Text> m_text;
    int64_t m_lastTime = 0;
    std::vector<float> m_fps;
};
