#pragma once

#include "ecs/Component.h"
#include "engine/Json.h"
#include "game/ships/turrets/TurretInstance.h"

#include <cstddef>

class Entity;
class Transform;

// The most objects one field holds at a time: about nine times the densest shipped field.
inline constexpr int MaxFieldObjects = 20000;

// A far-away turret that streams hazards (asteroids or mines) across the play area.
// Asteroid and mine fields share this data, its file form and its steps.
struct HazardField
{
    // What tells the two kinds apart: their component, their names in messages and the
    // backdrop each brings along.
    struct Kind
    {
        std::size_t componentIndex;
        const char* componentName; // "AsteroidField"
        const char* hazardName;    // "Asteroid": the kind of archetype the turret fires
        const char* background;    // archetype made with every field
    };

    float density = 2500.0f; // sets the turret's cooldown: larger values fire less often
    float speed = 400.0f;    // given to the field's projectile archetype
    TurretInstance turret;

    // The field sits a distance beyond the end point, in any direction; when it is already
    // placed (a saved field), its turret is set up again without a prewarm.
    void LoadField(Entity& owner, const Kind& kind);
    // Brings the backdrop, replaces any older field of the kind, places the field, turns it
    // toward the origin and fills the play area, clearing the player's start.
    void InitField(Entity& owner, const Kind& kind);
    // Fires the turret; hazards belong to nobody.
    void UpdateField(Entity& owner, float dt);
    // Fits the shared turret definition and projectile archetype to this field: the spread
    // covers the field, shots live long enough to cross it and the cooldown follows the
    // density. With a transform it also prewarms from there.
    void ConfigureField(const Kind& kind, const Transform* prewarmFrom);
};

// The distance the fields reach: the end-point distance plus 5000.
float FieldRadius();

// {"projectileDensity", "speed", "spawner": turret instance}.
void to_json(Json& j, const HazardField& field);
void from_json(const Json& j, HazardField& field);

// A field's component: Derived names the Kind it streams as its FieldKind.
template <typename Derived>
class StreamedField : public ComponentBase<Derived>, public HazardField
{
public:
    void Load(Entity& owner) override { LoadField(owner, Derived::FieldKind); }
    void Init(Entity& owner) override { InitField(owner, Derived::FieldKind); }
    void Update(Entity& owner, float dt) override { UpdateField(owner, dt); }
};
