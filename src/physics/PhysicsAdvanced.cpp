#include "physics/PhysicsAdvanced.h"

void to_json(Json& j, const PhysicsAdvanced& physics)
{
    j = Json::object();
    j["velocity"] = physics.velocity;
    j["acceleration"] = physics.acceleration;
    j["rotationalVelocity"] = AngleToJson(physics.rotationalVelocity);
    j["rotationalAcceleration"] = AngleToJson(physics.rotationalAcceleration);
}

void from_json(const Json& j, PhysicsAdvanced& physics)
{
    ReadIfPresent(j, "velocity", physics.velocity);
    ReadIfPresent(j, "acceleration", physics.acceleration);
    ReadAngleIfPresent(j, "rotationalVelocity", physics.rotationalVelocity);
    ReadAngleIfPresent(j, "rotationalAcceleration", physics.rotationalAcceleration);
}
