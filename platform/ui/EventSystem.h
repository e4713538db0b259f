#pragma once
#include <vector>

#include "platform/engine/FrameSystem.h"
#include "platform/engine/Ref.h"
#include "platform/engine/WorldService.h"
#include "platform/input/PointerEvent.h"
#include "platform/math/Vector2.h"
#include "platform/ui/UiSystem.h"

namespace engine {

class GameObject;
class World;

// The UI's pointer dispatch, run in the input step right after sampling. Each pointer event of
// the frame, in order, is routed to the topmost raycast target under it (the last one drawn):
//   press   - pointer-down handlers on the first object at or above the target that has one (or,
//             without one, the first click handler's object) receive the press; a press on
//             something that is not the selected selectable clears the selection first;
//   release - the pointer-up handlers of the object that received the press (wherever the pointer
//             is), then a click on it when the release is over that same object.
// Pointers are tracked by id, so several may be down at once.
class EventSystem : public WorldService, public FrameSystem {
public:
    static constexpr int INPUT_ORDER = 300;

    explicit EventSystem(World& world);
    ~EventSystem() override;

    // The event system of the current world (made on first use).
    static EventSystem& Current();

    GameObject* GetCurrentSelectedGameObject() const { return m_selected.Get(); }
    void SetSelectedGameObject(GameObject* object) { m_selected = object; }

    // The topmost raycast target under a point in screen pixels, or null.
    GameObject* Raycast(Vector2 screenPoint);
    // Whether the pointer's last position is over a raycast target.
    bool IsPointerOverGameObject(int pointerId = 0);

    // Routes one pointer event (SampleInput does this for the frame's events).
    void Dispatch(const PointerEvent& event);

    void SampleInput() override;
    void Shutdown() override;

private:
    struct PointerState {
        int id = 0;
        bool pressed = false;
        Vector2 position;
        Vector2 pressPosition;
        Ref<GameObject> press;
    };
    PointerState& StateOf(int pointerId);
    void Press(PointerState& state, Vector2 position);
    void Release(PointerState& state, Vector2 position);

    World& m_world;
    Ref<GameObject> m_selected;
    std::vector<PointerState> m_pointers;
    std::vector<UiSystem::Element> m_elements;
};

}  // namespace engine
