#pragma once
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"

namespace engine {

// A 4x4 matrix stored column-major: element (row r, column c) is m[c * 4 + r], so the array can be
// handed to OpenGL as is. Vectors are columns: M * v, and (A * B) * v == A * (B * v).
struct Matrix4x4 {
    float m[16] = {};

    constexpr Matrix4x4() = default;
    // Built from four columns.
    constexpr Matrix4x4(Vector4 c0, Vector4 c1, Vector4 c2, Vector4 c3)
        : m{c0.x, c0.y, c0.z, c0.w, c1.x, c1.y, c1.z, c1.w, c2.x, c2.y, c2.z, c2.w, c3.x, c3.y, c3.z, c3.w} {}

    static const Matrix4x4 identity;
    static const Matrix4x4 zero;

    // Element access by row and column, each 0..3; out-of-range indexes throw engine::Error.
    float& operator()(int row, int column);
    float operator()(int row, int column) const;

    Vector4 GetColumn(int index) const;
    Vector4 GetRow(int index) const;
    void SetColumn(int index, Vector4 column);
    void SetRow(int index, Vector4 row);

    // Full projective transform: (M * (p, 1)).xyz / w.
    Vector3 MultiplyPoint(Vector3 point) const;
    // Affine transform (the bottom row is taken as 0 0 0 1): faster, for TRS matrices.
    Vector3 MultiplyPoint3x4(Vector3 point) const;
    // Rotation and scale only, no translation.
    Vector3 MultiplyVector(Vector3 vector) const;

    // The inverse; the zero matrix when this one is singular.
    Matrix4x4 Inverse() const;
    Matrix4x4 Transpose() const;
    float Determinant() const;
    // The translation part (the last column's xyz).
    Vector3 GetPosition() const { return {m[12], m[13], m[14]}; }

    static Matrix4x4 Translate(Vector3 translation);
    static Matrix4x4 Rotate(Quaternion rotation);
    static Matrix4x4 Scale(Vector3 scale);
    // Translation * Rotation * Scale: scales, then rotates, then moves a point.
    static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
    // Projection from a view space that looks along +z (the world's forward, x right, y up) to
    // OpenGL clip space: visible depths near..far map to normalised depth -1..1 after the divide.
    static Matrix4x4 Perspective(float fieldOfViewDegrees, float aspect, float nearPlane, float farPlane);
    // Orthographic projection, same spaces and depth range as Perspective.
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float nearPlane, float farPlane);

private:
    [[noreturn]] static void ThrowBadIndex(int index);
};

inline constexpr Matrix4x4 Matrix4x4::identity{
    {1.0f, 0.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 0.0f, 1.0f}};
inline constexpr Matrix4x4 Matrix4x4::zero{};

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
Vector4 operator*(const Matrix4x4& a, Vector4 v);
// Exact element-wise comparison.
bool operator==(const Matrix4x4& a, const Matrix4x4& b);

}  // namespace engine
