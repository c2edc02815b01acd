#pragma once

#include <stdexcept>

// Raised at start-up when no window with an OpenGL 3.3 context can be made (no display,
// no driver). The game cannot run without one; the entry point reports it and exits.
class GraphicsUnavailable : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};
