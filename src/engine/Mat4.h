#pragma once

#include <array>

// A 4x4 float matrix stored column-major, the layout glUniformMatrix4fv expects
// without transposing. m[c * 4 + r] is column c, row r.
struct Mat4
{
    std::array<float, 16> m{};

    static Mat4 Identity();
    static Mat4 Orthographic(float left, float right, float bottom, float top, float nearZ, float farZ);
    // Right-handed look-at, as the classic gluLookAt.
    static Mat4 LookAt(float eyeX, float eyeY, float eyeZ, float centreX, float centreY, float centreZ, float upX,
                       float upY, float upZ);

    float& At(int column, int row) { return m[column * 4 + row]; }
    float At(int column, int row) const { return m[column * 4 + row]; }
    const float* Data() const { return m.data(); }

    Mat4 operator*(const Mat4& o) const;
    std::array<float, 4> operator*(const std::array<float, 4>& v) const;

    // The general inverse by cofactors. A singular matrix (zoom 0, say) gives non-finite
    // entries, which callers see as NaN rather than a silent wrong point.
    Mat4 Inverse() const;
};
