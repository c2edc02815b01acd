#include "graphics/PostProcessor.h"

#include "engine/FrameState.h"
#include "graphics/GL.h"
#include "graphics/Mesh.h"
#include "graphics/RenderTarget.h"

PostProcessor& PostProcessor::Get()
{
    static PostProcessor instance;
    return instance;
}

void PostProcessor::Init()
{
    worldTarget.Create(screenWidth, screenHeight);
    uiTarget.Create(screenWidth, screenHeight);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Covers clip space exactly; the negative v maps the target's image upright.
    screenQuad = GetQuadMesh({1.0f, 1.0f}, {1.0f, -1.0f});
}

void PostProcessor::DrawFullScreen(unsigned program, unsigned texture) const
{
    glUseProgram(program);
    glBindVertexArray(screenQuad->VertexArray());
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(screenQuad->vertices.size()));
    glBindVertexArray(0);
}
