#pragma once
#include <string>

namespace engine {

// A call a clip makes when its playback passes `time` (seconds into the clip): every component on
// the animator's object with a bindable method named `functionName` is called once. A method that
// takes an argument gets the parameter matching its type (text, whole number, float or bool).
struct AnimationEvent {
    float time = 0.0f;
    std::string functionName;
    std::string stringParameter;
    int intParameter = 0;
    float floatParameter = 0.0f;
};

}  // namespace engine
