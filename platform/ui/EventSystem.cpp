#include "platform/ui/EventSystem.h"

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/IPointerUpHandler.h"
#include "platform/ui/Selectable.h"

namespace engine {

namespace {
// A handler counts while it is a live, enabled behaviour on an active object.
template <class I>
bool Handles(I* handler) {
    const auto* behaviour = dynamic_cast<const Behaviour*>(handler);
    return !behaviour || behaviour->IsActiveAndEnabled();
}

// The first object from `start` up through its parents with a live handler of I.
template <class I>
GameObject* FindHandler(GameObject* start) {
    for (Transform* t = start ? start->GetTransform() : nullptr; t; t = t->GetParent()) {
        GameObject* object = t->GetGameObject();
        for (I* handler : object->GetComponents<I>()) {
            if (Handles(handler)) return object;
        }
    }
    return nullptr;
}

// Calls every live handler of I on `target`; false when there was none.
template <class I, class F>
bool Execute(World& world, GameObject* target, const char* what, F&& call) {
    if (!target || !target->IsAlive()) return false;
    bool any = false;
    for (I* handler : target->GetComponents<I>()) {
        if (!Handles(handler)) continue;
        any = true;
        world.Guard(dynamic_cast<const Behaviour*>(handler), what, [&] { call(*handler); });
    }
    return any;
}

// Execute on the first object from `start` upwards that handles I; that object, or null.
template <class I, class F>
GameObject* ExecuteHierarchy(World& world, GameObject* start, const char* what, F&& call) {
    for (Transform* t = start ? start->GetTransform() : nullptr; t; t = t->GetParent()) {
        if (Execute<I>(world, t->GetGameObject(), what, call)) return t->GetGameObject();
    }
    return nullptr;
}
}  // namespace

EventSystem::EventSystem(World& world) : m_world(world) {
    // Sampling runs before the dispatch; make sure there is something to sample.
    m_world.Service<InputSystem>();
    m_world.AddSystem(this, INPUT_ORDER);
}

EventSystem::~EventSystem() {
    m_world.RemoveSystem(this);
}

EventSystem& EventSystem::Current() {
    return World::Require().Service<EventSystem>();
}

GameObject* EventSystem::Raycast(Vector2 screenPoint) {
    m_world.Service<UiSystem>().CollectElements(m_elements);
    for (auto it = m_elements.rbegin(); it != m_elements.rend(); ++it) {
        const Graphic* graphic = it->graphic;
        if (it->blocksRaycasts && graphic->GetRaycastTarget() && graphic->Raycast(screenPoint)) {
            return graphic->GetGameObject();
        }
    }
    return nullptr;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) {
    const auto* input = m_world.FindService<InputSystem>();
    const InputSystem::Pointer* pointer = input ? input->Find(pointerId) : nullptr;
    return pointer && Raycast(pointer->position) != nullptr;
}

EventSystem::PointerState& EventSystem::StateOf(int pointerId) {
    for (PointerState& state : m_pointers) {
        if (state.id == pointerId) return state;
    }
    PointerState fresh;
    fresh.id = pointerId;
    m_pointers.push_back(fresh);
    return m_pointers.back();
}

void EventSystem::SampleInput() {
    const auto* input = m_world.FindService<InputSystem>();
    if (!input || input->FrameEvents().empty()) return;
    // A copy: a handler may make the input system sample again (a nested frame in a test, say).
    const std::vector<PointerEvent> events = input->FrameEvents();
    for (const PointerEvent& event : events) Dispatch(event);
}

void EventSystem::Dispatch(const PointerEvent& event) {
    if (event.pointerId < 0) return;
    PointerState& state = StateOf(event.pointerId);
    state.position = event.position;
    switch (event.kind) {
        case PointerEvent::Kind::Press:
            if (!state.pressed) Press(state, event.position);
            break;
        case PointerEvent::Kind::Release:
            if (state.pressed) Release(state, event.position);
            break;
        case PointerEvent::Kind::Move:
            break;
    }
}

void EventSystem::Press(PointerState& state, Vector2 position) {
    const int pointerId = state.id;
    GameObject* hit = Raycast(position);
    state.pressed = true;
    state.pressPosition = position;
    state.press = nullptr;
    PointerEventData data;
    data.pointerId = pointerId;
    data.position = position;
    data.pressPosition = position;
    data.pointerCurrentRaycast = hit;
    // A press anywhere but on the selected control drops the selection; the control pressed
    // selects itself in its own press handler.
    if (FindHandler<Selectable>(hit) != m_selected.Get()) m_selected = nullptr;
    GameObject* target = ExecuteHierarchy<IPointerDownHandler>(
        m_world, hit, "OnPointerDown", [&](IPointerDownHandler& handler) { handler.OnPointerDown(data); });
    if (!target) target = FindHandler<IPointerClickHandler>(hit);
    // Handlers may have added pointers; look the state up again.
    PointerState& after = StateOf(pointerId);
    after.press = target;
}

void EventSystem::Release(PointerState& state, Vector2 position) {
    GameObject* press = state.press.Get();
    PointerEventData data;
    data.pointerId = state.id;
    data.position = position;
    data.pressPosition = state.pressPosition;
    data.pointerPress = press;
    state.pressed = false;
    state.press = nullptr;
    if (!press) return;
    GameObject* hit = Raycast(position);
    data.pointerCurrentRaycast = hit;
    GameObject* clickTarget = FindHandler<IPointerClickHandler>(hit);
    Execute<IPointerUpHandler>(m_world, press, "OnPointerUp",
                               [&](IPointerUpHandler& handler) { handler.OnPointerUp(data); });
    if (clickTarget == press) {
        Execute<IPointerClickHandler>(m_world, press, "OnPointerClick",
                                      [&](IPointerClickHandler& handler) { handler.OnPointerClick(data); });
    }
}

void EventSystem::Shutdown() {
    m_pointers.clear();
    m_elements.clear();
    m_selected = nullptr;
}

}  // namespace engine
