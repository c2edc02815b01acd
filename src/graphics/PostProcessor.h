#pragma once

#include "engine/ISystem.h"

struct Mesh;

// Full-screen composition: owns the world and UI render targets and the screen quad,
// and draws a target's image over the window through a post-processing program.
class PostProcessor : public ISystem
{
public:
    static PostProcessor& Get();

    void Init() override;

    void DrawFullScreen(unsigned program, unsigned texture) const;

private:
    PostProcessor() = default;

    Mesh* screenQuad = nullptr;
};
