/*
 * Checks how an EnemyShipController and its list of behaviours are written to Json and read back.
 * The list pairs a type with an owned behaviour object, and in the file it is an object keyed by
 * short names, whose key order becomes the list order. The tests cover each behaviour's defaults
 * and names, partly filled and malformed input, and the deep copy made when a controller is
 * copied. No game is running; the controllers are plain values.
 */
#include "game/ships/ai/EnemyShipController.h"

#include "game/ships/ai/CirclingShipAI.h"
#include "game/ships/ai/RoamingShipAI.h"
#include "game/ships/ai/StationaryShipAI.h"
#include "game/ships/ai/SwarmingShipAI.h"
#include "game/ships/ai/TreasureShipAI.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// Also checks that the type stored beside each behaviour matches what the behaviour says of
// itself. It dereferences each pointer, so the list must hold no null behaviour.
std::vector<ShipAIType> Types(const EnemyShipController& controller)
{
    std::vector<ShipAIType> types;
    for (const auto& [type, behaviour] : controller.behaviours)
    {
        EXPECT_EQ(behaviour->Type(), type);
        types.push_back(type);
    }
    return types;
}
}

TEST(EnemyShipControllerJson, DefaultsWriteAnEmptyBehaviourList)
{
    // An empty list is written as an empty object, not as an array or null.
    EXPECT_EQ(Json(EnemyShipController{}).dump(), R"({"enemyAI":{"shipAIs":{}},"disabled":false})");
}

TEST(EnemyShipControllerJson, EveryBehaviourWritesItsKeysAndDefaults)
{
    // The Json library turns a braced list of pairs that begin with a string into an object, so
    // this is {"active":false}. A list such as targetPos below, which begins with a number, stays
    // an array.
    const Json onlyActive = {{"active", false}};
    const struct
    {
        ShipAIType type;
        const char* name;
        // Behaviours with the same non-zero mask compete for one channel. Stationary and Treasure
        // have 0, so they claim none and can run beside a steering behaviour.
        std::int32_t mask;
        Json json;
    } cases[] = {
        {ShipAIType::Charge, "Charge", 2, onlyActive},
        {ShipAIType::Circling,
         "Circling",
         2,
         {{"active", false},
          {"goRight", true},
          {"activationDistance", 2500.0f},
          {"circlingDistance", 1500.0f},
          {"backUpDistance", 1000.0f},
          {"accelerationFactor", 0.8f},
          {"rotationFactor", 0.8f},
          {"bounceRange", 0.785398f}}},
        {ShipAIType::Random, "Random", 2, onlyActive},
        {ShipAIType::Roaming,
         "Roaming",
         2,
         {{"active", false},
          {"targetPos", {0.0f, 2000.0f}},
          {"offsetTargetChange", {{"min", 0.0f}, {"max", 0.0f}}},
          {"accelerationFactor", 0.35f},
          {"rotationFactor", 0.35f}}},
        {ShipAIType::Stationary, "Stationary", 0, {{"active", false}, {"activateRadius", 0.0f}}},
        {ShipAIType::Swarming, "Swarming", 2, onlyActive},
        {ShipAIType::Treasure, "Treasure", 0, {{"active", false}, {"doesShoot", false}, {"activateRadius", 0.0f}}},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(ShipAIShortName(c.type), c.name);
        // Two spellings exist: the short name used as a key in the saved list, and this longer key
        // with "ShipAI" at its end.
        EXPECT_EQ(ShipAITypeFromKey(std::string(c.name) + "ShipAI"), c.type);
        const auto behaviour = MakeShipAI(c.type);
        ASSERT_NE(behaviour, nullptr);
        EXPECT_EQ(behaviour->Type(), c.type);
        EXPECT_EQ(behaviour->ChannelMask(), c.mask) << c.name;
        Json j;
        behaviour->WriteJson(j);
        // Compared as text, so the order of the keys and the form of the numbers count too.
        EXPECT_EQ(j.dump(), c.json.dump()) << c.name;
    }
    // The short name alone is not a valid key here. It gives an empty optional, just as an unknown
    // behaviour does.
    EXPECT_FALSE(ShipAITypeFromKey("Circling").has_value());
    EXPECT_FALSE(ShipAITypeFromKey("DancingShipAI").has_value());
}

