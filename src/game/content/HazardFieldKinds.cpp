/*
 * Fills in what the shared field code needs to tell the two kinds apart, including the component
 * index it searches entities for.
 */
#include "ecs/ComponentVariant.h"
#include "game/content/AsteroidField.h"
#include "game/content/MineField.h"

const HazardField::Kind AsteroidField::FieldKind{ComponentIndex<AsteroidField>, "AsteroidField", "Asteroid",
                                                 "AsteroidsBackground"};
const HazardField::Kind MineField::FieldKind{ComponentIndex<MineField>, "MineField", "Mine", "MinesBackground"};
