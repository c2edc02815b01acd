/*
 * Creates, resizes and binds off-screen colour pictures; Create and Resize leave their framebuffer
 * bound but the viewport untouched, so drawing into a picture needs Bind afterwards.
 */
#include "graphics/RenderTarget.h"

#include "graphics/GL.h"

RenderTarget worldTarget;
RenderTarget uiTarget;

void RenderTarget::Create(int width, int height)
{
    *this = RenderTarget{};
    glGenFramebuffers(1, &framebuffer);
    Resize(width, height);
}

void RenderTarget::Fit(int width, int height)
{
    if (framebuffer == 0)
        Create(width, height);
    else if (width != this->width || height != this->height)
        Resize(width, height);
}

void RenderTarget::Resize(int width, int height)
{
    this->width = width;
    this->height = height;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);

    if (colorTexture != 0)
        glDeleteTextures(1, &colorTexture);
    glGenTextures(1, &colorTexture);
    glBindTexture(GL_TEXTURE_2D, colorTexture);
    // The null pointer only reserves storage; the contents are undefined until something clears or
    // draws them.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The default minifying filter expects mipmaps; with none made, the texture would be
    // incomplete and could not be sampled properly.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glBindTexture(GL_TEXTURE_2D, 0);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colorTexture, 0);
}

void RenderTarget::Bind() const
{
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, width, height);
}
