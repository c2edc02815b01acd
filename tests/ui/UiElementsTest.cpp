/*
 * Checks where anchored elements land on the screen, how image fades advance, and which title
 * picture a given width selects. A fade depends on two clocks: TimerSystem counts down the delay,
 * and the image's own Update then moves alpha, so the fade test steps each of them by hand.
 */
#include "ui/UiElements.h"

#include "ecs/Entity.h"
#include "engine/FrameState.h"
#include "engine/timer/TimerSystem.h"
#include "game/scenes/MainMenuScene.h"
#include "ui/UiAnchor.h"
#include "ui/UiImage.h"

#include <gtest/gtest.h>

#include <string>

TEST(UiElements, AnchorPointsPlaceTheElementsCentreByTheAnchor)
{
    // The expected corners hold for this screen size only.
    screenWidth = 1920;
    screenHeight = 1080;
    struct Case
    {
        const char* anchor;
        Vec2f pos;
        Vec2f size;
        Vec2f corner;
    };
    // For BR the anchor (1, 1) is the point (1920, 1080); adding pos gives a centre of (1820,
    // 1030), and taking off half the size leaves the corner (1720, 980). NO skips both steps, so
    // pos is already the corner.
    const Case cases[] = {
        {"BR", {-100.0f, -50.0f}, {200.0f, 100.0f}, {1720.0f, 980.0f}}, // ends at the corner
        {"NO", {10.0f, 20.0f}, {200.0f, 100.0f}, {10.0f, 20.0f}},       // absolute
        {"C", {0.0f, 0.0f}, {200.0f, 100.0f}, {860.0f, 490.0f}},
        {"T", {0.0f, 30.0f}, {200.0f, 50.0f}, {860.0f, 5.0f}},
        {"Nowhere", {0.0f, 0.0f}, {200.0f, 100.0f}, {860.0f, 490.0f}}, // an unknown name is the centre
    };
    for (const Case& c : cases)
    {
        UiImage element;
        element.anchor = AnchorFromName(c.anchor);
        element.pos = c.pos;
        element.size = c.size;
        EXPECT_EQ(AnchorPoint(element), c.corner) << c.anchor;
    }
}

TEST(UiElements, FadesRunTheirLengthAfterTheirDelayAndNoLengthIsInstant)
{
    TimerSystem& timers = TimerSystem::Get();
    // The timer system is shared through Get(), so it is restarted before the delayed fades rely
    // on it.
    timers.Exit();
    timers.Init();
    Entity owner;
    UiImage& image = owner.AddComponent(UiImage{});

    // The arguments are the start alpha, end alpha, length and delay, so one second of a
    // two-second fade reaches 0.5.
    image.StartFade(owner, 0.0f, 1.0f, 2.0f, 0.0f);
    image.Update(owner, 1.0f);
    EXPECT_FLOAT_EQ(image.alpha, 0.5f);
    image.Update(owner, 1.0f);
    EXPECT_FLOAT_EQ(image.alpha, 1.0f);
    EXPECT_TRUE(image.fadeDone);

    image.StartFade(owner, 1.0f, 0.0f, 1.0f, 3.0f);
    for (int second = 0; second < 3; ++second)
    {
        timers.Update(1.0f);
        // A zero step keeps alpha at its start even on the third pass, when the delay runs out;
        // the half second after the loop is the first fade time to count.
        image.Update(owner, 0.0f);
        EXPECT_FLOAT_EQ(image.alpha, 1.0f) << "still waiting, second " << second;
    }
    image.Update(owner, 0.5f);
    EXPECT_FLOAT_EQ(image.alpha, 0.5f);

    image.StartFade(owner, 0.0f, 1.0f, 0.0f, 0.0f);
    image.Update(owner, 0.0f);
    EXPECT_TRUE(image.fadeDone) << "a fade of no length is over at once";
    EXPECT_EQ(image.alpha, 1.0f);

    // An image destroyed while its delayed fade is pending cancels it.
    image.StartFade(owner, 0.0f, 1.0f, 1.0f, 1.0f);
    owner.Release();
    // Two seconds go past the one-second delay, so a timer that outlived Release would start the
    // fade here.
    timers.Update(2.0f);
    EXPECT_FALSE(image.fading);
}

TEST(UiElements, TheTitleSwitchesToItsLargePictureFrom1800PixelsOn)
{
    EXPECT_EQ(std::string(MainMenuScene::TitleImage(1799)), "Assets/Logo/titleQuillane.png");
    EXPECT_EQ(std::string(MainMenuScene::TitleImage(1800)), "Assets/Logo/titleQuillane_2x.png");
}
