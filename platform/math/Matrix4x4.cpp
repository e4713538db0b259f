/*
 * Implements the matrix arithmetic on one flat array of sixteen floats, where a step of 1 moves
 * down a column and a step of 4 moves along a row. Inverse, transpose, determinant and the two
 * projections go through glm, with plain copies in and out. The other operations index the array
 * directly. Accessors check their indexes before touching an element, so a throw leaves the matrix
 * unchanged.
 */
#include "platform/math/Matrix4x4.h"

#include <cmath>
#include <cstring>
#include <string>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/mat4x4.hpp>
#include <glm/matrix.hpp>

#include "platform/engine/Error.h"
#include "platform/math/Mathf.h"

namespace engine {

namespace {

// glm::mat4 is column-major too, so the two convert by copying the sixteen floats.
glm::mat4 ToGlm(const Matrix4x4& matrix) {
    glm::mat4 result;
    std::memcpy(&result[0][0], matrix.m, sizeof(matrix.m));
    return result;
}

Matrix4x4 FromGlm(const glm::mat4& matrix) {
    Matrix4x4 result;
    std::memcpy(result.m, &matrix[0][0], sizeof(result.m));
    return result;
}

}  // namespace

void Matrix4x4::ThrowBadIndex(int index) {
    throw Error("Matrix4x4 index " + std::to_string(index) + " is out of range (0..3)");
}

float& Matrix4x4::operator()(int row, int column) {
    // Row and column are checked separately because a bad pair can still land inside the array:
    // row 4, column 0 would reach m[4], which is row 0, column 1.
    if (row < 0 || row > 3) ThrowBadIndex(row);
    if (column < 0 || column > 3) ThrowBadIndex(column);
    return m[column * 4 + row];
}

float Matrix4x4::operator()(int row, int column) const {
    // Casting const away is harmless to the matrix because the other overload only finds the
    // element and writes nothing.
    return const_cast<Matrix4x4&>(*this)(row, column);
}

Vector4 Matrix4x4::GetColumn(int index) const {
    if (index < 0 || index > 3) ThrowBadIndex(index);
    const float* c = m + index * 4;
    return {c[0], c[1], c[2], c[3]};
}

Vector4 Matrix4x4::GetRow(int index) const {
    if (index < 0 || index > 3) ThrowBadIndex(index);
    // Neighbours in a row lie four floats apart, whereas a column is contiguous.
    return {m[index], m[4 + index], m[8 + index], m[12 + index]};
}

void Matrix4x4::SetColumn(int index, Vector4 column) {
    if (index < 0 || index > 3) ThrowBadIndex(index);
    float* c = m + index * 4;
    c[0] = column.x;
    c[1] = column.y;
    c[2] = column.z;
    c[3] = column.w;
}

void Matrix4x4::SetRow(int index, Vector4 row) {
    if (index < 0 || index > 3) ThrowBadIndex(index);
    m[index] = row.x;
    m[4 + index] = row.y;
    m[8 + index] = row.z;
    m[12 + index] = row.w;
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    // The 1 in w lets the last column add its translation. The caller must keep w of the result
    // away from 0, or the division yields infinities or NaN.
    const Vector4 r = *this * Vector4(p.x, p.y, p.z, 1.0f);
    const float inverseW = 1.0f / r.w;
    return {r.x * inverseW, r.y * inverseW, r.z * inverseW};
}

Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
    return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
            m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
}

Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
    // Leaves out m[12] to m[14], which makes the result independent of position. The length is not
    // normalised, so scale still changes it.
    return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
            m[2] * v.x + m[6] * v.y + m[10] * v.z};
}

Matrix4x4 Matrix4x4::Inverse() const {
    const glm::mat4 g = ToGlm(*this);
    const float determinant = glm::determinant(g);
    // Only an exact zero counts as singular, but underflow can produce one: a uniform scale of
    // 1e-20 has a determinant too small for float and also returns the zero matrix. Overflow and
    // NaN end here too.
    if (determinant == 0.0f || !std::isfinite(determinant)) return zero;
    return FromGlm(glm::inverse(g));
}

