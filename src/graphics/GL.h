#pragma once

// The generated OpenGL loader; include this instead of any system GL header.
#include <glad/gl.h>
