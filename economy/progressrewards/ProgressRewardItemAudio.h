#pragma once
#include "core/audio/AudioClipReference.h"
#include "core/singletons/BaseBehaviour.h"
#include "platform/engine/Event.h"

namespace engine {
template <class T>
class TypeInfo;
}

// Loops the fill sound on the sound-effects channel while a reward bar fills.
class ProgressRewardItemAudio : public BNCore::BaseBehaviour {
public:
    static void Reflect(engine::TypeInfo<ProgressRewardItemAudio>& t);

protected:
    void Awake() override;

private:
    BNAudio::AudioClipReference m_fillSound;
    engine::Subscription m_fillStarted;
    engine::Subscription m_fillEnded;
};
