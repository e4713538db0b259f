#pragma once

namespace BNCore {

// Game code's way to the input controller: false for every finger while there is none.
class BNInput {
public:
    static bool GetMouseButtonDown(int fingerIndex);
    static bool GetMouseButton(int fingerIndex);
    static bool GetMouseButtonUp(int fingerIndex);
};

}  // namespace BNCore
