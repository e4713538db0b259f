#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/singletons/MonoSingleton.h"
#include "framework/ghosts/GhostData.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace engine {
template <class T>
class TypeInfo;
}

namespace BNGameplay {

// Records a moving object's runs at a fixed frame rate (position, rotation, event bits and keyed
// metadata) and writes each finished run as a JSON text file "GhostData/Track_l<id>_g<n>.bytes"
// under the resources folder, where the resource loader reads it back in the same run. Loads the
// recordings of a level and orders them for the ghost players.
//
// Level ids name files, so an id holding a path separator, "..", or a NUL is refused (logged).
class GhostManager : public BNCore::MonoSingleton<GhostManager> {
public:
    using Metadata = GhostMetadata;
    using Frame = GhostFrame;
    using CompareType = GhostCompareType;

    static constexpr const char* FOLDER = "GhostData/";

    static void Reflect(engine::TypeInfo<GhostManager>& t);

    void StartRecording(engine::Vector3 position, engine::Quaternion rotation);
    // Writes at most one frame per call, once the time since the start has passed the next frame's.
    void Record(engine::Vector3 position, engine::Quaternion targetRotation);
    void RecordEvent(int32_t recordedEvent);
    void AddMetadata(int32_t key, engine::Vector3 value);
    void AddMetadata(int32_t key, float value);
    void AddMetadata(int32_t key, int32_t value);
    void PauseRecording() { m_paused = true; }
    void ResumeRecording() { m_paused = false; }
    void FinishRecording(const std::string& id);
    bool IsRecording() const { return m_record; }
    // The frames of the run being recorded (or of the last one).
    const std::vector<Frame>& RecordedFrames() const { return m_ghostDataList; }

    // The lowest run number n with no recording "Track_l<id>_g<n>" among the resources.
    std::string NextFileName(const std::string& id) const;
    int FileCount(const std::string& id) const;
    static std::string GhostFileName(const std::string& id, int ghostNum);
    static bool GhostFileExists(const std::string& id, int ghostNum);

    // Loads the level's recordings _g0, _g1, ... up to the first missing one (skipping, with a log
    // line, any that cannot be read), orders them and answers how many were loaded.
    int BuildFileNamesForLevel(const std::string& levelID, CompareType compareType = CompareType::RANDOM);
    int GetNumLoadedRecordings() const { return static_cast<int>(m_loadedGhostFiles.size()); }
    // A recording by its name without extension ("Track_l3_g0"); none when missing or unreadable.
    std::shared_ptr<GhostData> LoadGhostData(const std::string& fileName) const;
    // None outside the list.
    std::shared_ptr<GhostData> GetGhostData(int index) const;
    std::shared_ptr<GhostData> GetAndRemoveGhostData(int index = 0);
    static bool RubberBandingOnPlay();

    float m_frameRate = 30.0f;
    bool m_useRubberBandingOnPlay = false;

protected:
    void Init() override {}

private:
    void WriteFrame(engine::Vector3 position, engine::Quaternion rotation);
    void Save(const std::string& id);
    static bool IsUsableId(const std::string& id);

    bool m_record = false;
    bool m_paused = false;
    std::vector<int32_t> m_pendingEvents;
    std::vector<Metadata> m_pendingMetadata;
    std::vector<Frame> m_ghostDataList;
    float m_nextFrameTime = 0.0f;
    float m_frameDuration = 0.0f;
    float m_recordingStartTime = 0.0f;
    float m_finishingTime = -1.0f;
    std::vector<std::shared_ptr<GhostData>> m_loadedGhostFiles;
};

}  // namespace BNGameplay
