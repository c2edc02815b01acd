/*
 * Maps a background's layers, counts and ranges to JSON keys; Init appends its scattered planets
 * and objects to that same layer list.
 */
#include "graphics/Background.h"

#include "engine/JsonFields.h"

constexpr auto BackgroundFields =
    std::tuple{Field("layers", &Background::layers), Field("numPlanets", &Background::numPlanets),
               Field("planetMaxRange", &Background::planetMaxRange), Field("numObjects", &Background::numObjects),
               Field("objectMaxRange", &Background::objectMaxRange)};

QUILLANE_JSON_FROM_FIELDS(Background, BackgroundFields)
