#include "graphics/Camera.h"

#include <string>

void to_json(Json& j, const Camera& camera)
{
    j = Json::object();
    j["name"] = camera.name;
    j["position"] = camera.position;
    j["baseSpeed"] = camera.baseSpeed;
    j["currentZoom"] = camera.currentZoom;
    j["zoomMax"] = camera.zoomMax;
    j["zoomMin"] = camera.zoomMin;
    j["scrollWheelModifier"] = camera.scrollWheelModifier;
    j["zoomSpeed"] = camera.zoomSpeed;
    j["rotationSpeed"] = AngleToJson(camera.rotationSpeed);
    j["currentRotation"] = AngleToJson(camera.currentRotation);
    j["currentSpeed"] = camera.currentSpeed;
    j["rotateWithShip"] = camera.rotateWithShip;
    j["playerCanMove"] = camera.playerCanMove;
    j["playerCanRotate"] = camera.playerCanRotate;
    j["playerCanZoom"] = camera.playerCanZoom;
    j["lockedOnPlayerShip"] = camera.lockedOnPlayerShip;
    j["playerCanDrag"] = camera.playerCanDrag;
    j["boundNearShip"] = camera.boundNearShip;
}

void from_json(const Json& j, Camera& camera)
{
    if (!j.is_object())
        throw Json::type_error::create(302, "type must be object, but is " + std::string(j.type_name()), &j);
    ReadIfPresent(j, "name", camera.name);
    ReadIfPresent(j, "position", camera.position);
    ReadIfPresent(j, "baseSpeed", camera.baseSpeed);
    ReadIfPresent(j, "currentZoom", camera.currentZoom);
    ReadIfPresent(j, "zoomMax", camera.zoomMax);
    ReadIfPresent(j, "zoomMin", camera.zoomMin);
    ReadIfPresent(j, "scrollWheelModifier", camera.scrollWheelModifier);
    ReadIfPresent(j, "zoomSpeed", camera.zoomSpeed);
    ReadAngleIfPresent(j, "rotationSpeed", camera.rotationSpeed);
    ReadAngleIfPresent(j, "currentRotation", camera.currentRotation);
    ReadIfPresent(j, "currentSpeed", camera.currentSpeed);
    ReadIfPresent(j, "rotateWithShip", camera.rotateWithShip);
    ReadIfPresent(j, "playerCanMove", camera.playerCanMove);
    ReadIfPresent(j, "playerCanRotate", camera.playerCanRotate);
    ReadIfPresent(j, "playerCanZoom", camera.playerCanZoom);
    ReadIfPresent(j, "lockedOnPlayerShip", camera.lockedOnPlayerShip);
    ReadIfPresent(j, "playerCanDrag", camera.playerCanDrag);
    ReadIfPresent(j, "boundNearShip", camera.boundNearShip);
}
