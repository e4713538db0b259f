#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"

namespace engine {
template <class T>
class TypeInfo;
}

// The end of the ad creative's own sequence. The relay sits in the scene, bound to the sequence's
// end; the hub's subscribe and unsubscribe are safe from any thread.
class CPICompletedEvent : public engine::Behaviour {
public:
    inline static engine::Event<> CPILevelComplete;

    static void Reflect(engine::TypeInfo<CPICompletedEvent>& t);
    // Bound in the scene to the sequence's end.
    void TriggerCompleteEvent();
    // Raises CPILevelComplete when someone listens.
    static void SendLevelCompleteEvent();
};
