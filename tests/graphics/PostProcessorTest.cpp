/*
 * Checks the full-screen effects in two ways: by reading the effect values and the shader's
 * uniforms, and by drawing a card of coloured bands and comparing pixels of the captured frame.
 * The fixture starts the game and steps two frames before each test body. A test then sets options
 * or effects, steps frames so that they reach the GPU, and only then reads a result. Options and
 * effects are process-wide, so tests clear the effects they don't want before comparing pictures.
 */
#include "graphics/PostProcessor.h"

#include "ecs/Entity.h"
#include "ecs/entity_manager/EntityManager.h"
#include "engine/FrameState.h"
#include "engine/OptionValues.h"
#include "engine/input/InputSystem.h"
#include "graphics/CameraManager.h"
#include "graphics/GL.h"
#include "graphics/RenderTarget.h"
#include "graphics/ScreenSpace.h"
#include "graphics/ShaderPrograms.h"
#include "graphics/Sprite.h"
#include "graphics/TextureCache.h"
#include "graphics/WindowState.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace
{
// The options are process-wide; each test puts back what it changed.
struct OptionsGuard
{
    // The values are copied when the guard is built, so it has to exist before a test changes an
    // option.
    bool savedVfx = vfx;
    bool savedEpilepsy = epilepsyMode;
    int savedMode = colorBlindMode;
    float savedIntensity = colorFilterIntensity;
    ~OptionsGuard()
    {
        vfx = savedVfx;
        epilepsyMode = savedEpilepsy;
        colorBlindMode = savedMode;
        colorFilterIntensity = savedIntensity;
    }
};

// The value starts at -1 because a query for a name the program doesn't have writes nothing. A
// missing uniform then reads as -1 and can't pass for a flag that is off.
int IntUniform(unsigned program, const char* name)
{
    GLint value = -1;
    glGetUniformiv(program, glGetUniformLocation(program, name), &value);
    return value;
}

// Starts at -1 for the same reason: an expected 0 must come from the program itself.
float FloatUniform(unsigned program, const char* name)
{
    GLfloat value = -1.0f;
    glGetUniformfv(program, glGetUniformLocation(program, name), &value);
    return value;
}

// The correction the world's program applies for each kind of colour blindness, for one
// colour at full strength: what that eye loses is moved into what it tells apart.
std::array<float, 3> Daltonized(std::array<float, 3> c, int mode)
{
    // Turns RGB into the responses of the eye's three kinds of cone: long, medium and short
    // wavelengths.
    float L = 17.8824f * c[0] + 43.5161f * c[1] + 4.11935f * c[2];
    float M = 3.45565f * c[0] + 27.1554f * c[1] + 3.86714f * c[2];
    float S = 0.0299566f * c[0] + 0.184309f * c[1] + 1.46709f * c[2];
    // The missing cone's response is replaced by an estimate from the other two: mode 1 replaces
    // L, mode 2 M, and any other value S. Mode 0 would therefore be treated as the third kind, so
    // callers must handle "off" themselves.
    if (mode == 1)
        L = 2.02344f * M - 2.52581f * S;
    else if (mode == 2)
        M = 0.494207f * L + 1.24827f * S;
    else
        S = -0.395913f * L + 0.801109f * M;
    // The inverse of the first step, back to RGB: the colour as that eye sees it.
    const std::array<float, 3> seen = {0.0809444479f * L - 0.130504409f * M + 0.116721066f * S,
                                       -0.0102485335f * L + 0.0540193266f * M - 0.113614708f * S,
                                       -0.000365296938f * L - 0.00412161469f * M + 0.693511405f * S};
    const float lostR = c[0] - seen[0];
    // Red stays as it is. Green and blue each take 0.7 of the lost red plus their own loss. For
    // pure red in mode 1 the eye sees about (0.112, 0.112, 0.004), so 0.888 of the red is lost.
    // Green becomes 0.621 - 0.112 = 0.509 and blue 0.621 - 0.004 = 0.617.
    const std::array<float, 3> shifted = {c[0], c[1] + 0.7f * lostR + (c[1] - seen[1]),
                                          c[2] + 0.7f * lostR + (c[2] - seen[2])};
    return {std::clamp(shifted[0], 0.0f, 1.0f), std::clamp(shifted[1], 0.0f, 1.0f), std::clamp(shifted[2], 0.0f, 1.0f)};
}

class PostGame : public testing::Test
{
protected:
    // A fatal failure here makes GoogleTest skip the test body, so no test runs against a game
    // that did not start.
    void SetUp() override
    {
        ASSERT_EQ(game.Start(), 0);
        game.StepFrames(2);
    }

    // A test card: red, green, blue, yellow, grey and white bands, filling the view.
    Entity& TestCard()
    {
        // Each value is written as alpha, blue, green, red. On a little-endian machine the bytes
        // then lie in memory as R, G, B, A, the order the PNG writer takes, so 0xFF0000FF is
        // opaque red.
        const std::vector<std::uint32_t> bands = {0xFF0000FFu, 0xFF00FF00u, 0xFFFF0000u,
                                                  0xFF00FFFFu, 0xFF808080u, 0xFFFFFFFFu};
        std::vector<std::uint32_t> pixels;
        for (int y = 0; y < 6; ++y)
            for (std::uint32_t band : bands)
                pixels.push_back(band);
        std::filesystem::create_directories("Assets/Test");
        // The last argument is the length of a row in bytes: 6 pixels of 4 bytes, or 24.
        stbi_write_png("Assets/Test/card.png", 6, 6, 4, pixels.data(), 6 * 4);
        auto card = std::make_unique<Entity>();
        card->alwaysRender = true;
        // Exactly as wide as the view, and taller.
        const float h = static_cast<float>(screenHeight);
        // The view's width in world units is the distance between the screen's left and right
        // edges, both mapped to the world at mid-height. This way the card fits whatever the zoom
        // and window size are.
        const float width = ScreenToWorld({static_cast<float>(screenWidth), h / 2.0f}, screenWidth, screenHeight).x -
                            ScreenToWorld({0.0f, h / 2.0f}, screenWidth, screenHeight).x;
        Transform transform;
        // Centred on the camera, so the six bands divide the window into equal sixths.
        transform.position = currentCamera->position;
        transform.size = {width, width};
        card->AddComponent(transform);
        Sprite sprite;
        sprite.texture = GetTexture("Assets/Test/card.png", 1, 1, true);
        card->AddComponent(sprite);
        // The entity manager takes ownership, and the caller gets only a reference. Tests mark the
        // card destroyed when they finish with it, so that it does not stay in the world.
        return *EntityManager::Get().AddEntity(std::move(card));
    }

    // The colour at the middle of band i, read back from a finished frame.
    static std::array<float, 3> Band(const GameHarness::Image& image, int band)
    {
        // At a width of 1920 each band is 320 pixels wide, so band 0 is sampled at 160 and band 5
        // at 1760. Staying at the middle keeps the sample clear of blending at the band edges.
        const int x = image.width * (2 * band + 1) / 12;
        // Pixel returns red in the highest byte and alpha in the lowest, the reverse of the card's
        // own values.
        const std::uint32_t p = image.Pixel(x, image.height * 3 / 4);
        return {static_cast<float>(p >> 24) / 255.0f, static_cast<float>((p >> 16) & 0xFF) / 255.0f,
                static_cast<float>((p >> 8) & 0xFF) / 255.0f};
    }

    GameHarness game;
    // Built with the fixture before SetUp runs, so it holds the options as they were before the
    // game started. Being declared after the game, it is destroyed first and puts the options back
    // while the harness still exists.
    OptionsGuard options;
};
}

