#pragma once
#include <cstdint>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"

namespace BNCore {

// Saves the changed buckets every m_autoSaveEveryXMs of unscaled time: each frame adds the
// unscaled frame time, and once the total is strictly greater than the period it restarts from 0,
// raises AutoSaveEvent (so listeners can store their latest state first) and saves.
class AutoSaveManager : public engine::Behaviour {
public:
    static constexpr int64_t DEFAULT_AUTO_SAVE_EVERY_X_MS = 10000;

    // Raised just before each auto-save.
    static engine::Event<>& AutoSaveEvent();

    int64_t GetAutoSaveEveryXMs() const { return m_autoSaveEveryXMs; }
    // Read when the component starts.
    void SetAutoSaveEveryXMs(int64_t ms) { m_autoSaveEveryXMs = ms; }

    static void Reflect(engine::TypeInfo<AutoSaveManager>& t);

protected:
    void Start() override;
    void Update() override;

private:
    int64_t m_autoSaveEveryXMs = DEFAULT_AUTO_SAVE_EVERY_X_MS;
    float m_autoSaveTimer = 0.0f;
    float m_autoSaveTimeSeconds = 0.0f;
};

}  // namespace BNCore
