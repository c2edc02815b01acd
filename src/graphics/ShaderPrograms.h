#pragma once

#include <string>

// The fixed set of programs every drawing subsystem uses, built once at start-up.
// A program that failed to build is 0.
struct ShaderPrograms
{
    unsigned color = 0;
    unsigned texture = 0;
    unsigned instancedTexture = 0;
    unsigned postprocessor = 0;
    unsigned postprocessorUI = 0;
    unsigned copy = 0; // a picture laid over the bound target as it is
    unsigned clouds = 0;
    unsigned poison = 0;
    unsigned particle = 0;
    unsigned projectile = 0;
    unsigned sparseBlocks = 0; // the blocks of a mostly clear repeating picture
    // What went wrong with the first program that failed to build, for the screen; empty
    // when every program built.
    std::string problem;
};

extern ShaderPrograms shaders;

// Builds all eleven programs in their fixed order. The instanced particle and projectile
// programs sample per-instance bindless textures where the driver offers them, and
// otherwise read up to sixteen texture units.
void BuildShaderPrograms(bool bindless);
