/*
 * Times the CPU side of a crowded UI frame. The main function opens a GL context and builds the
 * shader programs before any benchmark runs. The benchmark then makes its own UI context, fills a
 * grid with one-component entities through a shared helper, and repeats update, draw and list
 * building in its timed loop.
 */
#include "../graphics/HiddenContext.h"

#include "HeadlessUi.h"
#include "ecs/Entity.h"
#include "engine/FrameState.h"
#include "graphics/GL.h"
#include "graphics/ShaderPrograms.h"
#include "graphics/WindowState.h"
#include "support/TestEnvironment.h"
#include "ui/ButtonStyles.h"
#include "ui/UiAnchor.h"
#include "ui/UiButton.h"
#include "ui/UiFloatingText.h"
#include "ui/UiImage.h"

#include <GLFW/glfw3.h>
#include <benchmark/benchmark.h>
#include <imgui.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace
{
template <typename Element>
std::unique_ptr<Entity> Make(const std::string& name, Element element, float x, float y)
{
    auto entity = std::make_unique<Entity>();
    entity->name = name;
    element.anchor = AnchorFromName("TL");
    element.pos = {x, y};
    element.size = {120.0f, 40.0f};
    // Init runs last, once the anchor, position and size are in the component it is called on.
    entity->AddComponent(element).Init(*entity);
    return entity;
}

// A busy screen: 100 buttons, 100 images (half of them fading) and 100 texts, each updated
// and drawn once a frame, and the UI library's frame built around them. Turning the frame's
// lists into GL draws is the renderer's share and is left out.
void ThreeHundredElements(benchmark::State& state)
{
    SetUpTestEnvironment();
    // The benchmark library may call this function several times to settle its iteration count, so
    // each call makes a context and destroys it at the end.
    ImGuiIO& io = StartHeadlessUi();

    std::vector<std::unique_ptr<Entity>> elements;
    const ButtonStyle style = MenuButtonStyle();
    for (int i = 0; i < 100; ++i)
    {
        // Ten columns by ten rows: i = 37 lands in column 7, row 3, at (1330, 300). The last cell,
        // (1710, 900), still fits the screen.
        const float x = static_cast<float>(i % 10) * 190.0f;
        const float y = static_cast<float>(i / 10) * 100.0f;
        UiButton button;
        button.label = "Button " + std::to_string(i);
        button.style = style;
        elements.push_back(Make("button" + std::to_string(i), button, x, y));
        UiImage image;
        image.imageFilepath = "Assets/Icon/iconMoney.png";
        elements.push_back(Make("image" + std::to_string(i), image, x, y + 45.0f));
        // The image is still the last element here, so the fade has to start before the text is
        // added.
        if (i % 2 == 0)
            elements.back()->GetComponent<UiImage>()->StartFade(*elements.back(), 0.0f, 1.0f, 1000.0f, 0.0f);
        UiFloatingText text;
        text.label = "Text " + std::to_string(i);
        text.textColor = {1.0f, 1.0f, 1.0f, 1.0f};
        elements.push_back(Make("text" + std::to_string(i), text, x, y + 70.0f));
    }
    for (auto _ : state)
    {
        io.DeltaTime = 1.0f / 60.0f;
        ImGui::NewFrame();
        for (const auto& element : elements)
        {
            element->Update(1.0f / 60.0f);
            element->Draw();
        }
        ImGui::Render();
        benchmark::DoNotOptimize(ImGui::GetDrawData());
    }
    state.counters["elements"] = static_cast<double>(elements.size());
    // The elements go first, so none of them outlives the UI context.
    elements.clear();
    ImGui::DestroyContext();
}
BENCHMARK(ThreeHundredElements)->Unit(benchmark::kMicrosecond);
}

int main(int argc, char** argv)
{
    if (!MakeContext())
    {
        std::fprintf(stderr, "bench_ui needs a display with OpenGL 3.3\n");
        return 1;
    }
    // Building shaders needs the GL context made above.
    BuildShaderPrograms(bindlessSupported);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    glfwTerminate();
    return 0;
}
