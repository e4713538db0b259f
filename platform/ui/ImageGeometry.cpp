/*
 * Builds the quads of an image in its own frame, appending them to the caller's list without
 * clearing it. Positions and texture coordinates are always cut together, so a partial fill
 * uncovers the picture instead of squeezing it. Radial fills are worked out one quadrant at a time
 * on a square from -1 to 1, then mapped onto the real rectangle; the other shapes use axis-aligned
 * boxes.
 */
#include "platform/ui/ImageGeometry.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Mathf.h"

namespace engine {

namespace {
// Corners run from the minimum corner up the x0 side, across and back down the x1 side; positions
// and uvs must keep the same order.
LocalQuad Box(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1) {
    LocalQuad q;
    q.positions[0] = {x0, y0};
    q.positions[1] = {x0, y1};
    q.positions[2] = {x1, y1};
    q.positions[3] = {x1, y0};
    q.uvs[0] = {u0, v0};
    q.uvs[1] = {u0, v1};
    q.uvs[2] = {u1, v1};
    q.uvs[3] = {u1, v0};
    return q;
}

// A point of the normalised square [-1, 1]^2 into the rect and into the texture.
void MapNormalised(Vector2 p, Rect rect, Rect uv, Vector2& position, Vector2& texcoord) {
    // Angles are measured on the square before this stretch, so a 45 degree edge always runs to
    // the rectangle's corner, even when it is not square.
    const Vector2 t = (p + Vector2(1.0f, 1.0f)) * 0.5f;
    position = rect.min() + rect.size() * t;
    texcoord = uv.min() + uv.size() * t;
}

// One quadrant of a radial fill: the square spanned by the unit axes `a` (where the sweep starts)
// and `b` (where it ends), swept `degrees` (0..90) from `a` towards `b`.
void RadialQuadrant(Vector2 a, Vector2 b, float degrees, Rect rect, Rect uv, std::vector<LocalQuad>& out) {
    if (degrees <= 0.0f) return;
    const Vector2 centre(0.0f, 0.0f);
    const Vector2 corner = a + b;
    Vector2 polygon[4];
    if (degrees >= 90.0f) {
        polygon[0] = centre;
        polygon[1] = a;
        polygon[2] = corner;
        polygon[3] = b;
    } else if (degrees <= 45.0f) {
        // The sweep's edge meets the outer side next to `a`: a triangle.
        const Vector2 p = a + b * std::tan(degrees * Mathf::Deg2Rad);
        // At 30 degrees p is a + 0.577b. The triangle repeats p because a quad needs four corners.
        polygon[0] = centre;
        polygon[1] = a;
        polygon[2] = p;
        polygon[3] = p;
    } else {
        // Past the corner the edge meets the side next to `b`, so the angle is measured back from
        // there: 60 degrees gives b + 0.577a.
        const Vector2 p = b + a * std::tan((90.0f - degrees) * Mathf::Deg2Rad);
        polygon[0] = centre;
        polygon[1] = a;
        polygon[2] = corner;
        polygon[3] = p;
    }
    LocalQuad q;
    for (int i = 0; i < 4; ++i) MapNormalised(polygon[i], rect, uv, q.positions[i], q.uvs[i]);
    out.push_back(q);
}
}  // namespace

void ImageGeometry::Simple(Rect rect, Rect uv, std::vector<LocalQuad>& out) {
    out.push_back(
        Box(rect.xMin(), rect.yMin(), rect.xMax(), rect.yMax(), uv.xMin(), uv.yMin(), uv.xMax(), uv.yMax()));
}

void ImageGeometry::Sliced(Rect rect, Rect uv, Vector4 border, Vector4 uvBorder, bool fillCenter,
                           std::vector<LocalQuad>& out) {
    // Borders wider (or taller) than the rect shrink in proportion, as far as they must.
    const float horizontal = border.x + border.z;
    if (horizontal > rect.width && horizontal > 0.0f) {
        // Borders of 30 and 10 in a width of 20 are halved to 15 and 5, so they meet without
        // crossing. The uv borders stay as they are, so the whole border art is shrunk, not
        // cropped.
        const float k = std::max(rect.width, 0.0f) / horizontal;
        border.x *= k;
        border.z *= k;
    }
    const float vertical = border.y + border.w;
    if (vertical > rect.height && vertical > 0.0f) {
        const float k = std::max(rect.height, 0.0f) / vertical;
        border.y *= k;
        border.w *= k;
    }
    // Four cuts on each axis bound three columns and three rows; border x and z are taken from the
    // left and right, y and w from the minimum and maximum y.
    const float xs[4] = {rect.xMin(), rect.xMin() + border.x, rect.xMax() - border.z, rect.xMax()};
    const float ys[4] = {rect.yMin(), rect.yMin() + border.y, rect.yMax() - border.w, rect.yMax()};
    const float us[4] = {uv.xMin(), uv.xMin() + uvBorder.x, uv.xMax() - uvBorder.z, uv.xMax()};
    const float vs[4] = {uv.yMin(), uv.yMin() + uvBorder.y, uv.yMax() - uvBorder.w, uv.yMax()};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (!fillCenter && row == 1 && column == 1) continue;
            // Drops strips with no area, such as those of a zero border or a centre squeezed out
            // by the shrinking above.
            if (xs[column + 1] - xs[column] <= 0.0f || ys[row + 1] - ys[row] <= 0.0f) continue;
            out.push_back(Box(xs[column], ys[row], xs[column + 1], ys[row + 1], us[column], vs[row],
                              us[column + 1], vs[row + 1]));
        }
    }
}

