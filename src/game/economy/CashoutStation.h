#pragma once

#include "ecs/Component.h"
#include "engine/Json.h"

struct Texture;

// The look of the end station where cargo is paid out: a turning base, a turning circle
// and a centre that shows the run's difficulty.
class CashoutStation : public ComponentBase<CashoutStation>
{
public:
    Texture* baseTexture = nullptr; // textures are shared, owned by the texture cache
    Texture* circleTexture = nullptr;
    Texture* easyCenterTexture = nullptr;
    Texture* normalCenterTexture = nullptr;
    Texture* hardCenterTexture = nullptr;
    float baseRotateSpeed = 0.0f;   // degrees per second
    float circleRotateSpeed = 0.0f; // degrees per second
    float baseSize = 0.0f;
    float circleSize = 0.0f; // also the station's reach in the distance read-out

    float baseAngle = 0.0f; // radians
    float circleAngle = 0.0f;

    void Update(Entity& owner, float dt) override;
    // The base and the circle turning, and the centre of the run's difficulty on top.
    void Draw(Entity& owner) override;
};

// {"baseTexture", "circleTexture", "easyCenterTexture", "normalCenterTexture",
// "hardCenterTexture", "baseRotateSpeed", "circleRotateSpeed", "baseSize", "circleSize"}.
void to_json(Json& j, const CashoutStation& station);
void from_json(const Json& j, CashoutStation& station);
