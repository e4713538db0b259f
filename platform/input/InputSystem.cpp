/*
 * Turns queued pointer events into per-pointer state for one world. The constructor registers the
 * system with the world and the destructor removes it. SampleInput drains the source and applies
 * the events in order, and EndFrame then drops the one-frame edges while held and the positions
 * carry over.
 */
#include "platform/input/InputSystem.h"

#include "platform/engine/Log.h"
#include "platform/engine/World.h"

namespace engine {

InputSystem::InputSystem(World& world) : m_world(world) {
    m_world.AddSystem(this, 100);
}

InputSystem::~InputSystem() {
    m_world.RemoveSystem(this);
}

ScriptedInputSource& InputSystem::Script() {
    if (!m_script) {
        m_script = std::make_shared<ScriptedInputSource>();
        m_source = m_script;
    }
    return *m_script;
}

const InputSystem::Pointer* InputSystem::Find(int pointerId) const {
    for (const Pointer& p : m_pointers) {
        if (p.id == pointerId) return &p;
    }
    return nullptr;
}

// Adding an id may reallocate the vector, so references from here and pointers from Find do not
// outlive it.
InputSystem::Pointer& InputSystem::Get(int pointerId) {
    for (Pointer& p : m_pointers) {
        if (p.id == pointerId) return p;
    }
    Pointer fresh;
    fresh.id = pointerId;
    m_pointers.push_back(fresh);
    return m_pointers.back();
}

void InputSystem::SampleInput() {
    // Cleared before the source check, so a world without a source reports no events instead of
    // stale ones.
    m_frameEvents.clear();
    if (!m_source) return;
    m_source->Drain(m_frameEvents);
    for (const PointerEvent& event : m_frameEvents) {
        // The limit stops only new ids: with 16 known, those still update.
        if (event.pointerId < 0 || (!Find(event.pointerId) && m_pointers.size() >= MAX_POINTERS)) {
            Log::Warning("pointer " + std::to_string(event.pointerId) + " ignored");
            continue;
        }
        Pointer& pointer = Get(event.pointerId);
        pointer.position = event.position;
        switch (event.kind) {
            case PointerEvent::Kind::Press:
                // A repeated press raises no second down edge.
                if (!pointer.held) pointer.down = true;
                pointer.held = true;
                pointer.pressPosition = event.position;
                break;
            case PointerEvent::Kind::Release:
                if (pointer.held) pointer.up = true;
                pointer.held = false;
                break;
            case PointerEvent::Kind::Move:
                break;
        }
    }
}

void InputSystem::EndFrame() {
    for (Pointer& p : m_pointers) p.down = p.up = false;
}

}  // namespace engine
