#pragma once

namespace BNCore {

class CoreInputInterface;

// Pointer buttons per finger, refused while a blocking popup shows.
class IInputController {
public:
    virtual ~IInputController() = default;
    virtual void Initialise(CoreInputInterface* inputInterface) = 0;
    virtual bool GetMouseButtonDown(int fingerIndex) const = 0;
    virtual bool GetMouseButton(int fingerIndex) const = 0;
    virtual bool GetMouseButtonUp(int fingerIndex) const = 0;
};

}  // namespace BNCore
