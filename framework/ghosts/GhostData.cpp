/*
 * Describes the recording structs to the engine's type info and gives the compare modes their
 * names. The field strings are the names the record serializer uses, so changing one breaks
 * existing recordings even if the C++ member keeps its name.
 */
#include "framework/ghosts/GhostData.h"

#include <array>

#include "platform/engine/TypeInfo.h"

namespace BNGameplay {

void GhostMetadata::Reflect(engine::TypeInfo<GhostMetadata>& t) {
    t.Field("key", &GhostMetadata::key)
        .Field("vector3Value", &GhostMetadata::vector3Value)
        .Field("integerValue", &GhostMetadata::integerValue)
        .Field("floatValue", &GhostMetadata::floatValue);
}

void GhostFrame::Reflect(engine::TypeInfo<GhostFrame>& t) {
    t.Field("position", &GhostFrame::position)
        .Field("rotation", &GhostFrame::rotation)
        .Field("events", &GhostFrame::events)
        .Field("metadata", &GhostFrame::metadata);
}

void GhostData::Reflect(engine::TypeInfo<GhostData>& t) {
    t.Field("m_fileName", &GhostData::m_fileName)
        .Field("m_recordingTime", &GhostData::m_recordingTime)
        .Field("m_frameRate", &GhostData::m_frameRate)
        .Field("m_frames", &GhostData::m_frames);
}

// The argument only selects the overload; its value is not read. The table is static, so the
// returned span stays valid after the call.
std::span<const engine::EnumName<GhostCompareType>> EnumNames(GhostCompareType) {
    static constexpr std::array<engine::EnumName<GhostCompareType>, 3> names{{
        {GhostCompareType::TIME, "TIME"},
        {GhostCompareType::FRAMES, "FRAMES"},
        {GhostCompareType::RANDOM, "RANDOM"},
    }};
    return names;
}

}  // namespace BNGameplay
