#pragma once

#include "engine/Color.h"
#include "engine/Mat4.h"
#include "engine/Vec2.h"

#include <string>

// Compiles "Shaders/<vertexName>.vert" and "Shaders/<fragmentName>.frag" into a program;
// fragmentPrelude goes into the fragment text just after its "#version" line.
// On failure says in the trace which file is missing or which failed to build and what to
// do, puts the same in a line for the screen into problem when given, and returns 0 (draws
// with 0 do nothing).
unsigned LoadShaderProgram(const std::string& vertexName, const std::string& fragmentName,
                           const std::string& fragmentPrelude = "", std::string* problem = nullptr);

// The uniform's location, or -1 with a trace line when the program has no such uniform.
int FindUniform(unsigned program, const char* name);

// Every uniform write: look the name up, select the program, write the value.
void SetUniform(unsigned program, const char* name, const Mat4& value);
void SetUniform(unsigned program, const char* name, Vec2f value);
void SetUniform(unsigned program, const char* name, const Color& value);
void SetUniform(unsigned program, const char* name, float value);
void SetUniform(unsigned program, const char* name, int value);
