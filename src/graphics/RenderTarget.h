#pragma once

// An off-screen framebuffer: RGBA8 colour texture (linear filtering) plus a depth
// renderbuffer that only completes the framebuffer; depth testing is never on.
struct RenderTarget
{
    unsigned framebuffer = 0;
    unsigned colorTexture = 0;
    unsigned depthBuffer = 0;

    void Create(int width, int height);
    // New attachments of the new size; the old ones are released.
    void Resize(int width, int height);
    void Bind() const;
};

extern RenderTarget worldTarget;
extern RenderTarget uiTarget;
