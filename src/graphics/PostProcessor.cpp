/*
 * Holds the parameters of the full-screen effects and brings them to the shaders by two routes.
 * Update writes them into the general program each frame, while WorldProgram, when the world is
 * drawn below full scale, writes them into a program compiled for the current switches. Both read
 * the one shared effects struct, so a change made elsewhere shows only after the next of these
 * writes. Init has to run with a GL context before any picture is drawn, because it supplies the
 * screen quad that DrawFullScreen and, through it, DrawReduced use.
 */
#include "graphics/PostProcessor.h"

#include "engine/FrameState.h"
#include "engine/OptionValues.h"
#include "engine/Random.h"
#include "graphics/GL.h"
#include "graphics/GlContext.h"
#include "graphics/Mesh.h"
#include "graphics/RenderTarget.h"
#include "graphics/Shader.h"
#include "graphics/ShaderPrograms.h"
#include "graphics/WindowState.h"

#include <algorithm>
#include <array>
#include <utility>

PostProcessor& PostProcessor::Get()
{
    static PostProcessor instance;
    return instance;
}

void PostProcessor::Init()
{
    // Made in the first frame that needs them; what they held came from an earlier context.
    effectedTarget = RenderTarget{};
    reducedTarget = RenderTarget{};
    // These program names belong to the earlier context too; kept, they would be handed to
    // glUseProgram in a context that never made them.
    programsByEffects.clear();
    // Done before the GL check, so a run without a context starts with the same parameters.
    ResetEffects();
    if (!GlReady())
        return;
    const Vec2i world = WorldPictureSize(screenWidth, screenHeight, worldScale);
    worldTarget.Create(world.x, world.y);
    uiTarget = RenderTarget{};
    // Create leaves the world's framebuffer bound; this makes the window the target again.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Covers clip space exactly; the negative v maps the target's image upright.
    screenQuad = GetQuadMesh({1.0f, 1.0f}, {1.0f, -1.0f});
}

void PostProcessor::ResetEffects()
{
    effects.chromaticOffset = vfx ? 0.001f : 0.0f;
    effects.waveStrength = 0.0017f;
    effects.waveSpeed = 0.3f;
    // Smear is switched on below but has no strength until DamageEffect raises this; WorldProgram
    // counts it as off meanwhile.
    effects.smearMultiplier = 0.0f;
    effects.brightness = 0.5f;
    effects.invertIntensity = 0.0f;
    effects.doScanlines = vfx;
    effects.isWavy = vfx;
    effects.doSmear = vfx;
    effects.doGlitch = false;
}

// Clears switches and the colour fringes but keeps the wave, smear and brightness numbers, so a
// switch turned on again resumes at its last strength.
void PostProcessor::ClearDecorativeEffects()
{
    effects.isInverted = false;
    effects.isGrayscale = false;
    effects.doScanlines = false;
    effects.isWavy = false;
    effects.doSmear = false;
    effects.isTrippy = false;
    effects.doGlitch = false;
    effects.chromaticOffset = 0.0f;
}

// The upload comes before the glitch step, so the general program sees this frame's glitch values
// one frame later.
void PostProcessor::Update(float dt)
{
    effectTime += dt;
    if (GlReady())
        Upload();
    if (!effects.doGlitch || epilepsyMode)
        return;
    glitchTimer += dt;
    // Climbs by dt / 30 up to 0.005: from the usual 0.0017 that takes about 0.1 seconds. A
    // stronger wave left by DamageEffect drops to the cap at once.
    effects.waveStrength = std::min(std::max(0.0f, effects.waveStrength + dt / 30.0f), 0.005f);
    effects.waveSpeed = 0.05f;
    // The threshold is drawn anew each frame, which makes the gaps between jumps irregular, yet
    // about 2 seconds at the longest.
    const float next = 2.0f * RandomFloat(0.0f, 1.0f);
    if (glitchTimer >= next)
    {
        // Lands between 0.05 and 0.08, at least fifty times the resting offset of 0.001.
        effects.chromaticOffset = (3.0f * RandomFloat(0.0f, 1.0f) + 5.0f) / 100.0f;
        glitchTimer = 0.0f;
    }
}

void PostProcessor::Upload() const
{
    const unsigned p = shaders.postprocessor;
    SetUniform(p, "time", effectTime);
    // The picture the effects are drawn into: the scanlines follow its rows.
    SetUniform(p, "resolution", Vec2f{static_cast<float>(worldTarget.width), static_cast<float>(worldTarget.height)});
    SetUniform(p, "chromaticOffset", effects.chromaticOffset);
    SetUniform(p, "waveStrength", effects.waveStrength);
    SetUniform(p, "waveSpeed", effects.waveSpeed);
    SetUniform(p, "smearMultiplier", effects.smearMultiplier);
    SetUniform(p, "brightness", effects.brightness);
    SetUniform(p, "invertIntensity", effects.invertIntensity);
    SetUniform(p, "intensity", colorFilterIntensity);
    SetUniform(p, "isInverted", effects.isInverted ? 1 : 0);
    SetUniform(p, "isGrayscale", effects.isGrayscale ? 1 : 0);
    SetUniform(p, "doScanlines", effects.doScanlines ? 1 : 0);
    SetUniform(p, "isWavy", effects.isWavy ? 1 : 0);
    SetUniform(p, "doSmear", effects.doSmear ? 1 : 0);
    SetUniform(p, "isTrippy", effects.isTrippy ? 1 : 0);
    SetUniform(p, "doGlitch", effects.doGlitch ? 1 : 0);
    SetUniform(p, "doBlackhole", effects.doBlackhole ? 1 : 0);
    SetUniform(p, "epilepsyMode", epilepsyMode ? 1 : 0);
    SetUniform(p, "colorBlindness", colorBlindMode);
    // The UI program is given the colour filter alone, none of the effects above.
    SetUniform(shaders.postprocessorUI, "colorBlindness", colorBlindMode);
    SetUniform(shaders.postprocessorUI, "intensity", colorFilterIntensity);
    SetUniform(shaders.clouds, "time", effectTime);
    SetUniform(shaders.poison, "time", effectTime);
    // SetUniform leaves its program selected, so the last one is released here.
    glUseProgram(0);
}

