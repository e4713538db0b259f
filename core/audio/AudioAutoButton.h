#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/TypeOf.h"

namespace BNAudio {

// Gives every pressed UI control a click: in the frame the primary pointer goes down, when sound
// effects are on and the sound list has an AutoButton sound, the event system's selected object
// plays it (one-shot, sound-effects channel) if it carries a selectable control and is not tagged
// DONT_TRIGGER_AUTO_SOUND_TAG. Runs after the frame's updates, once the press has selected.
class AudioAutoButton : public engine::Behaviour {
public:
    static constexpr const char* DONT_TRIGGER_AUTO_SOUND_TAG = "DontTriggerAutoButtonSound";

    static void Reflect(engine::TypeInfo<AudioAutoButton>& t);

protected:
    void LateUpdate() override;
};

}  // namespace BNAudio
