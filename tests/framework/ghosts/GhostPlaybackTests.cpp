/*
 * Plays a recorded path through a ghost player and checks the positions, events and finish calls
 * that reach its receiver. Path() builds a recording whose position and events follow from the
 * frame number, so each expected value can be worked out from the playback time. The fixture
 * registers a RecordingReceiver with the player and takes one step of zero length; the tests then
 * start playback and step by chosen amounts of time.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/ghosts/GhostManager.h"
#include "framework/ghosts/GhostPlayer.h"
#include "framework/ghosts/GhostTypes.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"
#include "tests/support/TestWorld.h"

namespace {

using BNGameplay::GhostData;
using BNGameplay::GhostFrame;
using BNGameplay::GhostMetadata;
using BNGameplay::GhostPlayer;
using engine::Vector3;

// Notes what the player hands it.
class RecordingReceiver : public engine::Behaviour, public BNGameplay::IGhostPlayer {
public:
    static void Reflect(engine::TypeInfo<RecordingReceiver>&) {}
    void SetRecordData(Vector3 position, engine::Quaternion, const std::vector<GhostMetadata>*) override {
        m_position = position;
        ++m_updates;
    }
    void TriggerEvent(int32_t recordedEvent, const std::vector<GhostMetadata>&) override {
        m_events.push_back(recordedEvent);
    }
    void Finish() override { ++m_finished; }
    bool IsMoving() const override { return true; }
    float RubberBandingValue() const override { return m_rubber; }

    Vector3 m_position;
    int m_updates = 0;
    int m_finished = 0;
    // The speed factor reported to the player; 1 leaves the playback at normal speed.
    float m_rubber = 1.0f;
    std::vector<int> m_events;
};

// 61 frames at 10 per second along x, one metre per frame; frame k fires event k % 5 when k is odd.
std::shared_ptr<GhostData> Path() {
    auto data = std::make_shared<GhostData>();
    data->m_frameRate = 10.0f;
    for (int k = 0; k <= 60; ++k) {
        GhostFrame frame;
        frame.position = Vector3(static_cast<float>(k), 0, 0);
        // Events are stored as a bit mask, one bit per event number: frame 7 stores 1 << 2 = 4 and
        // is received as event 2.
        frame.events = k % 2 ? 1 << (k % 5) : 0;
        data->m_frames.push_back(frame);
    }
    return data;
}

class GhostPlaybackTest : public TestWorld {
protected:
    GhostPlaybackTest() {
        BNGameplay::RegisterGhostsTypes();
        engine::TypeRegistry::Register<RecordingReceiver>();
        engine::GameObject* object = engine::GameObject::Create("Ghost");
        m_receiver = object->AddComponent<RecordingReceiver>();
        m_player = object->AddComponent<GhostPlayer>();
        m_player->m_fixedUpdate = false;  // steps after each frame, by the frame's time
        m_player->RegisterAIController(m_receiver);
        Step(1, 0.0);  // starts the player where the object stands (the origin)
    }

    RecordingReceiver* m_receiver = nullptr;
    GhostPlayer* m_player = nullptr;
};

TEST_F(GhostPlaybackTest, FactorTwoRunsTwiceAsFastAndFiresEverySkippedFrame) {
    m_receiver->m_rubber = 2.0f;
    BNGameplay::GhostManager::Instance()->m_useRubberBandingOnPlay = true;
    GhostPlayer::SendGhostResetEvent();
    m_player->StartPlayback(Path());
    Step(1, 0.375);  // time 0.75, frame 7.5: frames 1..7 passed
    // Odd frames 1, 3, 5 and 7 carry events 1, 3, 5 % 5 = 0 and 7 % 5 = 2. One long step must
    // deliver each of them in frame order, not just the event of the frame it lands on.
    EXPECT_EQ(m_receiver->m_events, (std::vector<int>{1, 3, 0, 2}));
    EXPECT_FLOAT_EQ(m_player->PlaybackTime(), 0.75f);
}

TEST_F(GhostPlaybackTest, BlendsInFromTheStartAndFinishesAtTheLastFrame) {
    m_player->GetTransform()->SetPosition(Vector3(0, 1, 0));
    GhostPlayer::SendGhostResetEvent();  // the start position is taken again: 1 m off the path
    m_player->StartPlayback(Path());
    // The blend lasts 3 seconds. At 1.5 the path is at x = 15, so halfway gives x = 7.5 and y =
    // 0.5.
    Step(1, 1.5);  // half the blend time: halfway from (0,1,0) to (15,0,0)
    EXPECT_NEAR(m_receiver->m_position.x, 7.5f, 1e-4);
    EXPECT_NEAR(m_receiver->m_position.y, 0.5f, 1e-4);
    Step(1, 1.55);  // past the blend: on the path
    EXPECT_NEAR(m_receiver->m_position.x, 30.5f, 1e-3);
    EXPECT_NEAR(m_receiver->m_position.y, 0.0f, 1e-4);
    EXPECT_EQ(m_receiver->m_finished, 0);
    // Frame 59.5 still lies between the last two frames, so playback has not ended yet.
    Step(1, 2.9);  // time 5.95
    EXPECT_EQ(m_receiver->m_finished, 0);
    Step(1, 0.1);  // time 6.05: frame 60.5 is past the last index
    EXPECT_EQ(m_receiver->m_finished, 1);
    EXPECT_FALSE(m_player->HasRecording());
    // The recording was dropped on finishing, so a further step must not report the end a second
    // time.
    Step(1, 0.1);
    EXPECT_EQ(m_receiver->m_finished, 1);
}

TEST_F(GhostPlaybackTest, RewindDoesNotFireEventsAgain) {
    m_player->StartPlayback(Path());
    Step(1, 0.55);  // frames 1..5
    const auto fired = m_receiver->m_events;
    // The time goes from 0.55 back to 0.15 and then on to 0.45, which passes frames 2 to 4 again.
    // Frame 3 would repeat its event if the player did not remember how far it had already fired.
    m_player->Rewind(0.4f);
    Step(1, 0.3);  // back at frame 4
    EXPECT_EQ(m_receiver->m_events, fired);
    // Rewinding further than has been played stops at zero rather than giving a negative time.
    m_player->Rewind(100.0f);
    EXPECT_EQ(m_player->PlaybackTime(), 0.0f);
}

TEST_F(GhostPlaybackTest, SetSpeedModifierAsGivenKeepsFactorOne) {
    m_player->SetSpeedModifier(3.0f);
    m_player->StartPlayback(Path());
    Step(1, 0.5);
    // The clock moved by just the half second stepped; a factor of 3 would have given 1.5.
    EXPECT_FLOAT_EQ(m_player->PlaybackTime(), 0.5f);
}

TEST_F(GhostPlaybackTest, ADestroyedReceiverOrABadRecordingStopsNothingElse) {
    auto bad = Path();
    bad->m_frameRate = 0.0f;
    m_player->StartPlayback(bad);
    // A frame rate of zero cannot turn time into a frame index, so the recording is refused when
    // playback starts.
    EXPECT_FALSE(m_player->HasRecording());
    m_player->StartPlayback(Path());
    engine::Object::DestroyImmediate(m_receiver);
    Step(1, 0.5);
    // With its receiver gone the player stays idle: the time does not advance and the step
    // completes normally.
    EXPECT_EQ(m_player->PlaybackTime(), 0.0f);
}

}  // namespace
