#pragma once
#include "platform/ui/PointerEventData.h"

namespace engine {

// Implemented by a UI component that wants presses: the event system calls every enabled handler
// on the first object, from the raycast target up through its parents, that has one.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& eventData) = 0;
};

}  // namespace engine
