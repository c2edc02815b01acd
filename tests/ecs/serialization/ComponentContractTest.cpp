/*
 * Checks the JSON form of the component types against a hand-written table of type names and keys.
 * Each row takes one path: a default component is made by name and written to JSON, and that JSON
 * is the reference that later reads are compared with. The component is then rebuilt from an empty
 * object, from the reference, from a bare number and from copies of the reference with one value
 * altered. The harness must have started first, because making some defaults loads assets.
 */
#include "ecs/serialization/ComponentRegistry.h"

#include "support/GameHarness.h"
#include "support/JsonContract.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// A value of the same JSON type that differs from the one given.
Json Changed(const Json& value)
{
    // Each branch returns the JSON type it was given, so the altered value still converts to the
    // member's type and a failed comparison points at the value, not at its type.
    if (value.is_boolean())
        return !value.get<bool>();
    // Integers are tested before is_number, which is true for them as well. In the other order the
    // integer 4 would become the float 5.5 instead of the integer 7.
    if (value.is_number_integer())
        return value.get<long long>() + 3;
    if (value.is_number())
        return value.get<double>() + 1.5;
    // Text is what remains, because the caller filters out null, arrays and objects;
    // get<std::string> would throw a type_error on those.
    return value.get<std::string>() + "Changed";
}
}

// Every component type by name through the registry: its keys in their fixed order, the
// defaults read back from nothing and from themselves, a non-object value, and every plain
// value (a number, a flag or a text) changed and read back.
TEST(ComponentContract, EveryTypeKeepsItsKeysAndReadsBackWhatItWrites)
{
    GameHarness game; // some defaults load images, sounds or meshes
    ASSERT_EQ(game.Start(), 0);
    struct Case
    {
        const char* type;
        // The order matters here: it is compared position by position with the order in which the
        // component writes its keys. An empty list means the type writes an empty object.
        std::vector<std::string> keys;
    };
    const Case cases[] = {
        {"Transform", {"pos", "size", "rotation"}},
        {"Sprite", {"mesh", "texture", "frameIndex", "offsetTransform"}},
        {"Physics", {"velocity"}},
        {"ProjectileSpawner", {"cooldownTimer", "pointsPerSec", "projectiles", "spawnSpeedIncrease", "levelUp"}},
        {"Projectile", {"speed", "damage", "lifeTime"}},
        {"Ship",
         {"forwardRotation", "destroyed", "boostTimer", "engineBooster", "thrusterSound", "buildings", "immortal",
          "thrusterForce", "rotationalThrusterForce", "spriteSheet", "augments"}},
        {"CircleCollider", {"offsetPosition", "radius"}},
        {"Cursor", {}},
        {"PlayerShipController", {"money", "buildTileSound", "eraseTileSound", "currentLevel"}},
        {"Background", {"layers", "numPlanets", "planetMaxRange", "numObjects", "objectMaxRange"}},
        {"Animation", {"animationList"}},
        {"EnemyShipController", {"enemyAI", "disabled"}},
        {"ParticleEmitter",
         {"spawnRate",
          "rangeBox",
          "rangeRadius",
          "velocity",
          "velocityRangeBox",
          "velocityVariation",
          "offsetRangeRadius",
          "colorBegin",
          "colorEnd",
          "sizeBegin",
          "sizeEnd",
          "bothSizeVariation",
          "beginSizeVariation",
          "endSizeVariation",
          "lifeTime",
          "doesRandomRotation",
          "rotationSpeed",
          "rotationSpeedVariation",
          "angleDeg",
          "angularVariation",
          "isEnabled",
          "zIndex",
          "offsetPos",
          "affectedByParentVelocity",
          "affectedByParentSize",
          "affectedByParentRotation",
          "alwaysEmit",
          "texture"}},
        {"DebugComponent", {}},
        {"PhysicsAdvanced", {"velocity", "acceleration", "rotationalVelocity", "rotationalAcceleration"}},
        {"Homing", {}},
        {"AsteroidField", {"projectileDensity", "speed", "spawner"}},
        {"SpawningProperties", {"minimumDistanceFromPlayer", "maximumDistanceFromPlayer", "spawnSpread"}},
        {"ArrowToEnd", {"size", "padding", "disappearPadding", "targetName"}},
        {"UiButton", {"imguiName", "size", "pos", "anchor", "label", "imageFilepath", "style"}},
        {"UiFloatingText", {"imguiName", "size", "pos", "label"}},
        {"UiImage", {"imguiName", "size", "pos", "anchor", "imageFilepath", "style"}},
        {"ProjectileController", {}},
        {"ParticleController", {}},
        {"StationSelectable",
         {"iconTexture", "selectedIconTexture", "lightTexture", "selectedLightTexture", "rotatingTexture",
          "rotatingSpeed"}},
        {"Asteroid", {}},
        {"AsteroidSpawner", {}},
        {"ArrowCircle", {"numArrows", "radius", "endRadius", "arrowTexture", "size"}},
        {"Wind", {}},
        {"CashoutStation",
         {"baseTexture", "circleTexture", "easyCenterTexture", "normalCenterTexture", "hardCenterTexture",
          "baseRotateSpeed", "circleRotateSpeed", "baseSize", "circleSize"}},
        {"RandomProperties", {"filePaths", "sizeMin", "sizeMax", "randomRotation", "preserveAspectRatio"}},
        {"Spawner", {"spawnCount", "spawnRate", "spawnAtPosition", "destroyAfterSpawn", "archetypes"}},
        {"MineField", {"projectileDensity", "speed", "spawner"}},
        {"Mine", {"triggerRadius", "timer", "damage", "explosionRadius"}},
    };
    // Ties the table to the registry by count, so adding or removing a component type stops the
    // test here until the table has been changed to match.
    ASSERT_EQ(std::size(cases), ComponentTypeCount);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.type);
        // The reference for the rest of the row. MakeComponent returns a pointer to a default
        // component, and WriteComponent gives the object of its members without the type name
        // around it.
        const Json defaults = WriteComponent(c.type, *MakeComponent(c.type));
        std::vector<std::string> keys;
        for (const auto& [key, value] : defaults.items())
            keys.push_back(key);
        // Vector equality includes order, which works because Json iterates its keys in the order
        // they were inserted instead of sorting them.
        EXPECT_EQ(keys, c.keys);
        // With an empty object each key is missing, so the result shows that missing keys leave
        // the defaults alone.
        ExpectSameJson(ComponentToJson(ConstructComponent(c.type, Json::object())), defaults);
        ExpectSameJson(ComponentToJson(ConstructComponent(c.type, defaults)), defaults);
        // A type without keys accepts the number 5 and stays at its defaults, while a type with
        // keys must reject it with a type_error.
        if (c.keys.empty())
            ExpectSameJson(ComponentToJson(ConstructComponent(c.type, Json(5))), defaults);
        else
            EXPECT_THROW(ConstructComponent(c.type, Json(5)), Json::type_error);

        for (const auto& [key, value] : defaults.items())
        {
            // Null counts as primitive in this library, so it needs its own test. Arrays and
            // objects are passed over: of Transform's three keys, pos and size are arrays, and
            // just the rotation is altered.
            if (!value.is_primitive() || value.is_null())
                continue;
            // Starts again from the defaults for each key, so one value differs at a time. The
            // whole object is compared afterwards, which also catches a value that was read into a
            // second member by mistake.
            Json changed = defaults;
            changed[key] = Changed(value);
            ExpectSameJson(ComponentToJson(ConstructComponent(c.type, changed)), changed, key);
        }
    }
}
