/*
 * Fills the shared table of shader programs, leaving 0 where a build fails and keeping the first
 * failure's message for the screen.
 */
#include "graphics/ShaderPrograms.h"

#include "graphics/Shader.h"
#include "graphics/TextureUnits.h"

ShaderPrograms shaders;

void BuildShaderPrograms(bool bindless)
{
    // A failure is recorded only while this is empty, so an old message would otherwise hide a new
    // one.
    shaders.problem.clear();
    shaders.color = LoadShaderProgram("Color", "Color", "", &shaders.problem);
    shaders.texture = LoadShaderProgram("Texture", "Texture", "", &shaders.problem);
    shaders.instancedTexture = LoadShaderProgram("InstancedTexture", "Texture", "", &shaders.problem);
    shaders.postprocessor = LoadShaderProgram("Postprocessor", "Postprocessor", "", &shaders.problem);
    shaders.postprocessorUI = LoadShaderProgram("Postprocessor", "PostprocessorUI", "", &shaders.problem);
    shaders.copy = LoadShaderProgram("Postprocessor", "Copy", "", &shaders.problem);
    shaders.clouds = LoadShaderProgram("Clouds", "Clouds", "", &shaders.problem);
    shaders.poison = LoadShaderProgram("Poison", "Poison", "", &shaders.problem);
    shaders.particle =
        LoadShaderProgram("Particle", bindless ? "BindlessInstanced" : "InstancedUnits", "", &shaders.problem);
    shaders.projectile =
        LoadShaderProgram("Projectile", bindless ? "BindlessInstanced" : "InstancedUnits", "", &shaders.problem);
    shaders.sparseBlocks = LoadShaderProgram("SparseBlocks", "Texture", "", &shaders.problem);
    // InstancedUnits samples numbered texture units, which its uniform must name; the bindless
    // variant takes a handle from each instance instead.
    if (!bindless)
    {
        BindImageUnitsUniform(shaders.particle);
        BindImageUnitsUniform(shaders.projectile);
    }
}
