/*
 * Samples a moving object into frames, saves the finished run as JSON, and loads a level's saved
 * runs back in a chosen order. StartRecording must come first: until then Record, RecordEvent,
 * AddMetadata and FinishRecording do nothing. Events and metadata wait in pending lists until
 * WriteFrame folds them into the next frame. Saving and loading share GhostFileName, and runs are
 * numbered without gaps from 0, which is how both find where the list ends. Loaded recordings live
 * in a list separate from the frames being recorded.
 */
#include "framework/ghosts/GhostManager.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "platform/engine/Log.h"
#include "platform/engine/RecordSerializer.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "platform/engine/TypeInfo.h"
#include "platform/math/Random.h"

namespace BNGameplay {

namespace {
float SinceLevelLoad() {
    return static_cast<float>(engine::Time::timeSinceLevelLoad());
}
}  // namespace

void GhostManager::Reflect(engine::TypeInfo<GhostManager>& t) {
    t.Field("m_frameRate", &GhostManager::m_frameRate)
        .Field("m_useRubberBandingOnPlay", &GhostManager::m_useRubberBandingOnPlay);
}

void GhostManager::StartRecording(engine::Vector3 position, engine::Quaternion rotation) {
    // Written as a negated test so that NaN is refused along with zero and negative rates.
    if (!(m_frameRate > 0.0f)) {
        engine::Log::Error("GhostManager: frame rate " + std::to_string(m_frameRate) + " cannot record");
        return;
    }
    m_ghostDataList.clear();
    // Leftovers from an earlier run are dropped before the first WriteFrame, so frame 0 carries no
    // events or metadata.
    m_pendingEvents.clear();
    m_pendingMetadata.clear();
    m_frameDuration = 1.0f / m_frameRate;
    WriteFrame(position, rotation);
    m_record = true;
    m_paused = false;
    // Frame 0 was just written for time zero, so the next is due one duration later, about 0.033 s
    // at 30 frames per second.
    m_nextFrameTime = m_frameDuration;
    m_recordingStartTime = SinceLevelLoad();
}

void GhostManager::Record(engine::Vector3 position, engine::Quaternion targetRotation) {
    if (!m_record || m_paused) return;
    if (SinceLevelLoad() - m_recordingStartTime > m_nextFrameTime) {
        WriteFrame(position, targetRotation);
        // Advances from the due time, not from now, so a late call does not shift later frames. At
        // 30 per second, a call at 0.05 s writes the frame due at 0.033, and the next is still due
        // at 0.067.
        m_nextFrameTime += m_frameDuration;
    }
}

void GhostManager::WriteFrame(engine::Vector3 position, engine::Quaternion rotation) {
    Frame frame;
    frame.position = position;
    frame.rotation = rotation;
    uint32_t mask = 0;
    // Ids 3 and 35 share bit 3, and -1 lands on bit 31, so callers need ids that differ modulo 32
    // to tell events apart. Repeats within one frame merge into one bit.
    for (int32_t id : m_pendingEvents) {
        // Modulo 32 with a non-negative remainder, so a negative id cannot shift out of range.
        mask |= 1u << static_cast<uint32_t>(((id % 32) + 32) % 32);
    }
    frame.events = static_cast<int32_t>(mask);
    frame.metadata = std::move(m_pendingMetadata);
    // A moved-from vector has an unspecified content, so it is emptied explicitly before reuse.
    m_pendingMetadata.clear();
    m_pendingEvents.clear();
    m_ghostDataList.push_back(std::move(frame));
}

// Pausing does not block this: an event sent while paused waits for the next frame written after
// resuming. AddMetadata behaves the same way.
void GhostManager::RecordEvent(int32_t recordedEvent) {
    if (m_record) m_pendingEvents.push_back(recordedEvent);
}

void GhostManager::AddMetadata(int32_t key, engine::Vector3 value) {
    if (!m_record) return;
    Metadata item;
    item.key = key;
    item.vector3Value = value;
    m_pendingMetadata.push_back(item);
}

// The argument's type picks the stored field. A plain double is ambiguous between this overload
// and the int32_t one, so callers pass a float such as 1.5f.
void GhostManager::AddMetadata(int32_t key, float value) {
    if (!m_record) return;
    Metadata item;
    item.key = key;
    item.floatValue = value;
    m_pendingMetadata.push_back(item);
}

void GhostManager::AddMetadata(int32_t key, int32_t value) {
    if (!m_record) return;
    Metadata item;
    item.key = key;
    item.integerValue = value;
    m_pendingMetadata.push_back(item);
}

// The duration is taken before the file work so that saving does not lengthen it. Recording ends
// even if Save fails, and the frames stay readable through RecordedFrames().
void GhostManager::FinishRecording(const std::string& id) {
    if (!m_record) return;
    m_finishingTime = SinceLevelLoad() - m_recordingStartTime;
    Save(id);
    m_record = false;
}

bool GhostManager::IsUsableId(const std::string& id) {
    return id.find('/') == std::string::npos && id.find('\\') == std::string::npos &&
           id.find("..") == std::string::npos && id.find('\0') == std::string::npos;
}

void GhostManager::Save(const std::string& id) {
    if (!IsUsableId(id)) {
        engine::Log::Error("GhostManager: level id \"" + id + "\" cannot name a file\n Cannot create file.");
        return;
    }
    GhostData data;
    data.m_fileName = NextFileName(id);
    data.m_recordingTime = m_finishingTime;
    data.m_frameRate = m_frameRate;
    // Copied, not moved, because RecordedFrames() still serves the run after it is saved.
    data.m_frames = m_ghostDataList;

    const std::filesystem::path folder = std::filesystem::path(engine::Resources::Folder()) / FOLDER;
    const std::filesystem::path file = folder / (data.m_fileName + ".bytes");
    std::error_code error;
    // The error_code overload reports failure instead of throwing, and an existing folder is no
    // error.
    std::filesystem::create_directories(folder, error);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (error || !out) {
        const std::string message = error ? error.message() : "cannot open " + file.string();
        engine::Log::Error(message + "\n Cannot create file.");
        return;
    }
    out << engine::RecordSerializer::ToJson(data);
    // Flushing first pushes buffered text out, so a failed write shows in the stream state tested
    // next.
    out.flush();
    if (!out) engine::Log::Error("cannot write " + file.string() + "\n Cannot write to file.");
}

std::string GhostManager::GhostFileName(const std::string& id, int ghostNum) {
    return "Track_l" + id + "_g" + std::to_string(ghostNum);
}

bool GhostManager::GhostFileExists(const std::string& id, int ghostNum) {
    return IsUsableId(id) && engine::Resources::Exists(FOLDER + GhostFileName(id, ghostNum));
}

// Counting stops at the first gap: with _g0, _g1 and _g3 present it answers 2, and the next save
// becomes _g2. An unusable id counts 0.
int GhostManager::FileCount(const std::string& id) const {
    int n = 0;
    while (GhostFileExists(id, n)) ++n;
    return n;
}

std::string GhostManager::NextFileName(const std::string& id) const {
    return GhostFileName(id, FileCount(id));
}

std::shared_ptr<GhostData> GhostManager::LoadGhostData(const std::string& fileName) const {
    const std::string path = FOLDER + fileName;
    const auto text = engine::Resources::LoadText(path);
    auto data = std::make_shared<GhostData>();
    std::string error;
    // The missing-text test comes first because *text must not be read when empty; error then
    // stays empty and the message shows the path alone.
    if (!text || !engine::RecordSerializer::FromJson(*text, *data, &error)) {
        engine::Log::Error(path + (error.empty() ? "" : " (" + error + ")") + "\n Cannot open file.");
        return nullptr;
    }
    return data;
}

int GhostManager::BuildFileNamesForLevel(const std::string& levelID, CompareType compareType) {
    m_loadedGhostFiles.clear();
    // List positions need not match run numbers: if _g1 cannot be read, _g2 takes index 1.
    for (int n = 0; GhostFileExists(levelID, n); ++n) {
        if (auto data = LoadGhostData(GhostFileName(levelID, n)))
            m_loadedGhostFiles.push_back(std::move(data));
    }
    auto& files = m_loadedGhostFiles;
    switch (compareType) {
        case CompareType::TIME:
            // Shortest time first; the stable sort keeps equal times in run order.
            std::stable_sort(files.begin(), files.end(), [](const auto& a, const auto& b) {
                return a->m_recordingTime < b->m_recordingTime;
            });
            break;
        case CompareType::FRAMES:
            // Most frames first, the opposite direction to TIME.
            std::stable_sort(files.begin(), files.end(), [](const auto& a, const auto& b) {
                return a->m_frames.size() > b->m_frames.size();
            });
            break;
        case CompareType::RANDOM:
            // Shuffles from the end, swapping each slot with one at or below it. Range must
            // exclude its upper bound, or i + 1 would index past the last slot.
            for (int i = static_cast<int>(files.size()) - 1; i >= 1; --i) {
                std::swap(files[static_cast<size_t>(i)],
                          files[static_cast<size_t>(engine::Random::Range(0, i + 1))]);
            }
            break;
    }
    return GetNumLoadedRecordings();
}

std::shared_ptr<GhostData> GhostManager::GetGhostData(int index) const {
    if (index < 0 || index >= GetNumLoadedRecordings()) return nullptr;
    return m_loadedGhostFiles[static_cast<size_t>(index)];
}

// Later recordings move down one index, so repeated calls with the default 0 hand out the list in
// order and then answer null.
std::shared_ptr<GhostData> GhostManager::GetAndRemoveGhostData(int index) {
    auto data = GetGhostData(index);
    if (data) m_loadedGhostFiles.erase(m_loadedGhostFiles.begin() + index);
    return data;
}

bool GhostManager::RubberBandingOnPlay() {
    GhostManager* manager = Instance();
    return manager && manager->m_useRubberBandingOnPlay;
}

}  // namespace BNGameplay
