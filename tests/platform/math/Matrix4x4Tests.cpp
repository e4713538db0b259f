/*
 * Checks 4x4 matrices from storage order up to projection. Matrices are built by the static
 * factories and then compared by element, by row and column, or by what they do to points and
 * directions. The transform tests use the quaternion product as the independent reference, so a
 * change of convention in either type shows up here.
 */
#include <gtest/gtest.h>

#include "MathTestUtil.h"
#include "platform/engine/Error.h"
#include "platform/math/Matrix4x4.h"

using engine::Matrix4x4;
using engine::Quaternion;
using engine::Vector3;
using engine::Vector4;

namespace {

// Absolute tolerance per element, meant for matrices whose entries are of modest size.
bool NearMatrix(const Matrix4x4& a, const Matrix4x4& b, float tolerance = 1e-5f) {
    for (int i = 0; i < 16; ++i) {
        if (std::abs(a.m[i] - b.m[i]) > tolerance) return false;
    }
    return true;
}

}  // namespace

TEST(Matrix4x4, LayoutIsColumnMajor) {
    const Matrix4x4 t = Matrix4x4::Translate(Vector3(1, 2, 3));
    // Translation lives in the fourth column, and x is element 3 * 4 + 0 = 12. The call operator
    // takes row first, then column.
    EXPECT_EQ(t.m[12], 1.0f);
    EXPECT_EQ(t(1, 3), 2.0f);
    EXPECT_EQ(t.GetColumn(3), Vector4(1, 2, 3, 1));
    EXPECT_EQ(t.GetRow(2), Vector4(0, 0, 1, 3));
    EXPECT_EQ(t.GetPosition(), Vector3(1, 2, 3));
    EXPECT_TRUE(t.Transpose().GetRow(3) == Vector4(1, 2, 3, 1));
    // Bad indices throw instead of reading outside the sixteen elements.
    EXPECT_THROW(t.GetColumn(4), engine::Error);
    EXPECT_THROW(t(-1, 0), engine::Error);
}

TEST(Matrix4x4, TRSMatchesScaleThenRotateThenMove) {
    const Vector3 position(3, -2, 7);
    const Quaternion rotation = Quaternion::Euler(30, 45, 60);
    // Uneven and partly negative scale makes the order visible: scaling after rotating would give
    // a different matrix.
    const Vector3 scale(2, 0.5f, -1);
    const Matrix4x4 trs = Matrix4x4::TRS(position, rotation, scale);
    EXPECT_TRUE(NearMatrix(
        trs, Matrix4x4::Translate(position) * Matrix4x4::Rotate(rotation) * Matrix4x4::Scale(scale)));
    for (const Vector3 p : {Vector3(1, 0, 0), Vector3(0, 1, 0), Vector3(-4, 5, 0.25f)}) {
        const Vector3 expected = position + rotation * Vector3::Scale(scale, p);
        EXPECT_TRUE(Near(trs.MultiplyPoint3x4(p), expected, 1e-4f));
        // The bottom row of a TRS matrix is 0 0 0 1, so the divide by w in MultiplyPoint changes
        // nothing and both forms must agree.
        EXPECT_TRUE(Near(trs.MultiplyPoint(p), expected, 1e-4f));
        // Directions ignore the translation, so position is left out of the expected value.
        EXPECT_TRUE(Near(trs.MultiplyVector(p), rotation * Vector3::Scale(scale, p), 1e-4f));
        EXPECT_TRUE(Near(Matrix4x4::Rotate(rotation).MultiplyVector(p), rotation * p, 1e-5f));
    }
}

TEST(Matrix4x4, InverseUndoesAndSingularGivesZero) {
    const Matrix4x4 trs =
        Matrix4x4::TRS(Vector3(3, -2, 7), Quaternion::Euler(10, 200, -35), Vector3(2, 3, 4));
    EXPECT_TRUE(NearMatrix(trs * trs.Inverse(), Matrix4x4::identity));
    EXPECT_TRUE(Near(trs.Inverse().MultiplyPoint3x4(trs.MultiplyPoint3x4(Vector3(1, 2, 3))), Vector3(1, 2, 3),
                     1e-4f));
    // Rotation contributes 1 and translation nothing, which leaves the scale product 2 * 3 * 4 =
    // 24.
    EXPECT_NEAR(trs.Determinant(), 24.0f, 1e-3f);
    // Flattening y makes the matrix singular; the zero matrix is returned, not infinities or an
    // exception.
    EXPECT_EQ(Matrix4x4::Scale(Vector3(1, 0, 1)).Inverse(), Matrix4x4::zero);
}

TEST(Matrix4x4, ProjectionsMapTheViewVolumeToGlClipSpace) {
    const Matrix4x4 perspective = Matrix4x4::Perspective(90, 2, 1, 100);
    // The camera looks along +z: near and far planes land on depths -1 and 1.
    EXPECT_TRUE(Near(perspective.MultiplyPoint(Vector3(0, 0, 1)), Vector3(0, 0, -1), 1e-5f));
    EXPECT_TRUE(Near(perspective.MultiplyPoint(Vector3(0, 0, 100)), Vector3(0, 0, 1), 1e-4f));
    // With a 90 degree vertical field and aspect 2, (2, 1) at depth 1 is the top right corner.
    EXPECT_TRUE(Near(perspective.MultiplyPoint(Vector3(2, 1, 1)), Vector3(1, 1, -1), 1e-5f));
    // Clip w must be positive in front of the camera; a projection that looks along -z would make
    // it negative here.
    EXPECT_GT((perspective * Vector4(0, 0, 5, 1)).w, 0.0f);

    // Depth is mapped linearly without a divide, so a near plane at 0 is allowed: 0 goes to -1 and
    // 10 to 1.
    const Matrix4x4 ortho = Matrix4x4::Ortho(-4, 4, -3, 3, 0, 10);
    EXPECT_TRUE(Near(ortho.MultiplyPoint(Vector3(4, -3, 0)), Vector3(1, -1, -1)));
    EXPECT_TRUE(Near(ortho.MultiplyPoint(Vector3(0, 0, 10)), Vector3(0, 0, 1)));
}
