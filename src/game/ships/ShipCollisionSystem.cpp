#include "game/ships/ShipCollisionSystem.h"

#include "ecs/Entity.h"
#include "ecs/entity_manager/EntityManager.h"
#include "game/ships/PlayerShipController.h"
#include "game/ships/Ship.h"
#include "physics/Rotation.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace
{
constexpr float HalfDiagonal = 0.70710677f;
constexpr float Shove = 10.0f;

struct Square
{
    Vec2f centre;
    float half;
    Vec2f axisX; // the square's own sides, turned like its ship's grid
    Vec2f axisY;
};

Square TileSquare(Vec2i cell, const Transform& t)
{
    const float c = std::cos(t.rotation);
    const float s = std::sin(t.rotation);
    return {
        LocalToWorld({static_cast<float>(cell.x), static_cast<float>(cell.y)}, t), t.size.x * 0.5f, {c, -s}, {s, c}};
}

// Half the square's extent along an axis.
float Reach(const Square& q, Vec2f axis)
{
    return q.half * (std::fabs(q.axisX.Dot(axis)) + std::fabs(q.axisY.Dot(axis)));
}

bool SquaresTouch(const Square& a, const Square& b)
{
    const Vec2f d = b.centre - a.centre;
    if (d.Length() > (a.half + b.half) * 2.0f * HalfDiagonal)
        return false;
    for (Vec2f axis : {a.axisX, a.axisY, b.axisX, b.axisY})
        if (std::fabs(d.Dot(axis)) > Reach(a, axis) + Reach(b, axis))
            return false;
    return true;
}
}

ShipCollisionSystem& ShipCollisionSystem::Get()
{
    static ShipCollisionSystem instance;
    return instance;
}

bool ShipCollisionSystem::HullsTouch(const Ship& a, const Transform& ta, const Ship& b, const Transform& tb)
{
    for (const Vec2i& cellA : a.edgeTiles)
    {
        const Square squareA = TileSquare(cellA, ta);
        for (const Vec2i& cellB : b.edgeTiles)
            if (SquaresTouch(squareA, TileSquare(cellB, tb)))
                return true;
    }
    return false;
}

void ShipCollisionSystem::Respond(Ship& a, PhysicsAdvanced& pa, Ship& b, PhysicsAdvanced& pb, float bounce)
{
    const float ma = a.totalWeight;
    const float mb = b.totalWeight;
    const Vec2f common = (pa.velocity * ma + pb.velocity * mb) / (ma + mb);
    const Vec2f closing = pa.velocity - pb.velocity;
    pa.velocity = common;
    pb.velocity = common;
    const Vec2f apart = a.centerOfMass - b.centerOfMass;
    if (const float length = apart.Length(); length > 0.0f)
    {
        const Vec2f n = apart / length;
        // Without a bounce a rammer that keeps its thrust on stays pressed to the hull it hit
        // and pushes that ship about for as long as it likes; the bounce parts them, shared by
        // weight so that momentum is kept.
        const float approach = std::max(0.0f, -closing.Dot(n));
        const float parting = bounce * approach;
        pa.velocity += n * (Shove + parting * mb / (ma + mb));
        pb.velocity -= n * (Shove + parting * ma / (ma + mb));
    }
    a.collidedThisFrame = true;
    b.collidedThisFrame = true;
}

void ShipCollisionSystem::Update(float dt)
{
    // Positions stand still in a frame of no time (a pause), so a touching pair would
    // otherwise be pushed again every paused frame.
    if (dt <= 0.0f)
        return;
    bodies.clear();
    EntityManager::Get().ForEachEntity(
        [this](Entity& entity)
        {
            Ship* ship = entity.GetComponent<Ship>();
            Transform* transform = entity.GetComponent<Transform>();
            PhysicsAdvanced* physics = entity.GetComponent<PhysicsAdvanced>();
            if (ship != nullptr && transform != nullptr && physics != nullptr)
                bodies.push_back(
                    {&entity, ship, transform, physics, entity.GetComponent<PlayerShipController>() != nullptr});
        });
    for (std::size_t i = 0; i < bodies.size(); ++i)
        for (std::size_t j = i + 1; j < bodies.size(); ++j)
        {
            Body& a = bodies[i];
            Body& b = bodies[j];
            if (!a.player && !b.player)
                continue;
            const float reach = 2.0f * std::max(a.ship->boundingRadius, b.ship->boundingRadius);
            if ((a.transform->position - b.transform->position).Length() > reach)
                continue;
            if (HullsTouch(*a.ship, *a.transform, *b.ship, *b.transform))
                Respond(*a.ship, *a.physics, *b.ship, *b.physics, bounce);
        }
}
