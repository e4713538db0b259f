#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/engine/EnumNames.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace engine {
template <class T>
class TypeInfo;
}

namespace BNGameplay {

// One keyed value recorded with a frame; an item carries one kind of value, the others zero.
struct GhostMetadata {
    static void Reflect(engine::TypeInfo<GhostMetadata>& t);
    int32_t key = 0;
    engine::Vector3 vector3Value;
    int32_t integerValue = 0;
    float floatValue = 0.0f;
};

// One sample of a recorded run: bit n of `events` is set when event n (ids taken modulo 32) was
// recorded since the previous frame.
struct GhostFrame {
    static void Reflect(engine::TypeInfo<GhostFrame>& t);
    engine::Vector3 position;
    engine::Quaternion rotation;
    int32_t events = 0;
    std::vector<GhostMetadata> metadata;
};

// A recorded run, one file: frame k belongs to time k / frame rate. The members are written in this
// order, with these names, by the record serializer; shipped recordings rely on that.
struct GhostData {
    static void Reflect(engine::TypeInfo<GhostData>& t);
    std::string m_fileName;
    float m_recordingTime = 0.0f;
    float m_frameRate = 0.0f;
    std::vector<GhostFrame> m_frames;
};

// How loaded recordings are ordered.
enum class GhostCompareType : int32_t { TIME = 0, FRAMES = 1, RANDOM = 2 };

std::span<const engine::EnumName<GhostCompareType>> EnumNames(GhostCompareType);

}  // namespace BNGameplay
