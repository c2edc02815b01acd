/*
 * Maps the authored settings of a background layer to JSON keys. Position, size, scroll offset and
 * the fade flags have no entry, because PlaceLayer, MoveLayer and FadeLayer work them out at run
 * time.
 */
#include "graphics/BackgroundLayer.h"

#include "engine/JsonFields.h"

// The factors depend on their flags: a camFactor of 2 shifts a parallax layer by twice the
// camera's travel when it multiplies, by half when it divides.
constexpr auto BackgroundLayerFields =
    std::tuple{Field("image", &BackgroundLayer::image),
               Field("tint", &BackgroundLayer::tint),
               Field("sizeBounds", &BackgroundLayer::sizeBounds),
               Field("posBounds", &BackgroundLayer::posBounds),
               Field("camFactor", &BackgroundLayer::camFactor),
               Field("texFactor", &BackgroundLayer::texFactor),
               Field("camFactorIsMultiplier", &BackgroundLayer::camFactorIsMultiplier),
               Field("texFactorIsMultiplier", &BackgroundLayer::texFactorIsMultiplier),
               Field("doesRandomRotation", &BackgroundLayer::doesRandomRotation),
               Field("doesRepeat", &BackgroundLayer::doesRepeat),
               Field("isActive", &BackgroundLayer::isActive),
               Field("coversScreen", &BackgroundLayer::coversScreen),
               Field("followsCamera", &BackgroundLayer::followsCamera),
               Field("doesParallax", &BackgroundLayer::doesParallax),
               Field("name", &BackgroundLayer::name)};

QUILLANE_JSON_FROM_FIELDS(BackgroundLayer, BackgroundLayerFields)
