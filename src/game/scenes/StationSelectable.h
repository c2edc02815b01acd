#pragma once

#include "ecs/Component.h"
#include "engine/Color.h"
#include "engine/Json.h"
#include "game/content/Difficulty.h"

#include <cstdint>
#include <string>

struct Mesh;
struct Texture;

// A candidate station on the level-select map: hovered shows its details, clicked starts
// the countdown to the flight there.
class StationSelectable : public ComponentBase<StationSelectable>
{
public:
    Texture* iconTexture = nullptr; // textures are shared, owned by the texture cache
    Texture* selectedIconTexture = nullptr;
    Texture* lightTexture = nullptr;
    Texture* selectedLightTexture = nullptr;
    Texture* rotatingTexture = nullptr;
    float rotatingSpeed = 0.0f; // degrees per second

    bool hovered = false;
    bool selected = false;
    std::int32_t index = -1; // which child of the current station this is
    std::string name;
    std::string description;
    float cargoValue = 0.0f;
    Difficulty difficulty = Difficulty::Normal;
    float countdown = 3.0f; // seconds until the flight starts once selected
    Mesh* mesh = nullptr;   // the unit quad, shared, owned by the mesh cache
    Color lightTint{1.0f, 1.0f, 1.0f, 1.0f};
    float spinAngle = 0.0f;
    float lightTimer = 0.0f;

    void Load(Entity& owner) override;
    // A click while hovered chooses this station (or takes the choice back); a chosen
    // station counts down and then launches the flight there.
    void Update(Entity& owner, float dt) override;
    // The icon, and while hovered or chosen its light and turning ring; the details while
    // hovered.
    void Draw(Entity& owner) override;
};

// The details of a station shown while the pointer rests on it.
void DrawStationTooltip(const StationSelectable& station);

// {"iconTexture", "selectedIconTexture", "lightTexture", "selectedLightTexture",
// "rotatingTexture", "rotatingSpeed"}.
void to_json(Json& j, const StationSelectable& station);
void from_json(const Json& j, StationSelectable& station);
