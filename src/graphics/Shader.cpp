#include "graphics/Shader.h"

#include "engine/Trace.h"
#include "graphics/GL.h"
#include "graphics/GlContext.h"

#include <cstdio>
#include <fstream>
#include <sstream>

namespace
{
constexpr int InfoLogLength = 256;

std::string ReadTextFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

GLuint CompileShader(GLenum kind, const std::string& source)
{
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE)
        return shader;
    char log[InfoLogLength] = {};
    glGetShaderInfoLog(shader, InfoLogLength, nullptr, log);
    std::printf("%s\n", log);
    std::fflush(stdout);
    glDeleteShader(shader);
    return 0;
}
}

unsigned LoadShaderProgram(const std::string& vertexName, const std::string& fragmentName,
                           const std::string& fragmentPrelude)
{
    const GLuint vertex = CompileShader(GL_VERTEX_SHADER, ReadTextFile("Shaders/" + vertexName + ".vert"));
    if (vertex == 0)
        return 0;
    std::string fragmentText = ReadTextFile("Shaders/" + fragmentName + ".frag");
    if (!fragmentPrelude.empty())
    {
        const std::size_t lineEnd = fragmentText.find('\n');
        fragmentText.insert(lineEnd == std::string::npos ? fragmentText.size() : lineEnd + 1, fragmentPrelude);
    }
    const GLuint fragment = CompileShader(GL_FRAGMENT_SHADER, fragmentText);
    if (fragment == 0)
    {
        glDeleteShader(vertex);
        return 0;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok == GL_TRUE)
        return program;
    char log[InfoLogLength] = {};
    glGetProgramInfoLog(program, InfoLogLength, nullptr, log);
    std::printf("%s\n", log);
    std::fflush(stdout);
    glDeleteProgram(program);
    return 0;
}

int FindUniform(unsigned program, const char* name)
{
    // A program that failed to build already printed its log; looking names up in it
    // every frame would only flood the trace.
    if (program == 0)
        return -1;
    const GLint location = glGetUniformLocation(program, name);
    if (location == -1)
        Trace(" [Shader] Could not find %s in shader", name);
    return location;
}

void SetUniform(unsigned program, const char* name, const Mat4& value)
{
    if (!GlReady()) // a headless engine keeps its uniforms nowhere
        return;
    const int location = FindUniform(program, name);
    glUseProgram(program);
    glUniformMatrix4fv(location, 1, GL_FALSE, value.Data());
}

void SetUniform(unsigned program, const char* name, Vec2f value)
{
    if (!GlReady()) // a headless engine keeps its uniforms nowhere
        return;
    const int location = FindUniform(program, name);
    glUseProgram(program);
    glUniform2f(location, value.x, value.y);
}

void SetUniform(unsigned program, const char* name, const Color& value)
{
    if (!GlReady()) // a headless engine keeps its uniforms nowhere
        return;
    const int location = FindUniform(program, name);
    glUseProgram(program);
    glUniform4f(location, value.r, value.g, value.b, value.a);
}

void SetUniform(unsigned program, const char* name, float value)
{
    if (!GlReady()) // a headless engine keeps its uniforms nowhere
        return;
    const int location = FindUniform(program, name);
    glUseProgram(program);
    glUniform1f(location, value);
}

void SetUniform(unsigned program, const char* name, int value)
{
    if (!GlReady()) // a headless engine keeps its uniforms nowhere
        return;
    const int location = FindUniform(program, name);
    glUseProgram(program);
    glUniform1i(location, value);
}
