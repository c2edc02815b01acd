#pragma once

#include "engine/ISystem.h"

// Pushes overlapping ships apart.
class ShipCollisionSystem : public ISystem
{
public:
    static ShipCollisionSystem& Get();

private:
    ShipCollisionSystem() = default;
};