TEST_F(PostGame, ResetEffectsAllowsDecorationOnlyWithVfx)
{
    PostProcessor& post = PostProcessor::Get();
    for (const bool allowed : {true, false})
    {
        vfx = allowed;
        // Both are set beforehand so that the false and the 0 expected below must come from the
        // reset. The round with vfx off comes second, so it also has to remove the decoration the
        // first round turned on.
        post.effects.doGlitch = true;
        post.effects.smearMultiplier = 3.0f;
        post.ResetEffects();
        const PostEffects& e = post.effects;
        EXPECT_FLOAT_EQ(e.chromaticOffset, allowed ? 0.001f : 0.0f);
        EXPECT_EQ(e.doScanlines, allowed);
        EXPECT_EQ(e.isWavy, allowed);
        EXPECT_EQ(e.doSmear, allowed);
        EXPECT_FALSE(e.doGlitch);
        EXPECT_FLOAT_EQ(e.waveStrength, 0.0017f) << "set whatever the option";
        EXPECT_FLOAT_EQ(e.waveSpeed, 0.3f);
        EXPECT_FLOAT_EQ(e.brightness, 0.5f);
        EXPECT_EQ(e.smearMultiplier, 0.0f);
    }
}

TEST_F(PostGame, GlitchAndDamageAnimateButNeverFlashInPhotosensitiveMode)
{
    PostProcessor& post = PostProcessor::Get();
    post.ResetEffects();
    post.effects.doGlitch = true;
    post.effects.waveStrength = 0.0f;
    // One step of 0.03 adds 0.03 / 30 = 0.001.
    post.Update(0.03f);
    EXPECT_NEAR(post.effects.waveStrength, 0.001f, 1e-6f) << "climbs by dt / 30";
    // The limit is reached after four more steps. The rest would carry the value past 0.2 if
    // nothing held it.
    for (int i = 0; i < 200; ++i)
        post.Update(0.03f);
    EXPECT_FLOAT_EQ(post.effects.waveStrength, 0.005f) << "and stops at 0.005";

    epilepsyMode = true;
    post.effects.waveStrength = 0.001f;
    // Such a long step would add about 0.017 and run straight into the limit, so an unchanged
    // 0.001 shows that the animation stands still.
    post.Update(0.5f);
    EXPECT_FLOAT_EQ(post.effects.waveStrength, 0.001f);
    post.DamageEffect(0.95f, 3.0f);
    EXPECT_TRUE(post.effects.doGlitch) << "damage does nothing in photosensitive mode";
    epilepsyMode = false;

    post.effects.doGlitch = false;
    int toggles = 0;
    bool last = false;
    for (int i = 0; i < 200; ++i)
    {
        // Changes are counted instead of expected on given calls. More than one change means that
        // the glitch came on and also went off again.
        post.DamageEffect(0.95f, 0.5f);
        toggles += post.effects.doGlitch != last ? 1 : 0;
        last = post.effects.doGlitch;
    }
    EXPECT_GT(toggles, 1) << "a badly damaged ship flickers the glitch";
    // The loop above may have ended with the glitch on, so it is cleared before the next check.
    post.effects.doGlitch = false;
    for (int i = 0; i < 200; ++i)
        post.DamageEffect(0.5f, 0.5f);
    EXPECT_FALSE(post.effects.doGlitch) << "half damage never touches the glitch";
}

