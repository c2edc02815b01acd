/*
 * Holds every registered component type to its JSON form: which keys it writes and in what order,
 * and that what it writes is read back unchanged. Both tests go through the registry by type name,
 * making a default component, writing it to JSON, constructing a component from that JSON or an
 * altered copy, and writing it again to compare. The first test alters one value at a time, and
 * the second puts in numbers far too large for a float. A running GameHarness is needed
 * throughout, since some defaults load images, sounds or meshes.
 */
#include "ecs/serialization/ComponentRegistry.h"

#include "support/GameHarness.h"
#include "support/JsonContract.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

namespace
{
// A value of the same JSON type that differs from the one given.
Json Changed(const Json& value)
{
    if (value.is_boolean())
        return !value.get<bool>();
    // Integers are tested before is_number, which is true for them as well; otherwise 2 would
    // become 3.5 and change its JSON type.
    if (value.is_number_integer())
        return value.get<long long>() + 3;
    if (value.is_number())
        return value.get<double>() + 1.5;
    // Only text is left at this point. The get throws for null, arrays and objects, so the caller
    // must filter those out first.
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
        std::vector<std::string> keys;
    };
    // The keys are listed in the order in which they are written, so moving a field in a
    // component's output fails the test just as renaming it does.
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
    // A component type added to the registry without a row in this table stops the test here.
    ASSERT_EQ(std::size(cases), ComponentTypeCount);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.type);
        // The defaults come from a freshly made component and not from values repeated here, so
        // changing a default needs no change in this test.
        const Json defaults = WriteComponent(c.type, *MakeComponent(c.type));
        std::vector<std::string> keys;
        for (const auto& [key, value] : defaults.items())
            keys.push_back(key);
        EXPECT_EQ(keys, c.keys);
        // An empty object must give all the defaults, so a file that lacks a key can still be
        // read.
        ExpectSameJson(ComponentToJson(ConstructComponent(c.type, Json::object())), defaults);
        ExpectSameJson(ComponentToJson(ConstructComponent(c.type, defaults)), defaults);
        // A type without keys looks nothing up in the value and so accepts even the number 5,
        // while a type with keys must throw a type_error instead of quietly falling back to its
        // defaults.
        if (c.keys.empty())
            ExpectSameJson(ComponentToJson(ConstructComponent(c.type, Json(5))), defaults);
        else
            EXPECT_THROW(ConstructComponent(c.type, Json(5)), Json::type_error);

        for (const auto& [key, value] : defaults.items())
        {
            // The JSON library counts null as a primitive, so it is ruled out separately. Arrays
            // and objects, such as a vector or a nested transform, are not altered here.
            if (!value.is_primitive() || value.is_null())
                continue;
            // Each round starts from a new copy of the defaults, so just one key differs and a
            // failure points at that key. An integer 2, for example, is written as 5 and must come
            // back as 5.
            Json changed = defaults;
            changed[key] = Changed(value);
            ExpectSameJson(ComponentToJson(ConstructComponent(c.type, changed)), changed, key);
        }
    }
}

namespace
{
// Whether the document holds null anywhere or a number beyond the bound.
bool Unwritable(const Json& j)
{
    if (j.is_null())
        return true;
    // The comparison is negated on purpose: NaN fails every comparison, so it counts as unwritable
    // here, whereas a plain "greater than" would let it pass. The library writes both NaN and
    // infinity as null.
    if (j.is_number_float())
        return !(std::abs(j.get<double>()) <= MaxFileNumber);
    // Arrays and objects are searched to any depth, as a bad number may sit inside a vector or a
    // nested component; one is enough to condemn the whole document.
    if (j.is_structured())
        for (const Json& child : j)
            if (Unwritable(child))
                return true;
    return false;
}
}

// A number a float cannot hold (1e300 is infinity to it) is read as the largest the game
// keeps, with a trace line, and written back as that number: never as null, which the next
// start could not read.
TEST(ComponentContract, NumbersTooLargeForTheGameAreCutAndNeverWrittenAsNull)
{
    GameHarness game;
    ASSERT_EQ(game.Start(), 0);
    for (const std::string_view name : ComponentNames)
        for (const double huge : {1e300, -1e300})
        {
            const std::string type(name);
            SCOPED_TRACE(type + " with " + std::to_string(huge));
            const Json damaged = WithNumbers(WriteComponent(type, *MakeComponent(type)), huge, true);
            // Only the result of reading and writing back is judged, not its exact values, so the
            // same check serves every component type.
            const Json back = ComponentToJson(ConstructComponent(type, damaged));
            EXPECT_FALSE(Unwritable(back)) << back.dump();
        }
    // The trace is read once after the loops: it shows that the cut is reported, not that each
    // type reports it.
    EXPECT_NE(game.TraceLog().find("read from a file is beyond what the game keeps; it is read as 1000000000000000"),
              std::string::npos);
}
