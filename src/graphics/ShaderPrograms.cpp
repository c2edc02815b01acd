/*
 * Loads the programs from their shader files into one global that drawing code reads. It needs a
 * current GL context and must run before uniforms are uploaded. A failed build does not stop the
 * others.
 */
#include "graphics/ShaderPrograms.h"

#include "graphics/Shader.h"
#include "graphics/TextureUnits.h"

ShaderPrograms shaders;

void BuildShaderPrograms(bool bindless)
{
    shaders.color = LoadShaderProgram("Color", "Color");
    shaders.texture = LoadShaderProgram("Texture", "Texture");
    shaders.instancedTexture = LoadShaderProgram("InstancedTexture", "Texture");
    shaders.postprocessor = LoadShaderProgram("Postprocessor", "Postprocessor");
    shaders.postprocessorUI = LoadShaderProgram("Postprocessor", "PostprocessorUI");
    shaders.copy = LoadShaderProgram("Postprocessor", "Copy");
    shaders.clouds = LoadShaderProgram("Clouds", "Clouds");
    shaders.poison = LoadShaderProgram("Poison", "Poison");
    shaders.particle = LoadShaderProgram("Particle", bindless ? "BindlessInstanced" : "InstancedUnits");
    shaders.projectile = LoadShaderProgram("Projectile", bindless ? "BindlessInstanced" : "InstancedUnits");
    if (!bindless)
    {
        // Once is enough here, because a program keeps its uniform values until it is linked
        // again.
        BindImageUnitsUniform(shaders.particle);
        BindImageUnitsUniform(shaders.projectile);
    }
}