TEST_F(PostGame, VfxOffAndPhotosensitiveModeLeaveNoDecorationInTheProgram)
{
    PostProcessor& post = PostProcessor::Get();
    post.effects.isTrippy = true;
    post.effects.isInverted = true;
    post.effects.doGlitch = true;
    for (const bool photosensitive : {false, true})
    {
        vfx = false;
        epilepsyMode = photosensitive;
        post.ClearDecorativeEffects();
        // The uniforms hold what was last sent to the program, so frames must run before they are
        // read.
        game.StepFrames(2);
        const unsigned p = shaders.postprocessor;
        for (const char* flag :
             {"isInverted", "isGrayscale", "doScanlines", "isWavy", "doSmear", "isTrippy", "doGlitch"})
            EXPECT_EQ(IntUniform(p, flag), 0) << flag;
        EXPECT_EQ(FloatUniform(p, "chromaticOffset"), 0.0f);
        EXPECT_EQ(IntUniform(p, "epilepsyMode"), photosensitive ? 1 : 0);
    }
}

TEST_F(PostGame, EachColourBlindFilterMovesWhatThatEyeLosesAndLeavesGreyAlone)
{
    PostProcessor::Get().ClearDecorativeEffects();
    Entity& card = TestCard();
    // The card's bands as fractions, in the same order. Grey is 128 / 255 and not 0.5, because the
    // card stores it as 0x80.
    const std::array<std::array<float, 3>, 6> colours = {std::array<float, 3>{1.0f, 0.0f, 0.0f},
                                                         {0.0f, 1.0f, 0.0f},
                                                         {0.0f, 0.0f, 1.0f},
                                                         {1.0f, 1.0f, 0.0f},
                                                         {128.0f / 255.0f, 128.0f / 255.0f, 128.0f / 255.0f},
                                                         {1.0f, 1.0f, 1.0f}};
    const char* names[] = {"off", "protanopia", "deuteranopia", "tritanopia"};
    // Daltonized describes the filter at full strength only, so the comparison holds just for 1.
    colorFilterIntensity = 1.0f;
    for (int mode = 0; mode <= 3; ++mode)
    {
        colorBlindMode = mode;
        game.StepFrames(1);
        const GameHarness::Image frame = game.CaptureFrame();
        frame.Keep(std::string("colour-filter-") + names[mode] + ".png");
        for (int band = 0; band < 6; ++band)
        {
            // With the filter off, the card's own colours are expected back. The allowance below
            // is two and a half of the 255 levels, which leaves room for rounding to 8 bits.
            const auto expected = mode == 0 ? colours[band] : Daltonized(colours[band], mode);
            const auto seen = Band(frame, band);
            for (int channel = 0; channel < 3; ++channel)
                EXPECT_NEAR(seen[channel], expected[channel], 2.5f / 255.0f)
                    << names[mode] << ", band " << band << ", channel " << channel;
        }
    }
    card.isDestroyed = true;
}