void ImageGeometry::Filled(Rect rect, Rect uv, FillMethod method, float amount, int origin, bool clockwise,
                           std::vector<LocalQuad>& out) {
    amount = Mathf::Clamp01(amount);
    if (amount <= 0.0f) return;
    switch (method) {
        case FillMethod::Horizontal: {
            float x0 = rect.xMin(), x1 = rect.xMax(), u0 = uv.xMin(), u1 = uv.xMax();
            // Origin 1 fills from the maximum x, and other values from the minimum: a width of 200
            // at 0.25 keeps the last or first 50 units, with the same quarter of the uvs.
            if (origin == 1) {
                x0 = x1 - rect.width * amount;
                u0 = u1 - uv.width * amount;
            } else {
                x1 = x0 + rect.width * amount;
                u1 = u0 + uv.width * amount;
            }
            out.push_back(Box(x0, rect.yMin(), x1, rect.yMax(), u0, uv.yMin(), u1, uv.yMax()));
            return;
        }
        case FillMethod::Vertical: {
            float y0 = rect.yMin(), y1 = rect.yMax(), v0 = uv.yMin(), v1 = uv.yMax();
            // Origin 1 keeps the part at the maximum y, as with x above.
            if (origin == 1) {
                y0 = y1 - rect.height * amount;
                v0 = v1 - uv.height * amount;
            } else {
                y1 = y0 + rect.height * amount;
                v1 = v0 + uv.height * amount;
            }
            out.push_back(Box(rect.xMin(), y0, rect.xMax(), y1, uv.xMin(), v0, uv.xMax(), v1));
            return;
        }
        case FillMethod::Radial360: {
            // Middles of the bottom, right, top and left sides, in that order.
            static const Vector2 ORIGINS[4] = {{0.0f, -1.0f}, {1.0f, 0.0f}, {0.0f, 1.0f}, {-1.0f, 0.0f}};
            // A quarter turn in the fill's direction (clockwise on screen, y up, or against it).
            auto turn = [clockwise](Vector2 v) {
                // Clockwise from the bottom (0, -1) gives (-1, 0), the left side.
                return clockwise ? Vector2(v.y, -v.x) : Vector2(-v.y, v.x);
            };
            // The second modulo handles negative origins, since % keeps the sign in C++: -1
            // becomes 3, and 5 becomes 1.
            Vector2 a = ORIGINS[((origin % 4) + 4) % 4];
            const float total = amount * 360.0f;
            for (int quadrant = 0; quadrant < 4; ++quadrant) {
                const Vector2 b = turn(a);
                // Each quadrant takes what the earlier ones left, up to 90 degrees: an amount of
                // 0.6 is 216 degrees, split into 90, 90, 36 and 0, and the last adds no quad.
                RadialQuadrant(a, b, std::clamp(total - 90.0f * static_cast<float>(quadrant), 0.0f, 90.0f),
                               rect, uv, out);
                a = b;
            }
            return;
        }
    }
}

Rect ImageGeometry::PreserveAspect(Rect rect, Vector2 spriteSize, Vector2 pivot) {
    // Written as negated comparisons so that NaN sizes also return the rectangle unchanged, before
    // any division.
    if (!(spriteSize.x > 0.0f) || !(spriteSize.y > 0.0f) || !(rect.width > 0.0f) || !(rect.height > 0.0f)) {
        return rect;
    }
    const float spriteRatio = spriteSize.x / spriteSize.y;
    const float rectRatio = rect.width / rect.height;
    // A sprite relatively wider than the rectangle keeps the full width and loses height: 200 by
    // 100 in a 100 by 100 rectangle becomes 100 by 50, and a pivot of 0.5 moves it up by 25 to
    // stay centred.
    if (spriteRatio > rectRatio) {
        const float height = rect.width / spriteRatio;
        rect.y += (rect.height - height) * pivot.y;
        rect.height = height;
    } else {
        const float width = rect.height * spriteRatio;
        rect.x += (rect.width - width) * pivot.x;
        rect.width = width;
    }
    return rect;
}

}  // namespace engine
