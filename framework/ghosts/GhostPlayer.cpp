/*
 * Plays a recording back into a receiver by turning elapsed time into a fractional frame index.
 * StartPlayback supplies the recording and RegisterAIController the receiver; until both are
 * present and the receiver is moving, Step returns and time stands still. Each step advances time,
 * fires the events of newly passed frames, then sends the interpolated pose. Reaching the last
 * frame drops the recording and calls Finish.
 */
#include "framework/ghosts/GhostPlayer.h"

#include <algorithm>
#include <cmath>

#include "framework/ghosts/GhostManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeInfo.h"
#include "platform/math/Mathf.h"

namespace BNGameplay {

void GhostPlayer::Reflect(engine::TypeInfo<GhostPlayer>& t) {
    t.Field("m_lerpTime", &GhostPlayer::m_lerpTime).Field("m_fixedUpdate", &GhostPlayer::m_fixedUpdate);
}

void GhostPlayer::Awake() {
    // The callback holds a handle instead of this, so a reset sent after the player is destroyed
    // does nothing.
    engine::Ref<GhostPlayer> self(this);
    m_resetSubscription = GhostReset.Subscribe([self] {
        if (GhostPlayer* player = self.Get()) player->ResetPlayback();
    });
}

void GhostPlayer::Start() {
    ResetPlayback();
}

// Also takes the present position as the blend-in origin and rereads the rubber-banding setting.
// The recording itself is kept.
void GhostPlayer::ResetPlayback() {
    m_time = 0.0f;
    m_lastFrame = 0;
    m_initialPos = GetTransform()->GetPosition();
    m_doRubberBanding = GhostManager::RubberBandingOnPlay();
}

// Null stops playback without calling Finish. A zero, negative or non-finite frame rate is treated
// like null, so a recording already playing is dropped as well.
void GhostPlayer::StartPlayback(std::shared_ptr<GhostData> ghostData) {
    if (ghostData && !(ghostData->m_frameRate > 0.0f && std::isfinite(ghostData->m_frameRate))) {
        engine::Log::Error("GhostPlayer: recording \"" + ghostData->m_fileName +
                           "\" has no usable frame rate");
        ghostData.reset();
    }
    m_ghostData = std::move(ghostData);
}

void GhostPlayer::RegisterAIController(IGhostPlayer* ai) {
    m_aiController = ai;
    auto* component = dynamic_cast<engine::Component*>(ai);
    m_aiComponent = engine::Ref<engine::Component>(component);
    // The flag tells a destroyed component from a receiver that never was one; the handle is empty
    // in both cases.
    m_aiIsComponent = component != nullptr;
}

void GhostPlayer::SetSpeedModifier(float /*a*/) {
    m_topSpeedModifier = 1.0f;
}

void GhostPlayer::Rewind(float timeToRewind) {
    m_time = std::max(0.0f, m_time - timeToRewind);
}

IGhostPlayer* GhostPlayer::Receiver() const {
    if (m_aiIsComponent && !m_aiComponent) return nullptr;  // its component was destroyed
    return m_aiController;
}

// FixedUpdate and LateUpdate test the same flag in opposite senses, so time is not advanced by
// both.
void GhostPlayer::FixedUpdate() {
    if (m_fixedUpdate) Step(engine::Time::fixedDeltaTime());
}

void GhostPlayer::LateUpdate() {
    if (!m_fixedUpdate) Step(engine::Time::deltaTime());
}

void GhostPlayer::Step(float dt) {
    IGhostPlayer* receiver = Receiver();
    if (!m_ghostData || !receiver || !receiver->IsMoving()) return;
    const float factor = (m_doRubberBanding ? receiver->RubberBandingValue() : 1.0f) * m_topSpeedModifier;
    m_rubberBandSpeedControl = factor;
    // A negative factor may wind time back, never before the start.
    m_time = std::max(0.0f, m_time + factor * dt);

    const std::vector<GhostFrame>& frames = m_ghostData->m_frames;
    const float f = m_time * m_ghostData->m_frameRate;
    const int count = static_cast<int>(frames.size());
    // Stopping at count - 1 guarantees that frame b + 1 exists below. Empty and single-frame
    // recordings finish at once, and a non-finite f is caught before the cast to int, which would
    // be undefined.
    if (!std::isfinite(f) || f >= static_cast<float>(count - 1)) {
        // Released before Finish, so a recording the receiver starts from inside that call is not
        // wiped. frames may dangle from here on.
        m_ghostData.reset();
        receiver->Finish();
        return;
    }
    const int b = static_cast<int>(f);
    const std::vector<GhostMetadata>* fired = nullptr;
    // One long step can pass several frames: going from 4 to 7 fires 5, 6 and 7 in order, lowest
    // bit first within each. Frame 0 is not visited; the recorder writes it without events.
    for (int k = m_lastFrame + 1; k <= b; ++k) {
        const GhostFrame& frame = frames[static_cast<size_t>(k)];
        const auto mask = static_cast<uint32_t>(frame.events);
        for (int n = 0; n < 32; ++n) {
            if (mask & (1u << n)) {
                receiver->TriggerEvent(n, frame.metadata);
                fired = &frame.metadata;
            }
        }
    }
    // After a rewind b is behind; the frames already passed keep counting as fired.
    m_lastFrame = std::max(m_lastFrame, b);

    const GhostFrame& from = frames[static_cast<size_t>(b)];
    const GhostFrame& to = frames[static_cast<size_t>(b + 1)];
    // At 30 frames per second, time 1.25 gives f = 37.5: halfway between frames 37 and 38.
    const float fraction = engine::Mathf::Clamp01(f - static_cast<float>(b));
    engine::Vector3 position = engine::Vector3::Lerp(from.position, to.position, fraction);
    const engine::Quaternion rotation = engine::Quaternion::Lerp(from.rotation, to.rotation, fraction);
    // With the default 3 seconds, at 0.75 the object is a quarter of the way from its start
    // position to the recorded path. Rotation is not blended in.
    if (m_lerpTime > 0.0f && m_time < m_lerpTime) {
        position = m_initialPos + (position - m_initialPos) * (m_time / m_lerpTime);
    }
    receiver->SetRecordData(position, rotation, fired);
}

}  // namespace BNGameplay
