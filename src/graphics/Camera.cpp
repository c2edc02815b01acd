/*
 * Ties the configured members of a camera to their JSON keys. One table pairs each key with a
 * member pointer, and the macro at the end builds the header's to_json and from_json from it, so
 * reading and writing share the same keys.
 */
#include "graphics/Camera.h"

#include "engine/JsonFields.h"

#include <string>

// The keys are part of the file format: after renaming one here, existing files read as if it were
// missing. Angle entries convert between degrees in the file and radians in memory, so a
// currentRotation of 90 is held as about 1.571.
constexpr auto CameraFields = std::tuple{Field("name", &Camera::name),
                                         Field("position", &Camera::position),
                                         Field("baseSpeed", &Camera::baseSpeed),
                                         Field("currentZoom", &Camera::currentZoom),
                                         Field("zoomMax", &Camera::zoomMax),
                                         Field("zoomMin", &Camera::zoomMin),
                                         Field("scrollWheelModifier", &Camera::scrollWheelModifier),
                                         Field("zoomSpeed", &Camera::zoomSpeed),
                                         Angle("rotationSpeed", &Camera::rotationSpeed),
                                         Angle("currentRotation", &Camera::currentRotation),
                                         Field("currentSpeed", &Camera::currentSpeed),
                                         Field("rotateWithShip", &Camera::rotateWithShip),
                                         Field("playerCanMove", &Camera::playerCanMove),
                                         Field("playerCanRotate", &Camera::playerCanRotate),
                                         Field("playerCanZoom", &Camera::playerCanZoom),
                                         Field("lockedOnPlayerShip", &Camera::lockedOnPlayerShip),
                                         Field("playerCanDrag", &Camera::playerCanDrag),
                                         Field("boundNearShip", &Camera::boundNearShip)};

QUILLANE_JSON_FROM_FIELDS(Camera, CameraFields)
