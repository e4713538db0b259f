/*
 * Records ghost runs, writes them as files and loads them back in a chosen order, all through the
 * GhostManager instance. A run goes from StartRecording() through repeated Record() calls to
 * FinishRecording(), which picks the next free file name for the level. The fixture can also write
 * recordings itself, with frame count and length chosen separately, so that the two sort orders
 * give different results.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/ghosts/GhostManager.h"
#include "framework/ghosts/GhostTypes.h"
#include "platform/engine/Resources.h"
#include "tests/support/TestWorld.h"

namespace {

using BNGameplay::GhostData;
using BNGameplay::GhostManager;
using engine::Quaternion;
using engine::Vector3;

class GhostRecordingTest : public TestWorld {
protected:
    GhostRecordingTest() { BNGameplay::RegisterGhostsTypes(); }

    // A recording with `frames` frames and a given length, as a shipped file.
    void WriteRecording(const std::string& name, int frames, float length) {
        // The length is written as given and need not match the frame count, and a frame holds
        // nothing but its events.
        std::string json = "{\"m_fileName\":\"" + name + "\",\"m_recordingTime\":" + std::to_string(length) +
                           ",\"m_frameRate\":30,\"m_frames\":[";
        for (int i = 0; i < frames; ++i) json += std::string(i ? "," : "") + "{\"events\":0}";
        WriteAsset("Resources/GhostData/" + name + ".bytes", json + "]}");
    }
};

TEST_F(GhostRecordingTest, TwoSecondsAtThirtyHoldFrameZeroAndAboutSixtyMore) {
    GhostManager* ghosts = GhostManager::Instance();
    ghosts->StartRecording(Vector3(1, 2, 3), Quaternion::identity);
    // Starting stores the first frame at once, before any Record() call.
    ASSERT_EQ(ghosts->RecordedFrames().size(), 1u);
    // Events and metadata wait for the next stored frame: frame 0 already exists, so they land in
    // frame 1. An event number wraps at 32 bits, and 35 % 32 = 3.
    ghosts->RecordEvent(3);
    ghosts->RecordEvent(35);
    ghosts->AddMetadata(7, 2.5f);
    // 240 steps of 1/120 s make 2 seconds. Record() is called four times per frame interval and
    // must skip the calls in between; at 30 per second about 60 frames join frame 0. The range in
    // the checks leaves room for rounding in the summed time.
    for (int i = 0; i < 240; ++i) {
        Step(1, 1.0 / 120.0);
        ghosts->Record(Vector3(static_cast<float>(i), 0, 0), Quaternion::identity);
    }
    const auto& frames = ghosts->RecordedFrames();
    EXPECT_GE(frames.size(), 60u);
    EXPECT_LE(frames.size(), 61u);
    EXPECT_EQ(frames[0].position, Vector3(1, 2, 3));
    EXPECT_EQ(frames[0].events, 0);
    EXPECT_EQ(frames[1].events, 1 << 3);  // 3 and 35 are both bit 3
    ASSERT_EQ(frames[1].metadata.size(), 1u);
    EXPECT_EQ(frames[1].metadata[0].key, 7);
    EXPECT_EQ(frames[1].metadata[0].floatValue, 2.5f);
    // Metadata is handed over once and does not carry on into later frames.
    EXPECT_TRUE(frames[2].metadata.empty());
}

TEST_F(GhostRecordingTest, NothingIsKeptWhileNotRecording) {
    GhostManager* ghosts = GhostManager::Instance();
    ghosts->RecordEvent(1);
    ghosts->AddMetadata(1, 1);
    ghosts->Record(Vector3(), Quaternion::identity);
    EXPECT_TRUE(ghosts->RecordedFrames().empty());
}

TEST_F(GhostRecordingTest, AFinishedRunIsWrittenWhereTheResourcesReadItInTheSameRun) {
    WriteRecording("Track_l4_g0", 2, 1.0f);
    WriteRecording("Track_l4_g1", 2, 1.0f);
    WriteRecording("Track_l4_g3", 2, 1.0f);
    GhostManager* ghosts = GhostManager::Instance();
    // Files are counted upwards from g0 until the first missing number, so g3 behind the gap is
    // not seen and g2 is the next name.
    EXPECT_EQ(ghosts->FileCount("4"), 2);
    EXPECT_EQ(ghosts->NextFileName("4"), "Track_l4_g2");

    ghosts->StartRecording(Vector3(0.5f, 0, 0), Quaternion(0, 0, 0, 1));
    Step(3, 0.05);
    // The 0.15 s since the start span more than four frame intervals, yet one call stores one
    // frame. That makes two frames with the starting one.
    ghosts->Record(Vector3(1, 0, 0), Quaternion::identity);
    ghosts->FinishRecording("4");
    EXPECT_FALSE(ghosts->IsRecording());

    ASSERT_TRUE(engine::Resources::Exists("GhostData/Track_l4_g2"));
    const std::string text = *engine::Resources::LoadText("GhostData/Track_l4_g2");
    // Members in the order stored files have them.
    const auto name = text.find("\"m_fileName\"");
    const auto time = text.find("\"m_recordingTime\"");
    const auto rate = text.find("\"m_frameRate\"");
    const auto frames = text.find("\"m_frames\"");
    EXPECT_TRUE(name < time && time < rate && rate < frames) << text;
    EXPECT_NE(text.find("\"rotation\":{\"x\":0"), std::string::npos) << text;

    auto loaded = ghosts->LoadGhostData("Track_l4_g2");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->m_fileName, "Track_l4_g2");
    EXPECT_EQ(loaded->m_frameRate, 30.0f);
    EXPECT_EQ(loaded->m_frames.size(), 2u);
    EXPECT_EQ(loaded->m_frames[0].position, Vector3(0.5f, 0, 0));
    // The new g2 closes the gap, so g3 now counts as well.
    EXPECT_EQ(ghosts->FileCount("4"), 4);
}

TEST_F(GhostRecordingTest, ALevelIdWithAPathSeparatorWritesNothing) {
    GhostManager* ghosts = GhostManager::Instance();
    ghosts->StartRecording(Vector3(), Quaternion::identity);
    ghosts->FinishRecording("../x");
    EXPECT_TRUE(LogContains(engine::LogLevel::Error, "Cannot create file."));
    // The separator must not be swapped for an underscore and the run saved under that name
    // either.
    EXPECT_FALSE(engine::Resources::Exists("GhostData/Track_l.._x_g0"));
}

TEST_F(GhostRecordingTest, LoadingOrdersAndSkipsUnreadableRecordings) {
    WriteRecording("Track_l1_g0", 3, 5.0f);
    WriteRecording("Track_l1_g1", 9, 2.0f);
    // The unreadable file sits in the middle, so loading has to log it and go on to g3 instead of
    // stopping there.
    WriteAsset("Resources/GhostData/Track_l1_g2.bytes", "{ not json");
    WriteRecording("Track_l1_g3", 5, 3.0f);
    GhostManager* ghosts = GhostManager::Instance();

    EXPECT_EQ(ghosts->BuildFileNamesForLevel("1", GhostManager::CompareType::TIME), 3);
    EXPECT_TRUE(LogContains(engine::LogLevel::Error, "GhostData/Track_l1_g2"));
    EXPECT_TRUE(LogContains(engine::LogLevel::Error, "\n Cannot open file."));
    // TIME sorts the shortest run first: 2, 3 and 5 seconds, that is g1, g3 and g0.
    EXPECT_EQ(ghosts->GetGhostData(0)->m_fileName, "Track_l1_g1");
    EXPECT_EQ(ghosts->GetGhostData(2)->m_fileName, "Track_l1_g0");

    // Building again replaces the loaded list, so the count stays at 3. FRAMES sorts the other way
    // round, the most frames first: 9, 5, 3.
    EXPECT_EQ(ghosts->BuildFileNamesForLevel("1", GhostManager::CompareType::FRAMES), 3);
    EXPECT_EQ(ghosts->GetGhostData(0)->m_frames.size(), 9u);
    EXPECT_EQ(ghosts->GetGhostData(2)->m_frames.size(), 3u);
    // An index outside the list, on either side, gives an empty pointer instead of an error.
    EXPECT_FALSE(ghosts->GetGhostData(3));
    EXPECT_FALSE(ghosts->GetGhostData(-1));

    // Takes the entry at the front, here the one with 9 frames, and leaves the other two loaded.
    EXPECT_EQ(ghosts->GetAndRemoveGhostData()->m_frames.size(), 9u);
    EXPECT_EQ(ghosts->GetNumLoadedRecordings(), 2);
    EXPECT_EQ(ghosts->BuildFileNamesForLevel("1"), 3);  // random order, same recordings
}

}  // namespace
