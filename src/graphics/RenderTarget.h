#pragma once

// An off-screen framebuffer: an RGBA8 colour texture (linear filtering) and nothing else;
// nothing is depth-tested, and a depth buffer would cost the software renderer as much
// memory as the colour.
struct RenderTarget
{
    unsigned framebuffer = 0;
    unsigned colorTexture = 0;
    int width = 0;
    int height = 0;

    // A new framebuffer in the current context. Names held from an earlier context are
    // forgotten, not deleted: in this one they may belong to something else.
    void Create(int width, int height);
    // New attachments of the new size; the old ones are released.
    void Resize(int width, int height);
    // Created on first use, resized when the size differs.
    void Fit(int width, int height);
    // Binds the framebuffer and sets the viewport to its size.
    void Bind() const;
};

extern RenderTarget worldTarget;
// The UI's own picture, made the first time a colour filter needs it.
extern RenderTarget uiTarget;
