/*
 * Points a shader's sampler array at consecutive texture units.
 */
#include "graphics/TextureUnits.h"

#include "graphics/GL.h"
#include "graphics/Shader.h"

void BindImageUnitsUniform(unsigned program)
{
    if (program == 0)
        return;
    GLint units[InstanceTextureUnits];
    for (std::uint32_t unit = 0; unit < InstanceTextureUnits; ++unit)
        units[unit] = static_cast<GLint>(unit);
    // glUniform1iv writes to the program in use, so this must come first.
    glUseProgram(program);
    glUniform1iv(FindUniform(program, "images"), InstanceTextureUnits, units);
    glUseProgram(0);
}
