#pragma once

#include "engine/ISystem.h"
#include "graphics/RenderTarget.h"

#include <functional>
#include <string>
#include <unordered_map>

struct Mesh;

// The parameters of the full-screen effects. Scenes switch effects by writing them; the
// post-processor uploads them every frame.
struct PostEffects
{
    float chromaticOffset = 0.001f; // colour fringes, in screen fractions
    float waveStrength = 0.0017f;
    float waveSpeed = 0.3f;
    float smearMultiplier = 0.0f;
    float brightness = 0.5f; // 0.5 leaves the image as it is
    float invertIntensity = 0.0f;
    bool isInverted = false;
    bool isGrayscale = false;
    bool doScanlines = true;
    bool isWavy = true;
    bool doSmear = true;
    bool isTrippy = false;
    bool doGlitch = false;
    bool doBlackhole = false;
};

// Full-screen composition: makes the world and UI render targets, owns the screen quad and
// the pictures drawn at a reduced size, keeps the effect parameters, uploads them every
// frame, animates the glitch, and draws a target's image over the window through a
// post-processing program.
class PostProcessor : public ISystem
{
public:
    static PostProcessor& Get();

    void Init() override;
    // Advances the effect clock by the gameplay time, uploads every parameter and runs the
    // glitch animation.
    void Update(float dt) override;

    // The effects as a scene starts: decorative ones only where "VFX" allows them.
    void ResetEffects();
    // Switches every decorative and flashing effect off ("VFX" off, photosensitive mode on).
    void ClearDecorativeEffects();
    // Shudder and colour fringes for a damaged ship, by damage from 0 to 1; nothing in
    // photosensitive mode.
    void DamageEffect(float strength, float dt);

    void DrawFullScreen(unsigned program, unsigned texture) const;
    // The program the world's picture goes through now. The general one; or, where the CPU
    // fills the pixels, one made (once) for the effects now switched on, whose parameters are
    // uploaded here, since every switched-off effect still costs there.
    unsigned WorldProgram();
    // Runs draw into a clear picture of share times the bound target's size, then lays that
    // picture over the target, blended. For soft things (clouds) whose every pixel is costly.
    void DrawReduced(float share, const std::function<void()>& draw);

    PostEffects effects;
    float effectTime = 0.0f; // seconds of gameplay; never reset
    float glitchTimer = 0.0f;
    float damageTimer = 0.0f;
    // The world's picture after the effects, when the world is drawn smaller than the window.
    RenderTarget effectedTarget;

private:
    PostProcessor() = default;
    void Upload() const;

    Mesh* screenQuad = nullptr;
    RenderTarget reducedTarget;
    std::unordered_map<std::string, unsigned> programsByEffects; // by their switches' text
};
