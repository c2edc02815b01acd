/*
 * Draws meshes as plain triangle lists with a given shader program. The textured entry points work
 * out a texture window and tint, then share Submit, which binds everything and sets the per-object
 * uniforms; DrawBareMesh sets none and relies on what the program already holds. The camera matrix
 * is not set here, so it must have been uploaded to the program beforehand.
 */
#include "graphics/DrawMesh.h"

#include "graphics/GL.h"
#include "graphics/Mesh.h"
#include "graphics/Shader.h"
#include "graphics/Texture.h"
#include "graphics/WindowState.h"

#include <cmath>

// Size applies along the mesh's own axes before the turn, and the position is added last. With
// size (2, 1), a quarter turn and e = 1, the mesh point (1, 0) lands at (0, -2) from p, so
// positive angles turn clockwise.
Mat4 WorldMatrix(Vec2f p, Vec2f s, float rotation, float e)
{
    const float c = std::cos(rotation);
    const float n = std::sin(rotation);
    Mat4 world = Mat4::Identity();
    world.At(0, 0) = e * s.x * c;
    world.At(0, 1) = -e * s.x * n;
    world.At(1, 0) = e * s.y * n;
    world.At(1, 1) = e * s.y * c;
    world.At(3, 0) = e * p.x;
    world.At(3, 1) = e * p.y;
    return world;
}

// Frames count along a row first: frame 5 of 2 rows and 4 columns is column 1, row 1, giving scale
// (0.25, 0.5) and offset (0.25, 0.5). Rows and cols must not be 0.
FrameUv SheetFrameUv(int frameIndex, int rows, int cols)
{
    const int column = frameIndex % cols;
    const int row = frameIndex / cols;
    return {
        {1.0f / static_cast<float>(cols), 1.0f / static_cast<float>(rows)},
        {static_cast<float>(column) / static_cast<float>(cols), static_cast<float>(row) / static_cast<float>(rows)}};
}

namespace
{
void Submit(unsigned program, Vec2f position, Vec2f size, float rotation, const Mesh& mesh, const Texture& texture,
            Vec2f uvScale, Vec2f uvOffset, const Color& tint)
{
    glUseProgram(program);
    glBindVertexArray(mesh.VertexArray());
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, BoundName(texture));
    SetUniform(program, "world", WorldMatrix(position, size, rotation, windowScale));
    SetUniform(program, "uvScale", uvScale);
    SetUniform(program, "uvTransl", uvOffset);
    SetUniform(program, "tintColor", tint);
    // The count comes from the mesh's own vertex list, so that list must be kept after upload.
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(mesh.vertices.size()));
}
}

void DrawMeshUv(unsigned program, Vec2f position, Vec2f size, float rotation, const Mesh& mesh, const Texture& texture,
                Vec2f uvScale, Vec2f uvOffset, const Color& tint)
{
    Submit(program, position, size, rotation, mesh, texture, uvScale, uvOffset, tint);
}

void DrawBareMesh(unsigned program, const Mesh& mesh)
{
    glUseProgram(program);
    glBindVertexArray(mesh.VertexArray());
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(mesh.vertices.size()));
}

void DrawMesh(unsigned program, Vec2f position, Vec2f size, float rotation, const Mesh* mesh, const Texture* texture,
              int frameIndex, int rows, int cols)
{
    if (mesh == nullptr || texture == nullptr)
        return;
    const FrameUv frame = SheetFrameUv(frameIndex, rows, cols);
    Submit(program, position, size, rotation, *mesh, *texture, frame.scale, frame.offset, Color{});
}

void DrawMeshTinted(unsigned program, Vec2f position, Vec2f size, float rotation, const Mesh* mesh,
                    const Texture* texture, const Color& tint, Vec2f uvOffset)
{
    if (mesh == nullptr || texture == nullptr)
        return;
    // A scale of 1 spans the whole texture, and uvOffset slides it across the mesh.
    Submit(program, position, size, rotation, *mesh, *texture, {1.0f, 1.0f}, uvOffset, tint);
}