TEST(EnemyShipControllerJson, BehaviourListFollowsTheKeyOrderOfTheFile)
{
    // The keys are in neither alphabetical nor enum order, so the order found below can only come
    // from the file. That order matters in play, because an earlier steering behaviour is asked
    // before a later one.
    const Json file = Json::parse(R"({
        "enemyAI": {"shipAIs": {
            "Treasure": {"active": true, "doesShoot": true, "activateRadius": 1500},
            "Circling": {"goRight": false, "bounceRange": 0.5, "activationDistance": 3000},
            "Charge": {},
            "Roaming": {"targetPos": [100, -200], "offsetTargetChange": {"max": 50}}
        }},
        "disabled": true
    })");
    const EnemyShipController controller = file.get<EnemyShipController>();

    EXPECT_EQ(Types(controller), (std::vector<ShipAIType>{ShipAIType::Treasure, ShipAIType::Circling,
                                                          ShipAIType::Charge, ShipAIType::Roaming}));
    EXPECT_TRUE(controller.disabled);
    // The static_casts here rely on the positions just compared through Types.
    const auto& treasure = static_cast<const TreasureShipAI&>(*controller.behaviours[0].second);
    EXPECT_TRUE(treasure.active);
    EXPECT_TRUE(treasure.doesShoot);
    EXPECT_EQ(treasure.activateRadius, 1500.0f);
    const auto& circling = static_cast<const CirclingShipAI&>(*controller.behaviours[1].second);
    EXPECT_FALSE(circling.goRight);
    EXPECT_EQ(circling.bounceRange, 0.5f) << "kept in radians";
    EXPECT_EQ(circling.activationDistance, 3000.0f);
    // The file does not give this distance, so the default of 1500 remains.
    EXPECT_EQ(circling.circlingDistance, 1500.0f);
    const auto& roaming = static_cast<const RoamingShipAI&>(*controller.behaviours[3].second);
    EXPECT_EQ(roaming.targetPos, Vec2f(100, -200));
    // A range may be given in part: the file has a max, and min keeps its default of 0.
    EXPECT_EQ(roaming.offsetTargetChange.min, 0.0f);
    EXPECT_EQ(roaming.offsetTargetChange.max, 50.0f);

    const Json written = controller;
    std::vector<std::string> names;
    for (const auto& [name, parameters] : written["enemyAI"]["shipAIs"].items())
        names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string>{"Treasure", "Circling", "Charge", "Roaming"}));
    EXPECT_EQ(Json(written.get<EnemyShipController>()), written);
}

TEST(EnemyShipControllerJson, NullAndUnknownBehavioursMakeNoEntry)
{
    // Capturing has to begin before the read, as the message about the unknown name is printed
    // while the list is being built.
    testing::internal::CaptureStdout();
    const EnemyShipController controller =
        Json::parse(R"({"enemyAI": {"shipAIs": {"Charge": null, "Dancing": {}, "Swarming": {"active": true}}}})")
            .get<EnemyShipController>();
    const std::string out = testing::internal::GetCapturedStdout();

    // A null entry and an unknown name are both skipped without ending the read, so the entry
    // after them still arrives.
    EXPECT_EQ(Types(controller), (std::vector<ShipAIType>{ShipAIType::Swarming}));
    EXPECT_TRUE(controller.behaviours[0].second->active);
    EXPECT_NE(out.find("Dancing"), std::string::npos) << out;
}

TEST(EnemyShipControllerJson, MalformedListsThrow)
{
    // Once "enemyAI" is present, "shipAIs" is required inside it, and its absence is an
    // out_of_range error rather than an empty list.
    EXPECT_THROW((void)Json::parse(R"({"enemyAI": {}})").get<EnemyShipController>(), Json::out_of_range);
    // Wrong types are rejected at each depth: the outer object, a behaviour's entry, a field
    // within it, and "disabled", where 0 does not pass for false.
    for (const char* text : {R"({"enemyAI": []})", R"({"enemyAI": {"shipAIs": {"Charge": 1}}})",
                             R"({"enemyAI": {"shipAIs": {"Circling": {"goRight": "yes"}}}})", R"({"disabled": 0})"})
        EXPECT_THROW((void)Json::parse(text).get<EnemyShipController>(), Json::type_error) << text;

    // Without "enemyAI" the list is left as it was.
    EnemyShipController controller;
    controller.behaviours.emplace_back(ShipAIType::Charge, MakeShipAI(ShipAIType::Charge));
    from_json(Json::parse(R"({"disabled": true})"), controller);
    EXPECT_EQ(controller.behaviours.size(), 1u);
}

TEST(EnemyShipControllerJson, CopiesHaveBehavioursOfTheirOwn)
{
    EnemyShipController original;
    original.behaviours.emplace_back(ShipAIType::Swarming, MakeShipAI(ShipAIType::Swarming));

    // The list holds owning pointers, so the copy has to clone each behaviour. With shared ones,
    // two ships would change each other's state.
    EnemyShipController copy = original;
    auto& copied = static_cast<SwarmingShipAI&>(*copy.behaviours[0].second);
    // The phase is not among the keys a swarming behaviour writes, so a copy made by way of Json
    // would lose it.
    copied.phase = 1.0f;
    copied.active = true;

    ASSERT_NE(copy.behaviours[0].second.get(), original.behaviours[0].second.get());
    const auto& kept = static_cast<const SwarmingShipAI&>(*original.behaviours[0].second);
    EXPECT_EQ(kept.phase, 0.0f);
    EXPECT_FALSE(kept.active);
}
