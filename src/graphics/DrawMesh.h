#pragma once

#include "engine/Color.h"
#include "engine/Mat4.h"
#include "engine/Vec2.h"

struct Mesh;
struct Texture;

// The object's world matrix: scale by size, turn clockwise by rotation, move to position,
// all multiplied by the window scale.
Mat4 WorldMatrix(Vec2f position, Vec2f size, float rotation, float scale);

// Texture-space scale and offset of one sprite-sheet cell; frame 0 is the top-left cell,
// numbered left to right, then downwards.
struct FrameUv
{
    Vec2f scale;
    Vec2f offset;
};
FrameUv SheetFrameUv(int frameIndex, int rows, int cols);

// Draws one object with a single draw call. Does nothing without a mesh or a texture.
void DrawMesh(unsigned program, Vec2f position, Vec2f size, float rotation, const Mesh* mesh, const Texture* texture,
              int frameIndex, int rows, int cols);

// One draw with the texture's coordinates scaled and shifted, tinted.
void DrawMeshUv(unsigned program, Vec2f position, Vec2f size, float rotation, const Mesh& mesh, const Texture& texture,
                Vec2f uvScale, Vec2f uvOffset, const Color& tint);

// Draws the mesh with a program whose uniforms the caller has set (no texture).
void DrawBareMesh(unsigned program, const Mesh& mesh);

// As DrawMesh, with the whole texture shifted by uvOffset and tinted.
void DrawMeshTinted(unsigned program, Vec2f position, Vec2f size, float rotation, const Mesh* mesh,
                    const Texture* texture, const Color& tint, Vec2f uvOffset);