TEST_F(PostGame, EveryEffectCanBeSeenOnItsOwn)
{
    PostProcessor& post = PostProcessor::Get();
    Entity& card = TestCard();
    post.ClearDecorativeEffects();
    game.StepFrames(1);
    // The reference picture: the same card with the decoration cleared. Each case below is
    // compared with it.
    const GameHarness::Image plain = game.CaptureFrame();
    plain.Keep("effect-none.png");
    struct Case
    {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing; each works only
        // on the effects it is handed.
        void (*apply)(PostEffects&);
    };
    const Case cases[] = {
        {"waves", [](PostEffects& e) { e.isWavy = true, e.waveStrength = 0.02f; }},
        {"smear", [](PostEffects& e) { e.doSmear = true, e.smearMultiplier = 1.0f; }},
        {"chromatic", [](PostEffects& e) { e.chromaticOffset = 0.02f; }},
        {"scanlines", [](PostEffects& e) { e.doScanlines = true; }},
        {"glitch", [](PostEffects& e) { e.doGlitch = true, e.chromaticOffset = 0.05f; }},
        {"inverted", [](PostEffects& e) { e.isInverted = true, e.invertIntensity = 1.0f; }},
        {"greyscale", [](PostEffects& e) { e.isGrayscale = true; }},
        {"trippy", [](PostEffects& e) { e.isTrippy = true; }},
        {"blackhole", [](PostEffects& e) { e.doBlackhole = true; }},
        {"brightness", [](PostEffects& e) { e.brightness = 0.8f; }},
    };
    for (const Case& c : cases)
    {
        // Every round starts from the same state, so a difference belongs to the case being
        // applied. Brightness and the black hole are set back by name, or the 0.8 of one case
        // could carry over into another.
        post.ClearDecorativeEffects();
        post.effects.brightness = 0.5f;
        post.effects.doBlackhole = false;
        c.apply(post.effects);
        game.StepFrames(2);
        const GameHarness::Image frame = game.CaptureFrame();
        frame.Keep(std::string("effect-") + c.name + ".png");
        // The whole buffers are compared, so a single differing byte is enough to pass. The kept
        // pictures are there for judging how an effect looks.
        EXPECT_NE(frame.rgba, plain.rgba) << c.name << " changes the picture";
    }
    post.ClearDecorativeEffects();
    post.effects.doBlackhole = false;
    post.ResetEffects();
    card.isDestroyed = true;
}

