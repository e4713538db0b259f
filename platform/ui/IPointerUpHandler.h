#pragma once
#include "platform/ui/PointerEventData.h"

namespace engine {

// Implemented by a UI component that wants releases: the event system calls the handlers on the
// object that received the press, wherever the pointer is released.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& eventData) = 0;
};

}  // namespace engine
