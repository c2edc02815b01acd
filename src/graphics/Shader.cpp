#include "graphics/Shader.h"

#include "engine/Trace.h"
#include "graphics/GL.h"
#include "graphics/GlContext.h"

#include <fstream>
#include <optional>
#include <sstream>

namespace
{
constexpr int InfoLogLength = 256;

// The file's text, or nothing when it is missing or cannot be read.
std::optional<std::string> ReadTextFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Says what failed in the trace, with what to do, and the line for the screen in problem.
void Report(const std::string& what, const std::string& detail, std::string* problem)
{
    TraceFormat("[ERROR] The shader {}{}; the game cannot draw its world without it. Reinstall the game.", what,
                detail);
    if (problem != nullptr && problem->empty())
        *problem = "The shader " + what + ". Reinstall the game.";
}

// Nothing when the shader or program's status (GL_COMPILE_STATUS, GL_LINK_STATUS) is set;
// otherwise its info log, as the detail of a report.
template <typename GetStatus, typename GetLog>
std::optional<std::string> FailureLog(GLuint object, GLenum status, GetStatus getStatus, GetLog getLog)
{
    GLint ok = GL_FALSE;
    getStatus(object, status, &ok);
    if (ok == GL_TRUE)
        return std::nullopt;
    char log[InfoLogLength] = {};
    getLog(object, InfoLogLength, nullptr, log);
    return std::string(" (") + log + ")";
}

GLuint CompileShader(GLenum kind, const std::string& path, std::string* problem, const std::string& prelude = "")
{
    std::optional<std::string> source = ReadTextFile(path);
    if (!source)
    {
        Report(path + " is missing", "", problem);
        return 0;
    }
    if (!prelude.empty())
    {
        const std::size_t lineEnd = source->find('\n');
        source->insert(lineEnd == std::string::npos ? source->size() : lineEnd + 1, prelude);
    }
    const GLuint shader = glCreateShader(kind);
    const char* text = source->c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    const std::optional<std::string> log = FailureLog(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog);
    if (!log)
        return shader;
    Report(path + " did not compile", *log, problem);
    glDeleteShader(shader);
    return 0;
}
}

unsigned LoadShaderProgram(const std::string& vertexName, const std::string& fragmentName,
                           const std::string& fragmentPrelude, std::string* problem)
{
    const GLuint vertex = CompileShader(GL_VERTEX_SHADER, "Shaders/" + vertexName + ".vert", problem);
    if (vertex == 0)
        return 0;
    const GLuint fragment =
        CompileShader(GL_FRAGMENT_SHADER, "Shaders/" + fragmentName + ".frag", problem, fragmentPrelude);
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
    const std::optional<std::string> log = FailureLog(program, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog);
    if (!log)
        return program;
    Report("Shaders/" + vertexName + ".vert with " + fragmentName + ".frag did not link", *log, problem);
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

namespace
{
// Sets one uniform of the program through set(location); a headless engine keeps its
// uniforms nowhere.
template <typename Set>
void SetWith(unsigned program, const char* name, Set set)
{
    if (!GlReady())
        return;
    const int location = FindUniform(program, name);
    glUseProgram(program);
    set(location);
}
}

void SetUniform(unsigned program, const char* name, const Mat4& value)
{
    SetWith(program, name, [&value](int at) { glUniformMatrix4fv(at, 1, GL_FALSE, value.Data()); });
}

void SetUniform(unsigned program, const char* name, Vec2f value)
{
    SetWith(program, name, [value](int at) { glUniform2f(at, value.x, value.y); });
}

void SetUniform(unsigned program, const char* name, const Color& value)
{
    SetWith(program, name, [&value](int at) { glUniform4f(at, value.r, value.g, value.b, value.a); });
}

void SetUniform(unsigned program, const char* name, float value)
{
    SetWith(program, name, [value](int at) { glUniform1f(at, value); });
}

void SetUniform(unsigned program, const char* name, int value)
{
    SetWith(program, name, [value](int at) { glUniform1i(at, value); });
}
