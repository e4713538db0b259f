#pragma once
// The one interface every drawing back end implements: the recording back end (tests) and the
// OpenGL 3.3 back end (window and headless screenshots). The render system calls it once a frame:
//
//   BeginFrame, then for each camera BeginCamera, Draw..., EndCamera  (the 3D passes)
//   DrawUiQuad...                                                      (2D, after every 3D pass)
//   EndFrame
//
// Screen-space coordinates are pixels of the frame with (0, 0) at the bottom left and y up, the
// same convention as pointer positions (platform/input/Screen.h gives the size).
#include <cstdint>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace engine {

class Material;
class Mesh;
class PropertySheet;
class Texture2D;
class World;

// What a camera clears before it draws.
enum class ClearFlags { SolidColor, Depth, Nothing };

// The light and time every shader may read.
struct FrameInfo {
    int width = 0;  // frame size in pixels
    int height = 0;
    float time = 0.0f;                          // game time in seconds
    Vector3 lightDirection{0.0f, -1.0f, 0.0f};  // the direction the main light shines in
    Color lightColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color ambientColor{0.35f, 0.35f, 0.4f, 1.0f};
};

// One camera's pass.
struct CameraView {
    Rect pixelRect;        // viewport in frame pixels, bottom left origin
    Matrix4x4 view;        // world to view space (x right, y up, z forward)
    Matrix4x4 projection;  // view space to OpenGL clip space
    Matrix4x4 viewProjection;
    Vector3 position;
    ClearFlags clearFlags = ClearFlags::SolidColor;
    Color background{0.0f, 0.0f, 0.0f, 1.0f};
};

// One draw of one sub-mesh with one material, of `instanceCount` copies placed by `matrices`.
// Everything pointed to lives until the call returns; a back end that keeps anything copies it.
struct DrawCommand {
    const Mesh* mesh = nullptr;
    int subMesh = 0;
    const Material* material = nullptr;
    // Per-draw (or per-call) values that override the material's; null when none. For instanced
    // draws a vector array here (or in the material) whose name a vertex input of the shader has
    // gives that input one element per instance.
    const PropertySheet* properties = nullptr;
    const Matrix4x4* matrices = nullptr;
    int instanceCount = 1;
    // Made through the instanced call (one property block for up to 1022 instances).
    bool instanced = false;
    int layer = 0;
};

// A 2D quad for the UI: four corners in frame pixels (bottom left, top left, top right, bottom
// right, so a rotated or scaled element keeps its shape; a triangle repeats a corner), their
// texture coordinates, a tint, and an optional clip rectangle in frame pixels. Drawn with alpha
// blending, no depth, in submission order, after every 3D pass.
struct UiQuad {
    Vector2 corners[4];
    Vector2 uvs[4] = {{0.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}};
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    // Null draws the plain colour. Textures made at run time (text glyphs, say) are fine: the back
    // end takes what it needs during the call, so the texture may change or go away afterwards.
    const Texture2D* texture = nullptr;
    bool clipped = false;
    Rect clip;
};

class Renderer {
public:
    virtual ~Renderer() = default;

    // The renderer the world draws through (the render system's current back end).
    static Renderer& Of(World& world);

    virtual void BeginFrame(const FrameInfo& frame) = 0;
    virtual void BeginCamera(const CameraView& camera) = 0;
    virtual void Draw(const DrawCommand& command) = 0;
    virtual void EndCamera() = 0;

    // --- 2D (the UI) ---
    virtual void DrawUiQuad(const UiQuad& quad) = 0;
    // An axis-aligned quad: `rect` in frame pixels, `uvRect` in texture coordinates (0..1, bottom
    // left origin), `clip` in frame pixels or null for none.
    void DrawUiQuad(const Rect& rect, const Rect& uvRect, const Texture2D* texture, Color color,
                    const Rect* clip = nullptr);

    // Finishes the frame (the UI is drawn); safe to call when already finished.
    virtual void EndFrame() = 0;

    // The finished frame as RGBA bytes, bottom row first; false when this back end keeps no pixels.
    virtual bool ReadPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) {
        (void)rgba;
        (void)width;
        (void)height;
        return false;
    }
};

}  // namespace engine
