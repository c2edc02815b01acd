#include "graphics/FramePasses.h"

#include "engine/FrameState.h"
#include "graphics/GL.h"
#include "graphics/PostProcessor.h"
#include "graphics/RenderTarget.h"
#include "graphics/ShaderPrograms.h"

#include <imgui.h>
#include <imgui_impl_opengl3.h>

void BeginWorldPass()
{
    worldTarget.Bind();
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
}

void CompositeWorldPass()
{
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    PostProcessor::Get().DrawFullScreen(shaders.postprocessor, worldTarget.colorTexture);
}

void RenderUiPass()
{
    uiTarget.Bind();
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);

    ImGui::GetIO().DisplaySize = ImVec2(static_cast<float>(screenWidth), static_cast<float>(screenHeight));
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());

    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    PostProcessor::Get().DrawFullScreen(shaders.postprocessorUI, uiTarget.colorTexture);
}
