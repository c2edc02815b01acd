/*
 * Checks that Init on an entity with RandomProperties draws a size, an angle and an image and
 * writes them into the Transform and Sprite beside it, while default settings leave the size
 * alone.
 */
#include "particles/RandomProperties.h"

#include "ecs/Entity.h"
#include "graphics/Texture.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

#include <numbers>
#include <set>

TEST(RandomProperties, RandomisesSizeRotationAndImageOnce)
{
    GameHarness game; // picking an image loads it
    ASSERT_EQ(game.Start(), 0);
    std::set<std::string> images;
    // Each round builds a fresh entity; with two images to draw from evenly, 60 rounds leave next
    // to no chance of seeing just one.
    for (int i = 0; i < 60; ++i)
    {
        Entity entity;
        entity.AddComponent(Transform{});
        entity.AddComponent(Sprite{});
        RandomProperties properties;
        properties.filePaths = {"Assets/Graphics/Demo/StationBeacon.png", "Assets/Graphics/Demo/Starfield.png"};
        properties.sizeMin = {1.0f, 1.0f};
        // The y limit of 5 is out of play here: with the aspect ratio kept, both sides must stay
        // within the x range of 1 to 3.
        properties.sizeMax = {3.0f, 5.0f};
        properties.preserveAspectRatio = true;
        properties.randomRotation = true;
        entity.AddComponent(properties);
        entity.Init();

        const Transform& t = *entity.GetComponent<Transform>();
        EXPECT_EQ(t.size.x, t.size.y) << "square when the aspect ratio is kept";
        EXPECT_GE(t.size.x, 1.0f);
        EXPECT_LE(t.size.x, 3.0f);
        EXPECT_GE(t.rotation, 0.0f);
        EXPECT_LT(t.rotation, 2.0f * std::numbers::pi_v<float>);
        images.insert(entity.GetComponent<Sprite>()->texture->filename);
    }
    EXPECT_EQ(images.size(), 2u);

    Entity untouched;
    Transform transform;
    transform.size = {7.0f, 8.0f};
    untouched.AddComponent(transform);
    untouched.AddComponent(RandomProperties{});
    untouched.Init();
    EXPECT_EQ(untouched.GetComponent<Transform>()->size, Vec2f(7.0f, 8.0f)) << "-1 bounds leave the size alone";
}
