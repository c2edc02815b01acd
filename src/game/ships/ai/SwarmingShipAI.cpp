/*
 * Moves a ship as one of a flock by adding several pulls to its velocity each step, and keeps the
 * one list of ships that flock together. Activation puts the ship on that list, each step reads
 * the other ships from it, and destruction takes the ship off. The list holds plain pointers it
 * does not own, so an entity has to come off it before it is freed.
 */
#include "game/ships/ai/SwarmingShipAI.h"

#include "ecs/Entity.h"
#include "engine/Angles.h"
#include "engine/Random.h"
#include "game/ships/Ship.h"
#include "game/ships/ai/ShipAISteering.h"
#include "physics/PhysicsAdvanced.h"
#include "physics/Rotation.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr float PhaseRate = 0.1f; // radians of orbit per second

std::vector<Entity*>& Members()
{
    static std::vector<Entity*> members;
    return members;
}

// Only the address is compared, so the entity itself is not touched here. Nulling the pointer
// makes a second call do nothing, and an address already cleared from the list erases nothing.
void Leave(Entity*& member)
{
    if (member == nullptr)
        return;
    std::erase(Members(), member);
    member = nullptr;
}

Vec2f Unit(Vec2f v)
{
    const float length = v.Length();
    return length > 0.0f ? v / length : Vec2f{};
}
}

// joined stays null in the copy, so destroying a copy that was never activated does not pull the
// original's ship off the list.
SwarmingShipAI::SwarmingShipAI(const SwarmingShipAI& other) : ShipAIBase(other), phase(other.phase)
{
}

SwarmingShipAI::~SwarmingShipAI()
{
    Leave(joined);
}

const std::vector<Entity*>& SwarmingShipAI::Swarm()
{
    return Members();
}

void SwarmingShipAI::ClearSwarm()
{
    Members().clear();
}

void SwarmingShipAI::OnActivate(Entity& owner)
{
    // A ship that joined and was cleared out joins again, once.
    if (std::find(Members().begin(), Members().end(), &owner) == Members().end())
        Members().push_back(&owner);
    joined = &owner;
    phase = RandomFloat(0.0f, TwoPi);
}

void SwarmingShipAI::Update(Entity& owner, float dt)
{
    const ShipAIView view = ViewOf(owner);
    if (!view.CanChase())
        return;
    const Ship* playerShip = view.player->GetComponent<Ship>();
    const float playerRadius = playerShip != nullptr ? playerShip->boundingRadius : 0.0f;
    const Vec2f own = view.transform->position;
    const Vec2f player = view.playerTransform->position;
    const Vec2f facing = Facing(view.transform->rotation);

    neighbours.clear();
    for (Entity* other : Members())
    {
        if (other == &owner || other->isDestroyed)
            continue;
        const Transform* at = other->GetComponent<Transform>();
        const PhysicsAdvanced* motion = other->GetComponent<PhysicsAdvanced>();
        const Ship* hull = other->GetComponent<Ship>();
        if (at == nullptr || motion == nullptr || hull == nullptr)
            continue;
        const Vec2f toOther = at->position - own;
        const float distance = toOther.Length();
        if (distance > NeighbourReach)
            continue;
        // The dot product over the distance is the cosine of the angle off the nose, so -0.6 hides
        // ships more than about 127 degrees round. A distance of 0 skips the division and counts
        // as seen.
        if (distance > 0.0f && facing.Dot(toOther) / distance < BehindCosine)
            continue;
        neighbours.push_back({at->position, motion->velocity, hull->boundingRadius});
    }

    phase += dt * PhaseRate;
    Vec2f& velocity = view.physics->velocity;

    Vec2f separation;
    Vec2f meanVelocity;
    Vec2f meanPosition;
    for (const Neighbour& n : neighbours)
    {
        const float space = n.boundingRadius + PersonalSpace;
        if ((own - n.position).LengthSquared() < space * space)
            separation += own - n.position;
        meanVelocity += n.velocity;
        meanPosition += n.position;
    }
    const float playerSpace = playerRadius + PlayerSpace;
    if ((own - player).LengthSquared() < playerSpace * playerSpace)
        separation += own - player;
    if (!neighbours.empty())
    {
        meanVelocity = meanVelocity / static_cast<float>(neighbours.size());
        meanPosition = meanPosition / static_cast<float>(neighbours.size());
    }
    velocity += separation * SeparationWeight;
    velocity += (meanVelocity - velocity) * AlignmentWeight;
    velocity += (meanPosition - own) * CohesionWeight;
    // The goal lies on the edge of the zone that pushes the ship away from the player: a player
    // radius of 100 puts both at 800.
    const Vec2f goal = player + Vec2f{std::cos(phase), std::sin(phase)} * playerSpace;
    velocity += Unit(goal - own) * OrbitPull;
    if (velocity.LengthSquared() > SpeedLimit * SpeedLimit)
        velocity = Unit(velocity) * SpeedLimit;
    // x comes before y, so rotation 0 faces +y and a player straight along +x gives a quarter
    // turn.
    view.transform->rotation = std::atan2(player.x - own.x, player.y - own.y);
}
