#pragma once

namespace BNCore {

// The in-game debugger the boot brings up first.
class IDebugger {
public:
    virtual ~IDebugger() = default;
    virtual void Initialise() = 0;
};

}  // namespace BNCore
