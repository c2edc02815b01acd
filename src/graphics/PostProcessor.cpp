#include "graphics/PostProcessor.h"

#include "engine/FrameState.h"
#include "engine/OptionValues.h"
#include "engine/Random.h"
#include "graphics/GL.h"
#include "graphics/Mesh.h"
#include "graphics/RenderTarget.h"
#include "graphics/Shader.h"
#include "graphics/ShaderPrograms.h"

#include <algorithm>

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
    ResetEffects();
    // Covers clip space exactly; the negative v maps the target's image upright.
    screenQuad = GetQuadMesh({1.0f, 1.0f}, {1.0f, -1.0f});
}

void PostProcessor::ResetEffects()
{
    effects.chromaticOffset = vfx ? 0.001f : 0.0f;
    effects.waveStrength = 0.0017f;
    effects.waveSpeed = 0.3f;
    effects.smearMultiplier = 0.0f;
    effects.brightness = 0.5f;
    effects.invertIntensity = 0.0f;
    effects.doScanlines = vfx;
    effects.isWavy = vfx;
    effects.doSmear = vfx;
    effects.doGlitch = false;
}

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

void PostProcessor::Update(float dt)
{
    effectTime += dt;
    Upload();
    if (!effects.doGlitch || epilepsyMode)
        return;
    glitchTimer += dt;
    effects.waveStrength = std::min(std::max(0.0f, effects.waveStrength + dt / 30.0f), 0.005f);
    effects.waveSpeed = 0.05f;
    const float next = 2.0f * RandomFloat(0.0f, 1.0f);
    if (glitchTimer >= next)
    {
        effects.chromaticOffset = (3.0f * RandomFloat(0.0f, 1.0f) + 5.0f) / 100.0f;
        glitchTimer = 0.0f;
    }
}

void PostProcessor::Upload() const
{
    const unsigned p = shaders.postprocessor;
    SetUniform(p, "time", effectTime);
    SetUniform(p, "resolution", Vec2f{static_cast<float>(screenWidth), static_cast<float>(screenHeight)});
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
    SetUniform(shaders.postprocessorUI, "colorBlindness", colorBlindMode);
    SetUniform(shaders.postprocessorUI, "intensity", colorFilterIntensity);
    SetUniform(shaders.clouds, "time", effectTime);
    SetUniform(shaders.poison, "time", effectTime);
    glUseProgram(0);
}

void PostProcessor::DamageEffect(float strength, float dt)
{
    if (epilepsyMode)
        return;
    effects.doSmear = true;
    effects.isWavy = true;
    damageTimer += dt;
    effects.waveStrength = 0.009f * strength;
    effects.waveSpeed = 0.07f * strength;
    const float next = 2.25f * RandomFloat(0.0f, 1.0f);
    if (damageTimer >= next)
    {
        effects.chromaticOffset = RandomFloat(0.0f, 1.0f) * strength / 100.0f;
        effects.smearMultiplier = RandomFloat(0.0f, 1.0f) * strength / 10.0f;
        damageTimer = 0.0f;
        if (strength > 0.9f)
            effects.doGlitch = !effects.doGlitch;
    }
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
