/*
 * Opens an invisible GLFW window with a current OpenGL 3.3 core context and loads the GL
 * functions, returning false at the first step that fails.
 */
#pragma once

#include "graphics/GL.h"

#include <GLFW/glfw3.h>

// A hidden window is enough for a current GL 3.3 context.
inline bool MakeContext()
{
    if (glfwInit() == GLFW_FALSE)
        return false;
    glfwWindowHint(GLFW_VISIBLE, GLFW_FALSE);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 3);
    glfwWindowHint(GLFW_OPENGL_PROFILE, GLFW_OPENGL_CORE_PROFILE);
    GLFWwindow* window = glfwCreateWindow(64, 64, "bench", nullptr, nullptr);
    if (window == nullptr)
        return false;
    // The loader below needs a current context.
    glfwMakeContextCurrent(window);
    return gladLoadGL(glfwGetProcAddress) != 0;
}
