#include "engine/Mat4.h"

#include <cmath>

Mat4 Mat4::Identity()
{
    Mat4 r;
    r.At(0, 0) = r.At(1, 1) = r.At(2, 2) = r.At(3, 3) = 1.0f;
    return r;
}

Mat4 Mat4::Orthographic(float left, float right, float bottom, float top, float nearZ, float farZ)
{
    Mat4 r = Identity();
    r.At(0, 0) = 2.0f / (right - left);
    r.At(1, 1) = 2.0f / (top - bottom);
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
    r.At(0, 0) = sx;
    r.At(1, 0) = sy;
    r.At(2, 0) = sz;
    r.At(0, 1) = ux;
    r.At(1, 1) = uy;
    r.At(2, 1) = uz;
    r.At(0, 2) = -fx;
    r.At(1, 2) = -fy;
    r.At(2, 2) = -fz;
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
