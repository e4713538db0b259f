#pragma once
#include <memory>

#include "framework/ghosts/GhostData.h"
#include "framework/ghosts/IGhostPlayer.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace engine {
template <class T>
class TypeInfo;
}

namespace BNGameplay {

// Replays one recording into its receiver: positions interpolated between frames and blended in
// from where the object stood over m_lerpTime, rotations by normalised blend, every passed frame's
// events fired in order, time stretched by the receiver's rubber-banding value. Steps in the fixed
// step by default, else after each frame's updates.
class GhostPlayer : public engine::Behaviour {
public:
    inline static engine::Event<> GhostReset;

    static void Reflect(engine::TypeInfo<GhostPlayer>& t);

    void StartPlayback(std::shared_ptr<GhostData> ghostData);
    // A receiver that is a component is held by handle and drops out when destroyed; any other
    // receiver must outlive this player or be replaced.
    void RegisterAIController(IGhostPlayer* ai);
    // Sets the top-speed modifier to 1 whatever is given, as callers have always had it.
    void SetSpeedModifier(float a);
    // Playback time goes back (not below 0); events already fired are not fired again.
    void Rewind(float timeToRewind);
    float LerpTime() const { return m_lerpTime; }
    float PlaybackTime() const { return m_time; }
    bool HasRecording() const { return static_cast<bool>(m_ghostData); }
    static void SendGhostResetEvent() { GhostReset.Send(); }

    float m_lerpTime = 3.0f;
    bool m_fixedUpdate = true;

protected:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void LateUpdate() override;

private:
    void ResetPlayback();
    void Step(float dt);
    IGhostPlayer* Receiver() const;

    engine::Ref<engine::Component> m_aiComponent;
    bool m_aiIsComponent = false;
    IGhostPlayer* m_aiController = nullptr;
    std::shared_ptr<GhostData> m_ghostData;
    engine::Vector3 m_initialPos;
    float m_rubberBandSpeedControl = 1.0f;
    float m_time = 0.0f;
    int m_lastFrame = 0;
    float m_topSpeedModifier = 1.0f;
    bool m_doRubberBanding = false;
    engine::Subscription m_resetSubscription;
};

}  // namespace BNGameplay
