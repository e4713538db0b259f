#pragma once
#include <memory>
#include <vector>

#include "platform/engine/FrameSystem.h"
#include "platform/engine/WorldService.h"
#include "platform/input/InputSource.h"

namespace engine {

class World;

// The pointer state of one world: sampled from its source at the start of the frame's input step,
// edges (down and up this frame) cleared at the end of the frame.
class InputSystem : public WorldService, public FrameSystem {
public:
    static constexpr int MAX_POINTERS = 16;
    struct Pointer {
        int id = 0;
        bool held = false;
        bool down = false;  // pressed this frame
        bool up = false;    // released this frame
        Vector2 position;
        Vector2 pressPosition;
    };

    explicit InputSystem(World& world);
    ~InputSystem() override;

    // Replaces the source (the window installs its SDL source; tests a scripted one). Null: none.
    void SetSource(std::shared_ptr<InputSource> source) { m_source = std::move(source); }
    // The scripted source, installed on first use.
    ScriptedInputSource& Script();

    // Null when the pointer has never been seen.
    const Pointer* Find(int pointerId) const;
    const std::vector<Pointer>& Pointers() const { return m_pointers; }
    // The events this frame's sampling applied, in order (the UI's pointer dispatch reads them).
    const std::vector<PointerEvent>& FrameEvents() const { return m_frameEvents; }

    void SampleInput() override;
    void EndFrame() override;

private:
    Pointer& Get(int pointerId);

    World& m_world;
    std::shared_ptr<InputSource> m_source;
    std::shared_ptr<ScriptedInputSource> m_script;
    std::vector<Pointer> m_pointers;
    std::vector<PointerEvent> m_frameEvents;
};

}  // namespace engine