// Meant to be called every frame while the damage lasts: the wave follows strength directly, while
// fringes and smear jump at random moments timed by damageTimer.
void PostProcessor::DamageEffect(float strength, float dt)
{
    if (epilepsyMode)
        return;
    effects.doSmear = true;
    effects.isWavy = true;
    damageTimer += dt;
    // At strength 0.5 this gives a wave of 0.0045 and a speed of 0.035.
    effects.waveStrength = 0.009f * strength;
    effects.waveSpeed = 0.07f * strength;
    const float next = 2.25f * RandomFloat(0.0f, 1.0f);
    if (damageTimer >= next)
    {
        effects.chromaticOffset = RandomFloat(0.0f, 1.0f) * strength / 100.0f;
        effects.smearMultiplier = RandomFloat(0.0f, 1.0f) * strength / 10.0f;
        damageTimer = 0.0f;
        // Only near-total damage flips the glitch, once per jump, so it comes and goes.
        if (strength > 0.9f)
            effects.doGlitch = !effects.doGlitch;
    }
}

// Draws into whatever framebuffer and viewport are current, and leaves the program and texture
// bound.
void PostProcessor::DrawFullScreen(unsigned program, unsigned texture) const
{
    glUseProgram(program);
    glBindVertexArray(screenQuad->VertexArray());
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(screenQuad->vertices.size()));
    glBindVertexArray(0);
}

void PostProcessor::DrawReduced(float share, const std::function<void()>& draw)
{
    // The caller may be drawing into the window or into another target, so its binding and
    // viewport are remembered and put back below.
    GLint bound = 0;
    GLint viewport[4] = {};
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    glGetIntegerv(GL_VIEWPORT, viewport);
    const Vec2i size = WorldPictureSize(viewport[2], viewport[3], share);
    reducedTarget.Fit(size.x, size.y);
    reducedTarget.Bind();
    // Zero alpha lets the target show through wherever draw leaves a pixel untouched.
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    // Its colour and cover are kept as drawn, and blended once, when laid over.
    glDisable(GL_BLEND);
    // The callback must not call DrawReduced itself, since both calls would share the one
    // reducedTarget.
    draw();
    glEnable(GL_BLEND);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(bound));
    // Binding a framebuffer does not change the viewport, so without this the lay-over would cover
    // only the reduced size.
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    DrawFullScreen(shaders.copy, reducedTarget.colorTexture);
}

unsigned PostProcessor::WorldProgram()
{
    if (worldScale >= 1.0f)
        return shaders.postprocessor;
    // The software renderer runs both sides of a branch, so an effect whose strength is 0
    // counts as off here.
    const std::array<std::pair<const char*, int>, 10> switches = {{
        {"isInverted", effects.isInverted && effects.invertIntensity != 0.0f},
        {"isGrayscale", effects.isGrayscale},
        {"doScanlines", effects.doScanlines},
        {"isWavy", effects.isWavy},
        {"doSmear", effects.doSmear && effects.smearMultiplier > 0.0f},
        {"isTrippy", effects.isTrippy},
        {"doGlitch", effects.doGlitch},
        {"doBlackhole", effects.doBlackhole},
        {"epilepsyMode", epilepsyMode},
        {"colorBlindness", std::clamp(colorBlindMode, 0, 4)}, // 4 and above: no filter
    }};
    // This text is both the shader's prelude and the cache key, so equal switches always find the
    // same program. Clamping the colour mode keeps modes 4 and 7, say, from compiling two
    // identical programs.
    std::string prelude = "#define FIXED_EFFECTS\n";
    for (const auto& [name, value] : switches)
        prelude += "const int " + std::string(name) + " = " + std::to_string(value) + ";\n";
    // A failed build stays cached as 0, so it is not tried again every frame and the general
    // program takes its place.
    auto [entry, isNew] = programsByEffects.try_emplace(prelude, 0u);
    if (isNew)
        entry->second = LoadShaderProgram("Postprocessor", "Postprocessor", prelude, &shaders.problem);
    const unsigned program = entry->second;
    if (program == 0)
        return shaders.postprocessor;

    // Parameters of switched-off effects are compiled out; writing to a missing one (-1) is
    // ignored.
    glUseProgram(program);
    const auto at = [program](const char* name) { return glGetUniformLocation(program, name); };
    glUniform1f(at("time"), effectTime);
    glUniform2f(at("resolution"), static_cast<float>(worldTarget.width), static_cast<float>(worldTarget.height));
    glUniform1f(at("chromaticOffset"), effects.chromaticOffset);
    glUniform1f(at("waveStrength"), effects.waveStrength);
    glUniform1f(at("waveSpeed"), effects.waveSpeed);
    glUniform1f(at("smearMultiplier"), effects.smearMultiplier);
    glUniform1f(at("brightness"), effects.brightness);
    glUniform1f(at("invertIntensity"), effects.invertIntensity);
    glUniform1f(at("intensity"), colorFilterIntensity);
    return program;
}
