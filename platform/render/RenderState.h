#pragma once
#include <span>

#include "platform/engine/EnumNames.h"

namespace engine {

enum class BlendMode { Opaque, Alpha, Additive, Premultiplied };
enum class CullMode { Back, Front, Off };
// Comparison codes as materials store them in a float property (the outline's "_ZTest"): 8 always,
// 4 less-or-equal, 5 greater...
enum class CompareFunction {
    Disabled = 0,
    Never = 1,
    Less = 2,
    Equal = 3,
    LessEqual = 4,
    Greater = 5,
    NotEqual = 6,
    GreaterEqual = 7,
    Always = 8
};
enum class StencilOp {
    Keep,
    Zero,
    Replace,
    IncrementSaturate,
    DecrementSaturate,
    Invert,
    IncrementWrap,
    DecrementWrap
};

struct StencilState {
    bool enabled = false;
    int reference = 0;
    CompareFunction compare = CompareFunction::Always;
    StencilOp pass = StencilOp::Keep;
    StencilOp fail = StencilOp::Keep;
    StencilOp depthFail = StencilOp::Keep;
    int readMask = 255;
    int writeMask = 255;
};

// How a material's draws meet the framebuffer.
struct RenderState {
    BlendMode blend = BlendMode::Opaque;
    CullMode cull = CullMode::Back;
    bool depthWrite = true;
    CompareFunction depthTest = CompareFunction::LessEqual;
    // When >= 0, the id of a float property whose value (a CompareFunction code) is the depth test,
    // read per draw (a property block may set it).
    int depthTestProperty = -1;
    bool colorWrite = true;
    StencilState stencil;
    // Culling grows each instance's bounds by this factor (vertex animation moves vertices out).
    float boundsScale = 1.0f;
};

// Render queues: opaque draws before 2500 in state order, transparent ones from 2500 back to front.
constexpr int RENDER_QUEUE_GEOMETRY = 2000;
constexpr int RENDER_QUEUE_TRANSPARENT = 3000;
constexpr int RENDER_QUEUE_FIRST_TRANSPARENT = 2500;

std::span<const EnumName<BlendMode>> EnumNames(BlendMode);
std::span<const EnumName<CullMode>> EnumNames(CullMode);
std::span<const EnumName<CompareFunction>> EnumNames(CompareFunction);
std::span<const EnumName<StencilOp>> EnumNames(StencilOp);

}  // namespace engine
