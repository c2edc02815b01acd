/*
 * Places an arrow where the line from the camera to a named target meets the edge of the view, and
 * a distance label just inside it. Arrow positions are world units, so pixel sizes are multiplied
 * by the zoom and divided by the window scale; the label is worked out in pixels and ends in UI
 * points. Each update parks the arrow first and brings it back only once a target and a living
 * ship are found and the target is out of view.
 */
#include "game/scenes/ArrowToEnd.h"

#include "ecs/Entity.h"
#include "ecs/entity_manager/EntityManager.h"
#include "engine/Angles.h"
#include "engine/FrameState.h"
#include "engine/JsonFields.h"
#include "game/economy/CashoutStation.h"
#include "game/scenes/EdgePoint.h"
#include "game/ships/Ship.h"
#include "graphics/CameraManager.h"
#include "graphics/Fonts.h"
#include "graphics/WindowState.h"
#include "physics/Transform.h"
#include "ui/UiElements.h"
#include "ui/UiFloatingText.h"

#include <algorithm>
#include <cmath>
#include <string>

constexpr auto ArrowToEndFields =
    std::tuple{Field("size", &ArrowToEnd::size), Field("padding", &ArrowToEnd::padding),
               Field("disappearPadding", &ArrowToEnd::disappearPadding), Field("targetName", &ArrowToEnd::targetName)};

QUILLANE_JSON_FROM_FIELDS(ArrowToEnd, ArrowToEndFields)

namespace
{
constexpr float KilometreUnits = 50.0f; // world units per km on the read-out
// Parking lies about 141,000 units from the camera, far beyond this limit, so distance alone tells
// Update that the arrow is parked and its label must hide.
constexpr float ParkedDistance = 10000.0f;
const Vec2f Parking{100000.0f, 100000.0f};

Vec2f CameraPosition()
{
    // Without a camera the three helpers give the origin, zoom 1 and no rotation, so the
    // arithmetic below still holds.
    return currentCamera != nullptr ? currentCamera->position : Vec2f{};
}

float CameraZoom()
{
    return currentCamera != nullptr ? currentCamera->currentZoom : 1.0f;
}

float CameraRotation()
{
    return currentCamera != nullptr ? currentCamera->currentRotation : 0.0f;
}
}

void ArrowToEnd::Init(Entity& owner)
{
    owner.alwaysRender = true;
    if (Entity* text = CreateFloatingText("DistanceText", "0m", "C", 0.0f, 0.0f, true, {1.0f, 1.0f, 1.0f, 1.0f},
                                          "PixelOperatorHB8@55"))
        if (UiFloatingText* label = text->GetComponent<UiFloatingText>())
        {
            label->textColor.a = 0.0f;
            label->font = "PixelOperatorMono@28";
        }
}

void ArrowToEnd::Update(Entity& owner, float)
{
    Transform* transform = owner.GetComponent<Transform>();
    if (transform == nullptr)
        return;
    // Done before the checks, so that each early return below leaves the arrow out of sight.
    if (active)
        transform->position = Parking;
    EntityManager& entities = EntityManager::Get();
    const Entity* target = entities.FindEntity(targetName);
    const Transform* targetTransform = target != nullptr ? target->GetComponent<Transform>() : nullptr;
    if (targetTransform == nullptr)
        return;
    const Entity* player = entities.GetPlayerShip();
    const Ship* ship = player != nullptr ? player->GetComponent<Ship>() : nullptr;
    if (ship == nullptr || ship->destroyed)
        return;

    const Vec2f camera = CameraPosition();
    const float zoom = CameraZoom();
    const Vec2f d = targetTransform->position - camera;
    const float w = static_cast<float>(screenWidth);
    const float h = static_cast<float>(screenHeight);
    // The view spans the screen's pixels times the zoom over the window scale in world units.
    const bool inView = std::fabs(d.x) <= (w * zoom / windowScale + disappearPadding) / 2.0f &&
                        std::fabs(d.y) <= (h * zoom / windowScale + disappearPadding) / 2.0f;
    if (inView)
    {
        // Parked relative to the camera, so the label's distance test holds wherever the camera
        // has travelled.
        if (active)
            transform->position = camera + Parking;
    }
    else
    {
        // The arrow's side plus both gaps, in pixels. At window scale 1, size 100 and padding 10
        // this is 120: a 1920 wide screen keeps the arrow's centre within 900 of the middle, its
        // outer side 10 short of the edge.
        const float u = windowScale * size + 2.0f * padding;
        const Vec2f box{(w - u) * zoom / windowScale, (h - u) * zoom / windowScale};
        const Vec2f p = camera + EdgePoint(d, box, CameraRotation());
        const float angle = std::atan2(d.x, d.y);
        if (active)
        {
            transform->position = p;
            transform->size = {zoom * size, zoom * size};
            transform->rotation = angle;
        }
        // Stored for inactive arrows too, but only while the target is out of view; otherwise the
        // last values remain.
        edgePosition = p;
        edgeAngle = angle;
    }
    if (!active)
        return;
    Entity* textEntity = entities.FindEntity("DistanceText");
    UiFloatingText* text = textEntity != nullptr ? textEntity->GetComponent<UiFloatingText>() : nullptr;
    // Only an arrow to the end point writes the shared label; arrows to other targets leave it
    // alone.
    if (text == nullptr || targetName != "EndPoint")
        return;
    const CashoutStation* station = target->GetComponent<CashoutStation>();
    // Distance counts to the rim of the station's circle, not its centre. With a circle of 400 and
    // a target 1240 away, (1240 - 200) / 50 is 20.8, cut to "20km".
    const float reach = station != nullptr ? station->circleSize * 0.5f : 0.0f;
    const float distance = (targetTransform->position - camera).Length();
    text->label = std::to_string(static_cast<int>((distance - reach) / KilometreUnits)) + "km";
    text->textColor.a = (transform->position - camera).Length() >= ParkedDistance ? 0.0f : 1.0f;
    // The text stands just inside the arrow, toward the middle of the screen, a few pixels from
    // it: a box scaled with the arrow would put it on the ship on a small screen.
    const float a = transform->rotation - Pi + CameraRotation();
    const float u = windowScale * size + 2.0f * padding;
    // Taking half a turn off the rotation flips y between world and screen: a target straight
    // along world +y gives the direction (0, -1). The camera's rotation is already in the angle,
    // so EdgePoint gets none.
    const Vec2f onEdge = EdgePoint({-std::sin(a), std::cos(a)}, {w - u, h - u}, 0.0f);
    const float fromMiddle = onEdge.Length();
    const Vec2f pixels =
        fromMiddle > 0.0f ? onEdge - onEdge / fromMiddle * (0.5f * windowScale * size + TextGap * uiScale) : onEdge;
    // In the UI's points, and all of it on the screen: a large UI's letters outgrow the gap
    // beside a small arrow.
    const Vec2f half = MeasureText(text->font, text->label) * 0.5f;
    // Held at zero or more because std::clamp needs its low bound no higher than its high one; a
    // label wider than the screen is centred instead.
    const Vec2f room{std::max(0.0f, UiWidth() * 0.5f - half.x - TextGap),
                     std::max(0.0f, UiHeight() * 0.5f - half.y - TextGap)};
    text->pos = {std::clamp(pixels.x / uiScale, -room.x, room.x), std::clamp(pixels.y / uiScale, -room.y, room.y)};
}