Matrix4x4 Matrix4x4::Transpose() const {
    return FromGlm(glm::transpose(ToGlm(*this)));
}

float Matrix4x4::Determinant() const {
    return glm::determinant(ToGlm(*this));
}

Matrix4x4 Matrix4x4::Translate(Vector3 t) {
    Matrix4x4 result = identity;
    result.m[12] = t.x;
    result.m[13] = t.y;
    result.m[14] = t.z;
    return result;
}

// Expects a unit quaternion, since the diagonal terms rely on the squares summing to 1. Negating
// all four components gives the same matrix, because each term is a product of two of them.
Matrix4x4 Matrix4x4::Rotate(Quaternion q) {
    const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    // Each braced group is a column, so it shows where one axis goes. For 90 degrees about y, y
    // and w are about 0.7071 and the first column is (0, 0, -1): x turns to -z.
    return {{1.0f - 2.0f * (yy + zz), 2.0f * (xy + wz), 2.0f * (xz - wy), 0.0f},
            {2.0f * (xy - wz), 1.0f - 2.0f * (xx + zz), 2.0f * (yz + wx), 0.0f},
            {2.0f * (xz + wy), 2.0f * (yz - wx), 1.0f - 2.0f * (xx + yy), 0.0f},
            {0.0f, 0.0f, 0.0f, 1.0f}};
}

Matrix4x4 Matrix4x4::Scale(Vector3 s) {
    Matrix4x4 result = identity;
    result.m[0] = s.x;
    result.m[5] = s.y;
    result.m[10] = s.z;
    return result;
}

Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    // Gives the same matrix as Translate * Rotate * Scale without two full products, because
    // scaling on the right just multiplies each rotation column by one factor.
    Matrix4x4 result = Rotate(rotation);
    for (int row = 0; row < 3; ++row) {
        result.m[row] *= scale.x;
        result.m[4 + row] *= scale.y;
        result.m[8 + row] *= scale.z;
    }
    // Position is stored unscaled: with scale x 2, no rotation and position x 5, the point x = 1
    // lands at 7.
    result.m[12] = position.x;
    result.m[13] = position.y;
    result.m[14] = position.z;
    return result;
}

Matrix4x4 Matrix4x4::Perspective(float fieldOfViewDegrees, float aspect, float nearPlane, float farPlane) {
    // glm takes the vertical field of view in radians. The resulting w is the view-space z, so
    // points need MultiplyPoint and its divide, not MultiplyPoint3x4.
    return FromGlm(glm::perspectiveLH_NO(fieldOfViewDegrees * Mathf::Deg2Rad, aspect, nearPlane, farPlane));
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float nearPlane,
                           float farPlane) {
    // Each pair of bounds must differ, as the scale factors divide by their distance. The bottom
    // row stays 0 0 0 1.
    return FromGlm(glm::orthoLH_NO(left, right, bottom, top, nearPlane, farPlane));
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    // Sums go into a separate matrix, so assigning the product back to a or b is fine.
    Matrix4x4 result;
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) {
            float sum = 0.0f;
            // Pairs row `row` of a with column `column` of b, which makes b the transform applied
            // first.
            for (int k = 0; k < 4; ++k) sum += a.m[k * 4 + row] * b.m[column * 4 + k];
            result.m[column * 4 + row] = sum;
        }
    }
    return result;
}

Vector4 operator*(const Matrix4x4& a, Vector4 v) {
    const float* m = a.m;
    // A w of 1 adds the translation column in full, and a w of 0 drops it.
    return {m[0] * v.x + m[4] * v.y + m[8] * v.z + m[12] * v.w,
            m[1] * v.x + m[5] * v.y + m[9] * v.z + m[13] * v.w,
            m[2] * v.x + m[6] * v.y + m[10] * v.z + m[14] * v.w,
            m[3] * v.x + m[7] * v.y + m[11] * v.z + m[15] * v.w};
}

bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
    for (int i = 0; i < 16; ++i) {
        // Float comparison rules apply: 0 equals -0, and a matrix holding a NaN is not equal even
        // to itself.
        if (a.m[i] != b.m[i]) return false;
    }
    return true;
}

}  // namespace engine
