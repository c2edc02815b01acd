#include "graphics/ShaderPrograms.h"

#include "graphics/Shader.h"

ShaderPrograms shaders;

void BuildShaderPrograms(bool bindless)
{
    shaders.color = LoadShaderProgram("Color", "Color");
    shaders.texture = LoadShaderProgram("Texture", "Texture");
    shaders.instancedTexture = LoadShaderProgram("InstancedTexture", "Texture");
    shaders.postprocessor = LoadShaderProgram("Postprocessor", "Postprocessor");
    shaders.postprocessorUI = LoadShaderProgram("Postprocessor", "PostprocessorUI");
    shaders.clouds = LoadShaderProgram("Clouds", "Clouds");
    shaders.poison = LoadShaderProgram("Poison", "Poison");
    shaders.particle = LoadShaderProgram("Particle", bindless ? "BindlessInstanced" : "Particle");
    shaders.projectile = LoadShaderProgram("Projectile", bindless ? "BindlessInstanced" : "ProjectileUnits");
}
