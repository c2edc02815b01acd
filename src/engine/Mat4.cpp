/*
 * Builds the projection and view matrices, multiplies them, applies them to vectors and inverts
 * them. Vectors are columns, so in a * b the right-hand matrix acts first. Orthographic and LookAt
 * start from Identity and overwrite only the entries they need.
 */
#include "engine/Mat4.h"

#include <cmath>

Mat4 Mat4::Identity()
{
    Mat4 r;
    r.At(0, 0) = r.At(1, 1) = r.At(2, 2) = r.At(3, 3) = 1.0f;
    return r;
}

// Maps the box onto -1 to 1 on each axis, with scales on the diagonal and offsets in column 3. For
// left 0 and right 800, x is scaled by 0.0025 and shifted by -1, so 0 gives -1 and 800 gives 1.
// Opposite bounds must differ, or the divisions are by zero.
Mat4 Mat4::Orthographic(float left, float right, float bottom, float top, float nearZ, float farZ)
{
    Mat4 r = Identity();
    r.At(0, 0) = 2.0f / (right - left);
    r.At(1, 1) = 2.0f / (top - bottom);
    // Negative because the view looks down -z: with near 1 and far 3, z = -1 lands on -1 and z =
    // -3 on 1.
    r.At(2, 2) = -2.0f / (farZ - nearZ);
    r.At(3, 0) = -(right + left) / (right - left);
    r.At(3, 1) = -(top + bottom) / (top - bottom);
    r.At(3, 2) = -(farZ + nearZ) / (farZ - nearZ);
    return r;
}

Mat4 Mat4::LookAt(float eyeX, float eyeY, float eyeZ, float centreX, float centreY, float centreZ, float upX, float upY,
                  float upZ)
{
    auto normalise = [](float& x, float& y, float& z)
    {
        const float len = std::sqrt(x * x + y * y + z * z);
        // A zero vector stays zero instead of turning into NaN; an eye placed exactly at the
        // centre therefore gives zeroed axes.
        if (len > 0.0f)
        {
            x /= len;
            y /= len;
            z /= len;
        }
    };
    float fx = centreX - eyeX, fy = centreY - eyeY, fz = centreZ - eyeZ;
    normalise(fx, fy, fz);
    // side = forward x up
    float sx = fy * upZ - fz * upY, sy = fz * upX - fx * upZ, sz = fx * upY - fy * upX;
    normalise(sx, sy, sz);
    // true up = side x forward
    const float ux = sy * fz - sz * fy, uy = sz * fx - sx * fz, uz = sx * fy - sy * fx;

    Mat4 r = Identity();
    // The axes fill rows rather than columns: this transposes the camera's rotation, which for
    // perpendicular unit axes is its inverse.
    r.At(0, 0) = sx;
    r.At(1, 0) = sy;
    r.At(2, 0) = sz;
    r.At(0, 1) = ux;
    r.At(1, 1) = uy;
    r.At(2, 1) = uz;
    r.At(0, 2) = -fx;
    r.At(1, 2) = -fy;
    r.At(2, 2) = -fz;
    // Minus the eye's projection on each axis, so the eye itself maps to the origin. The third
    // term is positive because its row already holds the negated forward axis.
    r.At(3, 0) = -(sx * eyeX + sy * eyeY + sz * eyeZ);
    r.At(3, 1) = -(ux * eyeX + uy * eyeY + uz * eyeZ);
    r.At(3, 2) = fx * eyeX + fy * eyeY + fz * eyeZ;
    return r;
}

Mat4 Mat4::operator*(const Mat4& o) const
{
    Mat4 r;
    for (int c = 0; c < 4; ++c)
        for (int row = 0; row < 4; ++row)
        {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k)
                sum += At(k, row) * o.At(c, k);
            r.At(c, row) = sum;
        }
    return r;
}

// Returns all four components without dividing by w. A point needs w = 1; w = 0 drops the
// translation held in column 3.
std::array<float, 4> Mat4::operator*(const std::array<float, 4>& v) const
{
    std::array<float, 4> r{};
    for (int row = 0; row < 4; ++row)
        r[row] = At(0, row) * v[0] + At(1, row) * v[1] + At(2, row) * v[2] + At(3, row) * v[3];
    return r;
}

Mat4 Mat4::Inverse() const
{
    // Each entry of inv is first a signed 3x3 minor of the source, already in its transposed
    // place, so one scaling by 1 / det completes the inverse. The source is read throughout, hence
    // the separate result.
    const auto& a = m;
    Mat4 r;
    auto& inv = r.m;
    inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
             a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
    inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] -
             a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
    inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
             a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
    inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] -
              a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
    inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] -
             a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
    inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
             a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
    inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
             a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
    inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
              a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
    inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
             a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
    inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
             a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
    inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
              a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
    inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
              a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
    inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] -
             a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
    inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
             a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
    inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
              a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
    inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] + a[8] * a[1] * a[6] -
              a[8] * a[2] * a[5];
    // Column 0 of the source times row 0 of the unscaled inverse reuses the cofactors. For a
    // diagonal of 2, 2, 1, 1, inv[0] is 2 and det is 2 * 2 = 4, so inv[0] ends as 0.5.
    const float det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
    const float invDet = 1.0f / det;
    for (float& value : inv)
        value *= invDet;
    return r;
}