TEST_F(PostGame, ASoftwareRendererDrawsTheWorldAtHalfSizeAndStillFillsTheWindow)
{
    const std::string renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // Either kind of renderer is accepted; the driver's name decides which scale is expected.
    EXPECT_EQ(worldScale, IsSoftwareRenderer(renderer) ? 0.5f : 1.0f) << renderer;
    EXPECT_EQ(Vec2i(worldTarget.width, worldTarget.height), WorldPictureSize(screenWidth, screenHeight, worldScale));
    // The UI's own picture is made only once a colour filter asks for it.
    if (colorBlindMode < 1 || colorBlindMode > 3)
    {
        EXPECT_EQ(uiTarget.framebuffer, 0u) << "no colour filter has been on";
    }

    // The test card's six bands reach across the whole window at any world size.
    PostProcessor::Get().ClearDecorativeEffects();
    Entity& card = TestCard();
    game.StepFrames(1);
    const GameHarness::Image frame = game.CaptureFrame();
    frame.Keep("world-picture-size.png");
    ASSERT_EQ(frame.width, screenWidth);
    // Red is full in both the first band and the white last one, so one channel serves for both
    // edges. The grey band beside the white has only 128 and would fail the limit of 200.
    const auto red = [&](int x) { return frame.Pixel(x, frame.height * 3 / 4) >> 24; };
    EXPECT_GT(red(2), 200u) << "the red band starts at the left edge";
    EXPECT_GT(red(frame.width - 3), 200u) << "the white band ends at the right edge";
    card.isDestroyed = true;
}

TEST_F(PostGame, TheUiLooksTheSameThroughTheColourFiltersPictureAsDrawnDirect)
{
    // At strength 0 the filter changes no colour, so any difference is the UI's own picture
    // being laid over the world differently from drawing the UI straight onto it.
    PostProcessor::Get().ClearDecorativeEffects();
    colorFilterIntensity = 0.0f;
    colorBlindMode = 0;
    game.StepFrames(2);
    const GameHarness::Image direct = game.CaptureFrame();
    // A filter mode from 1 to 3 sends the UI through its own picture, even at strength 0.
    colorBlindMode = 2;
    game.StepFrames(2);
    const GameHarness::Image throughPicture = game.CaptureFrame();
    direct.Keep("ui-direct.png");
    throughPicture.Keep("ui-through-filter.png");
    ASSERT_EQ(direct.rgba.size(), throughPicture.rgba.size());
    int worst = 0;
    for (std::size_t i = 0; i < direct.rgba.size(); ++i)
        worst = std::max(worst, std::abs(int(direct.rgba[i]) - int(throughPicture.rgba[i])));
    // Two levels leave room for rounding on the way through the extra picture.
    EXPECT_LE(worst, 2) << "largest difference of a colour channel, in levels";
}

TEST_F(PostGame, ASecondStartInOneProcessDrawsLikeTheFirst)
{
    // What the first start made on the GPU (meshes, textures, instance buffers) is kept for
    // the whole run; a second start's new context must make it again, not use dead names.
    const auto cardColour = [](GameHarness& running)
    {
        // Decoration is cleared so that no effect shifts or tints the band between the two starts.
        PostProcessor::Get().ClearDecorativeEffects();
        running.StepFrames(1);
        return Band(running.CaptureFrame(), 0);
    };
    Entity& card = TestCard();
    const std::array<float, 3> first = cardColour(game);
    card.isDestroyed = true;
    // A frame runs after the card is marked destroyed, so the game can drop it before it stops.
    game.StepFrames(1);
    // The first game stops before the second is built, because both use the same process-wide
    // managers.
    game.Stop();

    GameHarness second;
    ASSERT_EQ(second.Start(), 0);
    second.StepFrames(2);
    // The same file path is asked for again, so a texture handle remembered from the first start
    // would show up here as a wrong colour.
    Entity& again = TestCard();
    const std::array<float, 3> seen = cardColour(second);
    // Without this check, two empty frames would agree with each other and pass.
    EXPECT_GT(first[0], 0.9f) << "the red band, first start";
    for (int channel = 0; channel < 3; ++channel)
        EXPECT_NEAR(seen[channel], first[channel], 2.5f / 255.0f) << "channel " << channel;
    again.isDestroyed = true;
}
