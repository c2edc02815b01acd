#include "graphics/FramePasses.h"

#include "engine/FrameState.h"
#include "engine/OptionValues.h"
#include "graphics/GL.h"
#include "graphics/PostProcessor.h"
#include "graphics/RenderTarget.h"
#include "graphics/ShaderPrograms.h"

#include <imgui.h>
#include <imgui_impl_opengl3.h>

namespace
{
void BindWindow()
{
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, screenWidth, screenHeight);
}
}

void BeginWorldPass()
{
    worldTarget.Bind();
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
}

void CompositeWorldPass()
{
    PostProcessor& post = PostProcessor::Get();
    if (worldTarget.width == screenWidth && worldTarget.height == screenHeight)
    {
        BindWindow();
        post.DrawFullScreen(post.WorldProgram(), worldTarget.colorTexture);
        return;
    }
    // A smaller world picture goes through the effects at its own size; only the result is
    // stretched over the window.
    RenderTarget& effected = post.effectedTarget;
    effected.Fit(worldTarget.width, worldTarget.height);
    effected.Bind();
    post.DrawFullScreen(post.WorldProgram(), worldTarget.colorTexture);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, effected.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, effected.width, effected.height, 0, 0, screenWidth, screenHeight, GL_COLOR_BUFFER_BIT,
                      GL_LINEAR);
    BindWindow();
}

void RenderUiPass()
{
    ImGui::GetIO().DisplaySize = ImVec2(UiWidth(), UiHeight());
    ImGui::Render();

    if (colorBlindMode < 1 || colorBlindMode > 3)
    {
        // Without a colour filter the UI needs no picture of its own: it is drawn straight
        // over the world.
        BindWindow();
        ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
        return;
    }

    uiTarget.Fit(screenWidth, screenHeight);
    uiTarget.Bind();
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());

    // The UI library blends into a clear picture, which leaves its colours already weighted
    // by their cover; laid over the world as they are, the UI looks as it does drawn direct.
    BindWindow();
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    PostProcessor::Get().DrawFullScreen(shaders.postprocessorUI, uiTarget.colorTexture);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}
