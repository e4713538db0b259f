#pragma once
#include "platform/ui/PointerEventData.h"

namespace engine {

// Implemented by a UI component that wants clicks: a press and release over the same object, the
// first one from the raycast target up through its parents that has a click handler.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& eventData) = 0;
};

}  // namespace engine
