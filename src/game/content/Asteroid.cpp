/*
 * Removes an asteroid and its arrow once its ship has no buildings left, linking the two by name
 * alone.
 */
#include "game/content/Asteroid.h"

#include "ecs/Entity.h"
#include "ecs/entity_manager/EntityManager.h"
#include "game/ships/Ship.h"

void to_json(Json& j, const Asteroid&)
{
    j = Json::object();
}

void from_json(const Json&, Asteroid&)
{
}

std::string Asteroid::ArrowName(const std::string& asteroidName)
{
    // The spawner names arrows through this too, so both sides agree: "Rock 2" gives
    // "ArrowToAsteroid Rock 2".
    return "ArrowToAsteroid " + asteroidName;
}

void Asteroid::Update(Entity& owner, float)
{
    const Ship* ship = owner.GetComponent<Ship>();
    // An owner without a Ship component is left alone, not taken for an empty one.
    if (ship == nullptr || !ship->buildings.empty())
        return;
    owner.isDestroyed = true;
    for (Entity* arrow : EntityManager::Get().FindEntities(ArrowName(owner.name)))
        arrow->isDestroyed = true;
}
