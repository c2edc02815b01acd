/*
 * Walks the context's extension list by index, as a core profile requires, and compares whole
 * names, so a prefix never matches.
 */
#include "graphics/GlExtensions.h"

#include "graphics/GL.h"

bool ContextHasExtension(std::string_view name)
{
    GLint count = 0;
    glGetIntegerv(GL_NUM_EXTENSIONS, &count);
    for (GLint i = 0; i < count; ++i)
    {
        const auto* extension = reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, static_cast<GLuint>(i)));
        if (extension != nullptr && name == extension)
            return true;
    }
    return false;
}
